// Countdowns as the screens write them.
#pragma once

#include <string>
#include <string_view>

#include "core/UtilTools.h"

// "01:02:03"
inline std::string clockText(int milliseconds) {
    return UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(milliseconds));
}

// "02:03": any hours are left out.
inline std::string minutesText(int milliseconds) {
    return clockText(milliseconds).substr(std::string_view("00:").size());
}
