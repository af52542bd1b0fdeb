// Boss5's volleys (Boss5Shot48 to 54) and sprays (Boss5Shot55 to 63), as rows of their families.
#include <cstdint>

#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss5_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage3/boss5_shots.h"

namespace {

constexpr Shooter kBoss5 = RecordOf<gBoss5>();

// ---- Volleys: arches of five from x offsets mirrored about +210 (the middle of the hull for a 20-pixel
// bullet), opening as the shared arch's outer members drift apart. The high arch starts 60 under the boss's top,
// the low one 30.
constexpr VolleyMembers kHighArch = {60, 83, 90, 83, 60};
constexpr VolleyMembers kLowArch = {30, 53, 60, 53, 30};
constexpr DueTicks kCentreDue = {10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
constexpr DueTicks kFivesDue = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr DueTicks kThreesDue = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
constexpr DueTicks kSixtiesDue = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
// A still cell of VALL20, or the 24 cells of VAL20241 that the never-fired pair 49, 50 would show.
constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};

// The slide: every live member's x moves by vx a second in its sense (0: no slide).
constexpr ArchVolley Volley(float muzzleX, const VolleyMembers& arch, int32_t cycle, const DueTicks& due, float fall,
                            float slide, Sense slides, const Sprite& sprite) {
  return {muzzleX, arch, cycle, due, fall, kGlowBallBox, sprite, VolleyCells::Sprite, slide, slides};
}

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //                                          x     arch       cycle  due          fall  slide  sense        sprite
    ArchVolleyRow(gBoss5Shot48, kBoss5, Volley(210,  kHighArch, 150,   kCentreDue,  210,  0,     Sense::Plus,  kStillBall)),
    ArchVolleyRow(gBoss5Shot49, kBoss5, Volley(180,  kLowArch,  140,   kFivesDue,   250,  30,    Sense::Plus,  kGlowBall)),
    ArchVolleyRow(gBoss5Shot50, kBoss5, Volley(240,  kLowArch,  140,   kFivesDue,   250,  30,    Sense::Minus, kGlowBall)),
    ArchVolleyRow(gBoss5Shot51, kBoss5, Volley(150,  kHighArch, 170,   kThreesDue,  110,  90,    Sense::Plus,  kStillBall)),
    ArchVolleyRow(gBoss5Shot52, kBoss5, Volley(270,  kHighArch, 170,   kThreesDue,  110,  -90,   Sense::Plus,  kStillBall)),
    ArchVolleyRow(gBoss5Shot53, kBoss5, Volley(90,   kLowArch,  720,   kSixtiesDue, 280,  0,     Sense::Plus,  kStillBall)),
    ArchVolleyRow(gBoss5Shot54, kBoss5, Volley(330,  kLowArch,  720,   kSixtiesDue, 280,  0,     Sense::Plus,  kStillBall)),
};
// clang-format on

// ---- Sprays: the usual nine about the hull's middle (+212 centres the 16-pixel bomb); every one shows the still
// cell of VAL13, keyed.
constexpr Sprite kBomb = {&gImgVal13, 16, 16, 1, SpriteBlit::Keyed};

constexpr auto kSprays = SprayRows(kNineSprayPlaces, 212,
                                   {{gBoss5Shot55, gBoss5Shot56, gBoss5Shot57, gBoss5Shot58, gBoss5Shot59, gBoss5Shot60,
                                     gBoss5Shot61, gBoss5Shot62, gBoss5Shot63}},
                                   kBoss5, kBomb);

}  // namespace

ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss5Shot48, kVolleys[0])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss5Shot49, kVolleys[1])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss5Shot50, kVolleys[2])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss5Shot51, kVolleys[3])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss5Shot52, kVolleys[4])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss5Shot53, kVolleys[5])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss5Shot54, kVolleys[6])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot55, kSprays[0])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot56, kSprays[1])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot57, kSprays[2])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot58, kSprays[3])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot59, kSprays[4])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot60, kSprays[5])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot61, kSprays[6])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot62, kSprays[7])
ZANTOREX_SPRAY_BOSS_SHOT(Boss5Shot63, kSprays[8])
