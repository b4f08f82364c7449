// What the handlers share for taking over a change and telling the screens of it.
#pragma once

#include <initializer_list>
#include <optional>

#include "core/EventSystem.h"

// Stores the value if the message carries it, and answers whether it did.
template <class Value, class Target>
bool store(const std::optional<Value>& change, Target& target) {
    if (change) target = *change;
    return change.has_value();
}

inline void pushEvents(std::initializer_list<GAME_EVENT_ID> ids) {
    for (const GAME_EVENT_ID id : ids) pushEvent(id);
}
