/*
 * Resolves event names and ids to definitions that hold the listeners, and delivers occurrences to
 * them. An id is an index into mDefines, which Initial() fills; the calls that take a name look up
 * its id and go on to those that take an id. PushEvent() stores an occurrence until Tick()
 * delivers it, while PushEventAndProcessNow() calls the listeners before it returns.
 */
#include "core/EventSystem.h"

#include <algorithm>

#include "core/EventArguments.h"
#include "core/GameEventNames.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"

namespace {

// As an index this lies far beyond the end of mDefines, so findDefine() returns null and an
// unknown name needs no check of its own.
constexpr auto kNoEvent = static_cast<GAME_EVENT_ID>(-1);

void deliver(const tGameEventData& event) {
    // A copy, so that a listener that comes or goes meanwhile cannot upset the walk.
    const auto listeners = event.define->listeners;
    // A listener removed during the walk is still called in it, so its user data has to last until
    // then; one added now first hears the next delivery.
    for (const auto& listener : listeners) {
        if (listener.callback) listener.callback(&event, listener.userData);
    }
}

}  // namespace

const std::string& tGameEventData::text(std::size_t index) const {
    static const std::string none;
    return index < args.size() ? args[index] : none;
}

int tGameEventData::integer(std::size_t index) const {
    return UtilTools::StringToInt(text(index));
}

void EventSystem::Initial() {
    Release();
    for (const std::string_view name : kGameEventNames) {
        // The id is the position in kGameEventNames, so that list has to keep the order of
        // GAME_EVENT_ID.
        const auto id = static_cast<GAME_EVENT_ID>(mDefines.size());
        mDefines.push_back({id, name, {}});
        mIdsByName[name] = id;
    }
}

void EventSystem::Release() {
    // Queued occurrences point into mDefines and must not outlive it.
    mQueue.clear();
    mIdsByName.clear();
    mDefines.clear();
}

void EventSystem::Tick(unsigned) {
    // Listeners add to the queue meanwhile, which no iterator would survive.
    std::size_t next = 0;
    while (next < mQueue.size()) deliver(mQueue[next++]);
    // Cleared only after the pass, so that delivered occurrences still count as duplicates: a
    // listener that pushes its own event again with the same arguments cannot keep the loop going.
    mQueue.clear();
}

void EventSystem::PushEvent(GAME_EVENT_ID id, const GameEventArgs& args) {
    const tGameEventDefine* define = findDefine(id);
    if (!define) return;
    const bool queued = std::ranges::any_of(mQueue, [&](const tGameEventData& event) {
        // Arguments {"1", "2"} and {"2", "1"} count as the same, so the second push is dropped.
        return event.id() == id && std::ranges::is_permutation(event.args, args);
    });
    if (!queued) mQueue.push_back({define, args});
}

void EventSystem::PushEventAndProcessNow(GAME_EVENT_ID id, const GameEventArgs& args) {
    // This bypasses the queue: a repeated call is delivered again, and it does not stop a later
    // PushEvent() of the same event.
    if (const tGameEventDefine* define = findDefine(id)) deliver({define, args});
}

bool EventSystem::RegisterEventFunctionHandle(GAME_EVENT_ID id, GameEventCallback callback, void* userData) {
    tGameEventDefine* define = findDefine(id);
    if (define) define->listeners.push_back({callback, userData});
    return define != nullptr;
}

bool EventSystem::UnRegisterEventFunctionHandle(GAME_EVENT_ID id, GameEventCallback callback, void* userData) {
    tGameEventDefine* define = findDefine(id);
    // Callback and user data must both match; a pair that was registered twice is removed
    // entirely.
    if (define) std::erase(define->listeners, tGameEventDefine::Listener{callback, userData});
    return define != nullptr;
}

void EventSystem::PushEvent(std::string_view name, const GameEventArgs& args) {
    PushEvent(idNamed(name), args);
}

void EventSystem::PushEventAndProcessNow(std::string_view name, const GameEventArgs& args) {
    PushEventAndProcessNow(idNamed(name), args);
}

bool EventSystem::RegisterEventFunctionHandle(std::string_view name, GameEventCallback callback, void* userData) {
    return RegisterEventFunctionHandle(idNamed(name), callback, userData);
}

bool EventSystem::UnRegisterEventFunctionHandle(std::string_view name, GameEventCallback callback, void* userData) {
    return UnRegisterEventFunctionHandle(idNamed(name), callback, userData);
}

tGameEventDefine* EventSystem::findDefine(GAME_EVENT_ID id) {
    const auto index = static_cast<std::size_t>(id);
    return index < mDefines.size() ? &mDefines[index] : nullptr;
}

GAME_EVENT_ID EventSystem::idNamed(std::string_view name) const {
    const auto found = mIdsByName.find(name);
    return found == mIdsByName.end() ? kNoEvent : found->second;
}

void pushEvent(GAME_EVENT_ID id, const GameEventArgs& args) {
    if (auto* events = EventSystem::GetSingleton()) events->PushEvent(id, args);
}

void pushEventNow(GAME_EVENT_ID id, const GameEventArgs& args) {
    if (auto* events = EventSystem::GetSingleton()) events->PushEventAndProcessNow(id, args);
}

void showTip(std::string_view text) {
    if (!text.empty()) pushEvent(GAME_EVENT_TIP_UPDATA, {std::string(text)});
}

void showTip(Text text) {
    showTip(langText(text));
}

void showConnectingTip() {
    pushEvent(GAME_EVENT_TIP_UPDATA, {langText(Text::Connecting), argument::kConnecting});
}
