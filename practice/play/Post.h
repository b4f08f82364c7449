// What the server writes to players: mail and the notice banner.
#pragma once

#include <string_view>

#include "practice/world/Turn.h"
#include "server/Common/GameDefine.h"

namespace practice {

// The value of a system mail that belongs on the mail screen's fight tab.
inline constexpr int kFightMail = kFightMailValues.front();

// Numbers and dates the letter; a full box loses its oldest.
void post(Turn& turn, Letter letter);
// To everyone who is playing.
void proclaim(Turn& turn, std::string_view notice);

}  // namespace practice
