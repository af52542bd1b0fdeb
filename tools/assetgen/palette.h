// The game's light colours, shared by every family: enemy fire is hot (red, orange, yellow,
// magenta, pink, violet), the player's is cool (cyan, blue, green, lime).
#pragma once
#include "canvas.h"

namespace assetgen {

constexpr Rgb kWhite{1.0, 1.0, 1.0};
constexpr Rgb kRed{1.0, 0.22, 0.15};
constexpr Rgb kOrange{1.0, 0.55, 0.12};
constexpr Rgb kYellow{1.0, 0.85, 0.28};
constexpr Rgb kMagenta{1.0, 0.27, 0.77};
constexpr Rgb kPink{1.0, 0.5, 0.7};
constexpr Rgb kViolet{0.7, 0.38, 1.0};
constexpr Rgb kCyan{0.3, 0.8, 1.0};
constexpr Rgb kBlue{0.2, 0.4, 1.0};
constexpr Rgb kGreen{0.35, 1.0, 0.45};
constexpr Rgb kLime{0.75, 1.0, 0.35};

}  // namespace assetgen
