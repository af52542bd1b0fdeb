// Boss6's two beams (Boss6Shot13 and 14), as rows of the beam family. They stand symmetric about the middle of
// the 380-pixel hull, 109 pixels either side of it, and reach from 205 to 605 pixels below its top edge; each
// tests the ship once, on the frame it is fired, in a box about its upper part. Only the left beam's record is
// part of the object reset: the right one keeps what its last beam left from one stage to the next.
#include "enemies/families/beam_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss6_shots.h"
#include "stages/stage4/boss6_shots.h"

namespace {

constexpr Shooter kBoss6 = RecordOf<gBoss6>();
// The ship is hit when the middle of its 60-pixel width lies within the beam's 90 and its top lies between 30
// pixels above the beam's top and 220 below it.
constexpr ShipBox kBeamBox = {-60, 30, -220, 30};
constexpr Sprite kBeam = {&gImgValarm51, 90, 400, 4, SpriteBlit::Additive};

constexpr BeamShotRow kBeams[] = {
    {&gBoss6Shot13, kBoss6, {36, 205}, kBeamBox, kBeam},
    {&gBoss6Shot14, kBoss6, {254, 205}, kBeamBox, kBeam},
};

}  // namespace

#define ZANTOREX_BOSS6_BEAM(n, row) \
  static_assert(kBeams[row].record == &gBoss6Shot##n); \
  void SpawnBoss6Shot##n() { SpawnBeamShot(kBeams[row]); } \
  void DrawBoss6Shot##n() { DrawBeamShot(kBeams[row]); }
ZANTOREX_BOSS6_BEAM(13, 0)
ZANTOREX_BOSS6_BEAM(14, 1)
#undef ZANTOREX_BOSS6_BEAM
