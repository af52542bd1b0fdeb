// Boss4's attack, all in one place: its twelve shot kinds, each a row of its bullet family with its entry points
// named after the kind, and the windows of its attack counter that fire them and four kinds of Boss3, from that
// boss's record, which lies parked in the scene-4 stage. Every operation takes one argument it does not read, but
// the launches: the rings' takes the bullet, the volleys' the record and the first record of its volley. The stage
// moves and draws all twelve every frame and fires 03 to 12; nothing fires the rings 01 and 02. The entry points are
// defined in boss4_shots.cpp.
#pragma once
#include <span>

#include "enemies/families/spray_shot.h"
#include "enemies/pool_shape.h"
#include "game/bosses.h"
#include "game/guards.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss4_shots.h"
#include "stages/boss_shot_rows.h"
#include "stages/scene3/boss3_shots.h"
#include "stages/stage_program.h"

// Rings of twelve about the line to the ship.
void DrawBoss4Shot01(int), FireBoss4Shot01(int), MoveBoss4Shot01(int), LaunchBoss4Shot01(int i);
void DrawBoss4Shot02(int), FireBoss4Shot02(int), MoveBoss4Shot02(int), LaunchBoss4Shot02(int i);
// Volleys of five laid as an arch under the hull; 04 to 07 also drift sideways as a whole.
void DrawBoss4Shot03(int), FireBoss4Shot03(int), MoveBoss4Shot03(int), LaunchBoss4Shot03(int i, int first);
void DrawBoss4Shot04(int), FireBoss4Shot04(int), MoveBoss4Shot04(int), LaunchBoss4Shot04(int i, int first);
void DrawBoss4Shot05(int), FireBoss4Shot05(int), MoveBoss4Shot05(int), LaunchBoss4Shot05(int i, int first);
void DrawBoss4Shot06(int), FireBoss4Shot06(int), MoveBoss4Shot06(int), LaunchBoss4Shot06(int i, int first);
void DrawBoss4Shot07(int), FireBoss4Shot07(int), MoveBoss4Shot07(int), LaunchBoss4Shot07(int i, int first);
// Sprays of two to four small bombs from one muzzle.
void DrawBoss4Shot08(int), FireBoss4Shot08(int), MoveBoss4Shot08(int);
void DrawBoss4Shot09(int), FireBoss4Shot09(int), MoveBoss4Shot09(int);
void DrawBoss4Shot10(int), FireBoss4Shot10(int), MoveBoss4Shot10(int);
void DrawBoss4Shot11(int), FireBoss4Shot11(int), MoveBoss4Shot11(int);
void DrawBoss4Shot12(int), FireBoss4Shot12(int), MoveBoss4Shot12(int);

namespace boss4 {

inline constexpr Shooter kBoss4 = RecordOf<gBoss4>();

// Six rings of twelve a cycle of 140 calls, from under both ends of the hull.
inline constexpr TickCycle kRingCycle = {140, 0, Wrap::BeforeTest};
inline constexpr DueTicks kRingDue = {20, 40, 60, 80, 100, 120};
// clang-format off
inline constexpr AimedFanShotRow kRings[] = {
    AimedRingRow({.records = gBoss4Shot01, .shooter = kBoss4, .muzzle = {110, 130}, .speed = 140, .size = 12, .cycle = kRingCycle, .due = kRingDue}),
    AimedRingRow({.records = gBoss4Shot02, .shooter = kBoss4, .muzzle = {310, 130}, .speed = 140, .size = 12, .cycle = kRingCycle, .due = kRingDue}),
};
// clang-format on

// Ten arches of five a cycle, the still ball of VALL20; the launch puts the whole arch back under the muzzle. The
// outer members drift apart, one pass per member; the drifting kinds also slide sideways as a whole, in pairs that
// mirror each other.
inline constexpr VolleyMembers kNarrowOpening = {-16, -8, 0, 8, 16};
inline constexpr DueTicks kEvenDue = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
// Three quick volleys, a pause, three more, a pause, four more.
inline constexpr DueTicks kBurstDue = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
inline constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};

// clang-format off
inline constexpr VolleyShotRow kVolleys[] = {
    ArchVolleyRow({.records = gBoss4Shot03, .shooter = kBoss4, .muzzleX = 210, .archY = ArchFrom(170), .period = 340, .due = kEvenDue, .fall = 176, .sprite = kStillBall, .drift = kNarrowOpening}),
    ArchVolleyRow({.records = gBoss4Shot04, .shooter = kBoss4, .muzzleX = 150, .archY = ArchFrom(90), .period = 170, .due = kBurstDue, .fall = 100, .sprite = kStillBall, .slide = 90}),
    ArchVolleyRow({.records = gBoss4Shot05, .shooter = kBoss4, .muzzleX = 270, .archY = ArchFrom(90), .period = 170, .due = kBurstDue, .fall = 100, .sprite = kStillBall, .slide = 90, .slides = Sense::Minus}),
    ArchVolleyRow({.records = gBoss4Shot06, .shooter = kBoss4, .muzzleX = 90, .archY = ArchFrom(50), .period = 370, .due = kEvenDue, .fall = 180, .sprite = kStillBall, .slide = 45}),
    ArchVolleyRow({.records = gBoss4Shot07, .shooter = kBoss4, .muzzleX = 330, .archY = ArchFrom(50), .period = 370, .due = kEvenDue, .fall = 180, .sprite = kStillBall, .slide = 45, .slides = Sense::Minus}),
};
// clang-format on

// Two to four bombs from one muzzle, each drifting at its own rate per pass: two under the middle of the hull,
// one either side a little higher, one under the centre.
inline constexpr Sprite kBomb = {&gImgVal12, 16, 16, 1, SpriteBlit::Keyed};

// clang-format off
inline constexpr SprayShotRow kSprays[] = {
    {.records = gBoss4Shot08, .shooter = kBoss4, .muzzle = {212, 200}, .drift = {-20, 20},          .fall = 140, .box = kSprayBox, .sprite = kBomb},
    {.records = gBoss4Shot09, .shooter = kBoss4, .muzzle = {212, 200}, .drift = {-33, 0, 33},       .fall = 220, .box = kSprayBox, .sprite = kBomb},
    {.records = gBoss4Shot10, .shooter = kBoss4, .muzzle = {182, 150}, .drift = {-23, 0, 23},       .fall = 220, .box = kSprayBox, .sprite = kBomb},
    {.records = gBoss4Shot11, .shooter = kBoss4, .muzzle = {282, 150}, .drift = {-23, 0, 23},       .fall = 220, .box = kSprayBox, .sprite = kBomb},
    {.records = gBoss4Shot12, .shooter = kBoss4, .muzzle = {232, 200}, .drift = {-17, 17, -30, 30}, .fall = 210, .box = kSprayBox, .sprite = kBomb},
};
// clang-format on
static_assert(FitsShooter(PoolOf(gBoss4Shot01), kBoss4) && FitsShooter(PoolOf(gBoss4Shot03), kBoss4));

// What the windows fire.
inline constexpr auto& kDeepVolley = Calls<FireBoss4Shot03>;
inline constexpr auto& kRightSlidingVolley = Calls<FireBoss4Shot04>;
inline constexpr auto& kLeftSlidingVolley = Calls<FireBoss4Shot05>;
inline constexpr auto& kRightDriftingVolley = Calls<FireBoss4Shot06>;
inline constexpr auto& kLeftDriftingVolley = Calls<FireBoss4Shot07>;
inline constexpr auto& kTwoSprays = Calls<FireBoss4Shot08, FireBoss4Shot12>;
inline constexpr auto& kFiveSprays =
    Calls<FireBoss4Shot08, FireBoss4Shot09, FireBoss4Shot10, FireBoss4Shot11, FireBoss4Shot12>;
inline constexpr auto& kThreeSprays = Calls<FireBoss4Shot08, FireBoss4Shot09, FireBoss4Shot12>;

// The windows, inclusive on the attack counter, tested in this order on every frame of attack. The counter is
// raised before the test and set back to 0 after it once it has reached 1100, so the last window acts from 980 to
// 1100 and the first two from 1 on. The sprays go out only outside the first game mode.
// clang-format off
inline constexpr Attack kAttacks[] = {
    {{0, 100}, kAlways, boss3::kLeftStack},
    {{0, 100}, kAlways, boss3::kRightStack},
    {{100, 200}, kAlways, boss3::kNarrowPair},
    {{100, 200}, kAlways, boss3::kWidePair},
    {{200, 300}, kAlways, kRightSlidingVolley},
    {{200, 300}, kAlways, kLeftSlidingVolley},
    {{300, 370}, kAlways, kDeepVolley},
    {{380, 600}, kAlways, boss3::kLeaningStacks},
    {{600, 800}, kAlways, kRightDriftingVolley},
    {{600, 800}, kAlways, kLeftDriftingVolley},
    {{700, 900}, kAlways, boss3::kNarrowPair},
    {{700, 900}, kAlways, boss3::kWidePair},
    {{900, 1100}, kAlways, boss3::kLeaningStacks},
    {{980, 1180}, kAlways, kDeepVolley},
    {{50, 100}, kGameModeNot1, kTwoSprays},
    {{250, 300}, kGameModeNot1, kFiveSprays},
    {{500, 600}, kGameModeNot1, kThreeSprays},
};
// clang-format on

}  // namespace boss4
