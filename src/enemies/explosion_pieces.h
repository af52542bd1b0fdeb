// Explosion pieces that the kinds of several Parts share: the 80-pixel core of ZBAK2B at the slot's corner and
// the 40-pixel debris of ZBAK6B that flies out from 20 pixels inside it.
#pragma once
#include <cstdint>

#include "enemies/kind_template.h"
#include "game/picture_catalogue.h"

constexpr int32_t kBlastCell = 80, kDebrisCell = 40, kDebrisInset = 20;

// Additive while blended, colour-keyed while plain.
constexpr ExplosionPiece kCoreBlast = {&gImgZbak2b, kBlastCell, 0, 0, 0, 0, Blit::Additive, Blit::Keyed};

// A piece of debris flying by (stepX, stepY) per cell, drawn only while blended.
constexpr ExplosionPiece Debris(int32_t stepX, int32_t stepY, Blit blended = Blit::Additive) {
  return {&gImgZbak6b, kDebrisCell, kDebrisInset, kDebrisInset, stepX, stepY, blended, Blit::None};
}

// The core and six pieces of debris of the side drifters and the waves of five; while plain, the core alone.
constexpr ExplosionPiece kCoreAndDebris[] = {
    kCoreBlast, Debris(-4, -6), Debris(1, 7), Debris(7, -1), Debris(-6, 3), Debris(7, 6), Debris(5, -8),
};
