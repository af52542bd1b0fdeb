// The heavy enemies: large single enemies, one record each, that follow the kind template with a pool of one.
// Their spawn acts only while the record is free; their draw shows the body whatever alive is, or one step of
// the ring of eight 80-pixel blasts about it, additive whatever the blend setting; the wreck goes on moving (and
// firing) until the explosion ends. The plain heavies sink straight down under the kind template's move; the
// phased heavies fly a script of their own, driven by a phase timer: an entry window, a firing window in which
// they hover and fire from their own move, and an exit window.
#pragma once
#include <array>
#include <cstdint>

#include "enemies/explosion_pieces.h"
#include "enemies/kind_template.h"
#include "game/guards.h"

// The ring of blasts: 1 to 4 of ZBAK3B left of, right of, above and below the body, 5 to 8 on its corners, of
// ZBAK2B but the last (or all of ZBAK3B). `out` moves the corner blasts that many pixels further out, `shift`
// moves the whole ring, `blit` draws each.
struct RingForm {
  bool allBig = false;
  int32_t out = 0;
  int32_t shift = 0;
  Blit blit = Blit::Additive;
};
constexpr std::array<ExplosionPiece, 8> Ring(RingForm form = {}) {
  const int32_t* corner = form.allBig ? &gImgZbak3b : &gImgZbak2b;
  const int32_t s = form.shift, o = form.out;
  const auto piece = [&](const int32_t* picture, int32_t x, int32_t y) {
    return ExplosionPiece{picture, kBlastCell, x + s, y + s, 0, 0, form.blit, form.blit};
  };
  return {{piece(&gImgZbak3b, -25, 35), piece(&gImgZbak3b, 135, 35), piece(&gImgZbak3b, 55, -45),
           piece(&gImgZbak3b, 55, 115), piece(corner, -2 - o, -22 - o), piece(corner, 112 + o, -22 - o),
           piece(corner, -2 - o, 92 + o), piece(&gImgZbak3b, 112 + o, 92 + o)}};
}
constexpr int32_t kRingCells = 8;

// A fire operation of the firing window, called while its guard holds.
struct HeavyFire {
  void (*fire)(int) = nullptr;
  Guard guard = kAlways;
};
constexpr int kMostHeavyFires = 3;

// The phase script: entry [0, entryEnd], firing [entryEnd + 1, 70], exit [71, 120], closed windows of the
// phase after it has run on; between them nothing moves. From 121 the script starts again, now with vx 0, so a
// heavy still on the field hovers through the next entry, fires and leaves again.
struct HeavyScript {
  float rate;                                    // phase per second
  float entryEnd;                                // 50, or 40 for the heavies that come in diagonally
  float entrySide;                               // the entry moves x by this times vx...
  float entrySink;                               // ...and y by this, pixels per second
  float exitRise;                                // the exit moves y by this times vy...
  float exitSide;                                // ...and x by this, pixels per second
  std::array<HeavyFire, kMostHeavyFires> fires;  // in the firing window, in order, after vx is set to 0
};

struct PhasedHeavyRow {
  EnemyKindRow heavy;
  HeavyScript script;
};
constexpr Kind KindOf(const PhasedHeavyRow& row) { return row.heavy.kind; }

void MovePhasedHeavy(const PhasedHeavyRow& row);
