// The colours that the screens share.
#pragma once

#include "engine/base/Color.h"

namespace palette {

inline constexpr engine::Color kWhite = engine::color::kWhite;
inline constexpr engine::Color kBlack = engine::color::kBlack;
inline constexpr engine::Color kRed = engine::color::kRed;
inline constexpr engine::Color kGreen = engine::color::kGreen;
inline constexpr engine::Color kYellow = engine::color::kYellow;

// Amounts and headings, the names of things, and text on parchment.
inline constexpr engine::Color kGold{247, 206, 0};
inline constexpr engine::Color kLime{166, 196, 23};
inline constexpr engine::Color kBrown{97, 49, 38};

// Tints: for what cannot be used for now, and for what the player lacks or may not choose.
inline constexpr engine::Color kGrey = engine::color::kGray;
inline constexpr engine::Color kDimmed{95, 95, 95};

}  // namespace palette
