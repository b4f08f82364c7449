// The version that the client tells its servers and that its downloaded resources belong to.
#pragma once

#include <string_view>

inline constexpr std::string_view kClientVersion = "1.0.4";
