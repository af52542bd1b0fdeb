// The small kinds as rows of the kind template, and their bullet groups as rows of their families.
#include "enemies/small_kinds.h"

#include <array>

#include "enemies/entry_points.h"
#include "enemies/families/aimed_shot.h"
#include "enemies/families/column_shot.h"
#include "enemies/families/spread_shot.h"
#include "enemies/families/whip_shot.h"
#include "enemies/kind_calls.h"
#include "enemies/kind_template.h"
#include "engine/draw/blit.h"
#include "game/picture_catalogue.h"
#include "game/table_order.h"

namespace {

using enum Blit;
using enum Wreck;

// ---- The jet flame of Szak10: 20 cells of 20 by 70 above the ship's nose, one per drawn frame, running on
// while the slot lies parked. The spawn starts it again from cell 0.
constexpr int32_t kFlameCells = 20, kFlameWidth = 20, kFlameHeight = 70;
// The Szak10 sprite is 70 wide and 80 tall. A 20-wide flame at x + 25 covers columns 25 to 45,
// which is centred on the ship's middle at 35. At y - 55, its 70 rows reach down to y + 15,
// overlapping the top 15 rows of the sprite.
constexpr int32_t kFlameX = 25, kFlameY = -55;

// The frame counter is kept per slot in gSzak10, so each ship's flame runs its own cycle. This is
// the row's first hook.
void StartFlame(int slot) { gSzak10[slot].flameFrame = 0; }

// This hook draws the current cell, then moves the slot's counter on, wrapping after the last
// cell.
void DrawFlame(int slot, int32_t x, int32_t y) {
  // f is a reference, so the increment below is written back into the slot and the next frame
  // draws the following cell.
  int32_t& f = gSzak10[slot].flameFrame;
  // The source rectangle is the f-th 20-wide strip, full height. For example, f = 3 takes columns
  // 60 to 80 and rows 0 to 70.
  zoDraw::BltKeyed(x + kFlameX, y + kFlameY, gImgZfire1, kFlameWidth * f, 0, kFlameWidth * f + kFlameWidth,
                   kFlameHeight);
  // The counter advances only after drawing, so the first frame after StartFlame shows cell 0.
  f = f + 1;
  // When f reaches 20 it goes back to 0, so cells 0 to 19 are each drawn once every 20 frames.
  if (f > kFlameCells - 1) f = 0;
}

// ---- Explosions. Szak10 bursts into five 80-pixel pieces of ZBAK3B; the others show the 80-pixel core of
// ZBAK2B with 40-pixel debris of ZBAK6B flying out from 20 pixels inside the corner.
constexpr int32_t kBig = 80, kSmall = 40, kInset = 20;

// Only Szak10 uses this burst. Its row also gives it 10 cells instead of Burst's default of 8.
constexpr auto kSzak10Pieces = FivePieceBurst(&gImgZbak3b, Translucent, Keyed);
// clang-format off
constexpr ExplosionPiece kCore = {&gImgZbak2b, kBig, 0, 0, 0, 0, Additive, Keyed};
// Szak3, Szak4, Szak1A and Szak1B use this core-only list.
constexpr ExplosionPiece kCorePieces[] = {kCore};
// Szak6A uses kListA: the core plus three debris pieces. Each piece has its own pair of signed
// values.
constexpr ExplosionPiece kListA[] = {
    kCore,
    {&gImgZbak6b, kSmall, kInset, kInset, -5, -5, Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, 6,  6,  Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, -6, 4,  Additive, Keyed},
};
// Szak6B uses kListB: the same core with five debris pieces.
constexpr ExplosionPiece kListB[] = {
    kCore,
    {&gImgZbak6b, kSmall, kInset, kInset, -4, -6, Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, 6,  5,  Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, -6, 3,  Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, 6,  -6, Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, 5,  -5, Additive, Keyed},
};
// Blended, a half-bright core under six pieces; plain, the core alone.
constexpr ExplosionPiece kListC[] = {
    {&gImgZbak2b, kBig,   0,      0,      0,  0,  Translucent, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, -4, -6, Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, 1,  7,  Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, 7,  -1, Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, -6, 3,  Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, -7, -6, Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, 5,  -8, Additive,    None},
};
// clang-format on

// ---- Movement. Every kind leaves at the bottom; the risers also at the sides and the top, and are parked in
// the middle of the field's width, below it.
constexpr float kBottom = 600.0f;
// Szak10, Szak6C and Szak9 use this move. The three falling moves differ only in drift, and all
// three share kBelowField and the common park point.
constexpr KindMove kFalls = {
    .drift = Drift::None, .steer = 0.0f, .kill = kBelowField, .parkX = kParkX, .parkY = kParkY};
// Szak1A uses this move. It spawns at x 220 and drifts Plus.
constexpr KindMove kFallsRight = {
    .drift = Drift::Plus, .steer = 0.0f, .kill = kBelowField, .parkX = kParkX, .parkY = kParkY};
// Szak1B uses this move. It spawns at x 520 and drifts Minus.
constexpr KindMove kFallsLeft = {
    .drift = Drift::Minus, .steer = 0.0f, .kill = kBelowField, .parkX = kParkX, .parkY = kParkY};
// Szak3 spawns at y 480, inside this box's -100 to 600 range. It is freed past y -100 on the way
// up, or past either side bound.
constexpr KindMove kSzak3Move = {
    .drift = Drift::Minus, .steer = 0.0f, .kill = {100.0f, 620.0f, -100.0f, kBottom}, .parkX = 360.0f, .parkY = kParkY};
// Szak4's box reaches further up (-120) and further left (80) than Szak3's, and Szak4 parks at x
// 350 instead of 360.
constexpr KindMove kSzak4Move = {
    .drift = Drift::Minus, .steer = 0.0f, .kill = {80.0f, 620.0f, -120.0f, kBottom}, .parkX = 350.0f, .parkY = kParkY};
// These are the only small-kind moves with a nonzero steer. Szak6A passes 50 and Szak6B passes 55.
constexpr KindMove SteersToShip(float speed) {
  return {.drift = Drift::Plus, .steer = speed, .kill = kBelowField, .parkX = kParkX, .parkY = kParkY};
}

// ---- The risers' lock-on markers: they follow the locked slot, rest at x 290 after a spawn or an explosion
// and at x 370 after the slot left the field with its marker outside the marker box.
constexpr StrictBox<int32_t> kMarkerBox = {150, 620, -70, 600};
// The sight is drawn from the 60 by 60 cell at (0, 0) of gImgRock1 for both riser lock sets.
constexpr Cell kSight = {0, 0, 60, 60};
// Szak3's marker follows 10 and 20 pixels in from the slot's corner. Its rest and away points sit
// at y 500, not y 0.
constexpr KindLock kSzak3Markers = {.markers = gSzak3Lock,
                                    .followX = 10,
                                    .followY = 20,
                                    .restX = 290,
                                    .restY = 500,
                                    .awayX = 370,
                                    .awayY = 500,
                                    .markerBox = kMarkerBox,
                                    .sight = &gImgRock1,
                                    .sightCell = kSight};
// Szak4's marker follows 20 and 30 pixels in, and rests and leaves at y 0.
constexpr KindLock kSzak4Markers = {.markers = gSzak4Lock,
                                    .followX = 20,
                                    .followY = 30,
                                    .restX = 290,
                                    .restY = 0,
                                    .awayX = 370,
                                    .awayY = 0,
                                    .markerBox = kMarkerBox,
                                    .sight = &gImgRock1,
                                    .sightCell = kSight};
// This is a value-initialized lock with an empty marker span. Every row that cannot be locked uses
// it.
constexpr KindLock kNoMarkers = {};

// The spawn x can be fixed or random, but the spawn y is always fixed. Any other KindSpawn fields
// keep their defaults.
constexpr KindSpawn Enters(SpawnValue x, int32_t y, SpawnValue vx, SpawnValue vy) {
  return {.x = x, .y = Fixed(y), .vx = vx, .vy = vy};
}
// Szak1A, Szak1B, Szak6A, Szak6B, Szak6C and Szak9 all take their vx from this value.
constexpr SpawnValue kSideways = Random(0, 10);

// By default a burst has 8 cells and the wreck stops. Szak10 overrides the cell count with 10, and
// the two risers override the wreck with KeepsMoving.
constexpr KindExplosion Burst(std::span<const ExplosionPiece> pieces, int32_t cells = 8, Wreck wreck = Stops) {
  return {.pieces = pieces, .cells = cells, .wreck = wreck};
}
// The sprite is the w by h cell at the picture's origin, drawn keyed.
constexpr KindSprite KeyedSprite(const int32_t* picture, int32_t w, int32_t h) {
  return {picture, {0, 0, w, h}, SpriteForm::Keyed, 0};
}
// Szak6A, Szak6B and Szak6C share this spinning 79 by 79 sprite.
constexpr KindSprite kSpinner = {&gImgSzak6, {0, 0, 79, 79}, SpriteForm::Spinning, 7};

// SmallKindRow and RowOf index this array by the kind's numeric value, so the rows must follow the
// order of Kind. Szak10 is given kNotWritten for vx, so its spawn leaves vx as it was. Szak3 and
// Szak4 start at y 480 with an upward speed, so they rise.
constexpr EnemyKindRow kSmallKinds[] = {
    {.kind = Kind::Szak10,
     .slots = std::span(gSzak10),
     .spawn = Enters(Random(210, 310), -80, kNotWritten, Random(70, 60)),
     .move = kFalls,
     .sprite = KeyedSprite(&gImgSzak10, 70, 80),
     .spriteNeedsAlive = false,
     .explosion = Burst(kSzak10Pieces, 10),
     .explosionNeedsAlive = false,
     .lock = kNoMarkers,
     .hooks = {StartFlame, DrawFlame}},
    {.kind = Kind::Szak3,
     .slots = std::span(gSzak3),
     .spawn = Enters(Random(180, 360), 480, Fixed(0), RandomUp(120, 100)),
     .move = kSzak3Move,
     .sprite = KeyedSprite(&gImgSzak3, 80, 100),
     .spriteNeedsAlive = true,
     .explosion = Burst(kCorePieces, 8, KeepsMoving),
     .explosionNeedsAlive = true,
     .lock = kSzak3Markers},
    {.kind = Kind::Szak4,
     .slots = std::span(gSzak4),
     .spawn = Enters(Random(180, 340), 480, Fixed(0), RandomUp(120, 80)),
     .move = kSzak4Move,
     .sprite = KeyedSprite(&gImgSzak4, 100, 120),
     .spriteNeedsAlive = true,
     .explosion = Burst(kCorePieces, 8, KeepsMoving),
     .explosionNeedsAlive = true,
     .lock = kSzak4Markers},
    {.kind = Kind::Szak1A,
     .slots = std::span(gSzak1A),
     .spawn = Enters(Fixed(220), -60, kSideways, Random(60, 180)),
     .move = kFallsRight,
     .sprite = KeyedSprite(&gImgSzak1, 60, 60),
     .spriteNeedsAlive = false,
     .explosion = Burst(kCorePieces),
     .explosionNeedsAlive = false,
     .lock = kNoMarkers},
    {.kind = Kind::Szak1B,
     .slots = std::span(gSzak1B),
     .spawn = Enters(Fixed(520), -60, kSideways, Random(60, 180)),
     .move = kFallsLeft,
     .sprite = KeyedSprite(&gImgSzak1, 60, 60),
     .spriteNeedsAlive = false,
     .explosion = Burst(kCorePieces),
     .explosionNeedsAlive = false,
     .lock = kNoMarkers},
    {.kind = Kind::Szak6A,
     .slots = std::span(gSzak6A),
     .spawn = Enters(Random(180, 360), -80, kSideways, Random(120, 80)),
     .move = SteersToShip(50),
     .sprite = kSpinner,
     .spriteNeedsAlive = false,
     .explosion = Burst(kListA),
     .explosionNeedsAlive = false,
     .lock = kNoMarkers},
    {.kind = Kind::Szak6B,
     .slots = std::span(gSzak6B),
     .spawn = Enters(Random(180, 360), -80, kSideways, Random(140, 80)),
     .move = SteersToShip(55),
     .sprite = kSpinner,
     .spriteNeedsAlive = false,
     .explosion = Burst(kListB),
     .explosionNeedsAlive = false,
     .lock = kNoMarkers},
    {.kind = Kind::Szak6C,
     .slots = std::span(gSzak6C),
     .spawn = Enters(Random(180, 360), -80, kSideways, Random(40, 80)),
     .move = kFalls,
     .sprite = kSpinner,
     .spriteNeedsAlive = false,
     .explosion = Burst(kListC),
     .explosionNeedsAlive = false,
     .lock = kNoMarkers},
    {.kind = Kind::Szak9,
     .slots = std::span(gSzak9),
     .spawn = Enters(Random(180, 360), -80, kSideways, Random(50, 60)),
     .move = kFalls,
     .sprite = KeyedSprite(&gImgSzak9, 80, 80),
     .spriteNeedsAlive = false,
     .explosion = Burst(kListC),
     .explosionNeedsAlive = false,
     .lock = kNoMarkers},
};

// Rows out of Kind order fail the build here, so the direct indexing below cannot quietly return
// the wrong row.
static_assert(RowsInKeyOrder<&EnemyKindRow::kind>(kSmallKinds));

// ---- Bullet groups. Every group's pool is checked against its shooter, and each row against its array by name
// (below), so a row out of place does not compile.
constexpr ShipBox kLinkBox = {0.0f, 30.0f, 10.0f, 30.0f};
constexpr BulletArea kScreenArea = {30.0f, 800.0f};  // gone 30 past the left or top edge, or beyond x 800, y 600
// This is the 30 by 30 cell at (0, 0), shared by the whip links and the aimed bullets.
constexpr Cell kCell30 = {0, 0, 30, 30};

// The descender's chains: one per slot from (20, 20), curling for 17 timer units by 2 pi / 320 a frame, link 6
// drawn like the others.
constexpr std::array<float, kWhipLinks> kDescenderLinkSpeeds = {223, 231, 238, 244, 248, 251, 253};
// The start angle is 2 pi / 10, or 36 degrees. ShotA starts at minus this angle and ShotB at plus
// it.
constexpr float kWhipStart = 2.0f * kPi / 10.0f;
// Unlike every other group in this file, whip links are not cleared by the bomb. They park on
// clear instead. The head of the chain uses the same picture as its links.
constexpr WhipShotRow DescenderWhip(GroupPool<BulletSlot64> links, WhipSense sense, float start,
                                    const int32_t* picture) {
  // Szak10's slots are always the shooter, and each chain leaves from (20, 20) of the slot.
  const BulletGroup<BulletSlot64> group = {.pool = links,
                                           .shooter = SlotsOf<gSzak10>(),
                                           .muzzle = {20, 20},
                                           .picture = {picture, kCell30},
                                           .shipBox = kLinkBox,
                                           .bounds = kScreenArea,
                                           .bombClear = false};
  // Across the seven links, the link speeds rise from 223 to 253.
  return {.group = group,
          .sense = sense,
          .startAngle = start,
          .speeds = kDescenderLinkSpeeds,
          .turnEnd = 17,
          .turnDivisor = 320,
          .parksOnClear = true,
          .headPicture = picture};
}
// The two whips mirror each other: opposite sense, opposite start angle, and pictures gImgVall3015
// and gImgVall3016.
constexpr WhipShotRow kWhips[] = {
    DescenderWhip(PoolOf(gSzak10ShotA), WhipSense::Minus, -kWhipStart, &gImgVall3015),
    DescenderWhip(PoolOf(gSzak10ShotB), WhipSense::Plus, kWhipStart, &gImgVall3016),
};
// The build stops if either whip pool fails the chains-of-seven check.
static_assert(EveryWhipHoldsChainsOfSeven(kWhips));

// Straight columns: gone 16 above the top; the ship box starts 14 right of its corner.
constexpr ColumnShotRow Straight(GroupPool<BulletSlot32> bullets, Shooter shooter, ShooterPoint muzzle) {
  // Every straight column draws the 15 by 30 cell of gImgVal15l, additively, with the bomb
  // clearing it.
  const BulletGroup<BulletSlot32> group = {.pool = bullets,
                                           .shooter = shooter,
                                           .muzzle = muzzle,
                                           .picture = {&gImgVal15l, {0, 0, 15, 30}},
                                           .shipBox = {14, 30, 10, 30},
                                           .bounds = {16, 800},
                                           .bombClear = true};
  // The sideways form is None, so the side value of 0 is the only one that fits.
  return {group, ColumnSideways::None, 0.0f, Additive};
}
// Each muzzle centres the 15-wide bullet on its ship. Szak10 is 70 wide and fires from x 27,
// putting the bullet's middle near 34.5. Szak9 is 80 wide and fires from x 32, putting it near
// 39.5.
constexpr ColumnShotRow kColumns[] = {
    Straight(PoolOf(gSzak10ShotC), SlotsOf<gSzak10>(), {27, 66}),
    Straight(PoolOf(gSzak9ShotA), SlotsOf<gSzak9>(), {32, 54}),
};
// The build stops if either column pool fails the rows-of-five check.
static_assert(EveryColumnHoldsRowsOfFive(kColumns));

// The small kinds' aimed form: aimed 15 pixels into the ship, the bullet turned with its heading.
template <typename Record>
constexpr AimedShotRow<Record> SmallKindAimed(GroupPool<Record> bullets, Shooter shooter, ShooterPoint muzzle,
                                              RandomSpeed speed) {
  // This is a template so that one builder serves both pool record types. Every aimed group shares
  // the gImgVall302 cell, the link ship box and the screen area.
  const BulletGroup<Record> group = {.pool = bullets,
                                     .shooter = shooter,
                                     .muzzle = muzzle,
                                     .picture = {&gImgVall302, kCell30},
                                     .shipBox = kLinkBox,
                                     .bounds = kScreenArea,
                                     .bombClear = true};
  return {group, 15.0f, speed, AimedDraw::Rotated, 0};
}
// Szak1A's pool uses BulletSlot60 records while the others use BulletSlot56. An array holds one
// row type, so Szak1A's row stands alone.
constexpr AimedShotRow<BulletSlot60> kAimed60[] = {
    SmallKindAimed(PoolOf(gSzak1AShotA), SlotsOf<gSzak1A>(), {15, 50}, {100, 100}),
};
// The Szak6 rows fire from (25, 50) instead of (15, 50). Their first speed value goes from 130 to
// 150 across Szak6A, Szak6B and Szak6C.
constexpr AimedShotRow<BulletSlot56> kAimed56[] = {
    SmallKindAimed(PoolOf(gSzak1BShotA), SlotsOf<gSzak1B>(), {15, 50}, {100, 100}),
    SmallKindAimed(PoolOf(gSzak6AShotA), SlotsOf<gSzak6A>(), {25, 50}, {130, 50}),
    SmallKindAimed(PoolOf(gSzak6BShotA), SlotsOf<gSzak6B>(), {25, 50}, {140, 50}),
    SmallKindAimed(PoolOf(gSzak6CShotA), SlotsOf<gSzak6C>(), {25, 50}, {150, 50}),
};
// The build stops if any aimed pool does not fit its shooter's slots.
static_assert(EveryGroupFitsItsShooter(kAimed60) && EveryGroupFitsItsShooter(kAimed56));

// The 3-way spread of Szak9, with the bomb clear; the ship box 14 to 30 across and 24 to 30 down.
constexpr SpreadShotRow Szak9Spread(GroupPool<BulletSlot32> bullets, SpreadHeading heading, float side,
                                    RandomSpeed fall) {
  // All three of Szak9's spread groups leave from (22, 50) of its 80-wide sprite and draw the 16
  // by 16 cell of gImgVal13.
  const BulletGroup<BulletSlot32> group = {.pool = bullets,
                                           .shooter = SlotsOf<gSzak9>(),
                                           .muzzle = {22, 50},
                                           .picture = {&gImgVal13, {0, 0, 16, 16}},
                                           .shipBox = {14, 30, 24, 30},
                                           .bounds = {16, 800},
                                           .bombClear = true};
  // Here the side speed is passed by the caller. It is not derived from the heading.
  return {group, heading, side, fall, 0};
}
// The straight group has side 0 and fall {140, 70}. The two slanted groups each have side 20 and
// fall {150, 0}.
constexpr SpreadShotRow kSpreads[] = {
    Szak9Spread(PoolOf(gSzak9ShotB), SpreadHeading::Straight, 0.0f, {140, 70}),
    Szak9Spread(PoolOf(gSzak9ShotC), SpreadHeading::Left, 20.0f, {150, 0}),
    Szak9Spread(PoolOf(gSzak9ShotD), SpreadHeading::Right, 20.0f, {150, 0}),
};
// The build stops if any spread pool does not fit Szak9's slots.
static_assert(EveryGroupFitsItsShooter(kSpreads));

}  // namespace

// This lookup has no search. The kind's value is the index, so with nine rows, values 0 to 8
// return a row and 9 or more returns nullptr.
const EnemyKindRow* SmallKindRow(Kind kind) {
  const auto i = static_cast<std::size_t>(kind);
  return i < std::size(kSmallKinds) ? &kSmallKinds[i] : nullptr;
}

namespace {
// This helper has no bounds check. It is used only by the entry lines below, each with a kind that
// has a row.
const EnemyKindRow& RowOf(Kind kind) { return kSmallKinds[static_cast<int>(kind)]; }
}  // namespace

// Each use defines one kind's three declared entry points from its row.
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak10), SpawnSzak10, MoveSzak10, DrawSzak10)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak3), SpawnSzak3, MoveSzak3, DrawSzak3)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak4), SpawnSzak4, MoveSzak4, DrawSzak4)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak1A), SpawnSzak1A, MoveSzak1A, DrawSzak1A)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak1B), SpawnSzak1B, MoveSzak1B, DrawSzak1B)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak6A), SpawnSzak6A, MoveSzak6A, DrawSzak6A)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak6B), SpawnSzak6B, MoveSzak6B, DrawSzak6B)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak6C), SpawnSzak6C, MoveSzak6C, DrawSzak6C)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak9), SpawnSzak9, MoveSzak9, DrawSzak9)

ZANTOREX_GROUP_ENTRIES(kWhips, gSzak10ShotA, FireSzak10ShotA, MoveSzak10ShotA, DrawSzak10ShotA)
ZANTOREX_GROUP_ENTRIES(kWhips, gSzak10ShotB, FireSzak10ShotB, MoveSzak10ShotB, DrawSzak10ShotB)
ZANTOREX_GROUP_ENTRIES(kAimed60, gSzak1AShotA, FireSzak1AShotA, MoveSzak1AShotA, DrawSzak1AShotA)
ZANTOREX_GROUP_ENTRIES(kAimed56, gSzak1BShotA, FireSzak1BShotA, MoveSzak1BShotA, DrawSzak1BShotA)
ZANTOREX_GROUP_ENTRIES(kAimed56, gSzak6AShotA, FireSzak6AShotA, MoveSzak6AShotA, DrawSzak6AShotA)
ZANTOREX_GROUP_ENTRIES(kAimed56, gSzak6BShotA, FireSzak6BShotA, MoveSzak6BShotA, DrawSzak6BShotA)
ZANTOREX_GROUP_ENTRIES(kAimed56, gSzak6CShotA, FireSzak6CShotA, MoveSzak6CShotA, DrawSzak6CShotA)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak9ShotB, FireSzak9ShotB, MoveSzak9ShotB, DrawSzak9ShotB)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak9ShotC, FireSzak9ShotC, MoveSzak9ShotC, DrawSzak9ShotC)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak9ShotD, FireSzak9ShotD, MoveSzak9ShotD, DrawSzak9ShotD)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak10ShotC, FireSzak10ShotC, MoveSzak10ShotC, DrawSzak10ShotC)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak9ShotA, FireSzak9ShotA, MoveSzak9ShotA, DrawSzak9ShotA)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

// Szak10 runs its two whips first, then its straight column C.
constexpr GroupCalls kSzak10Groups[] = {{FireSzak10ShotA, MoveSzak10ShotA, DrawSzak10ShotA},
                                        {FireSzak10ShotB, MoveSzak10ShotB, DrawSzak10ShotB},
                                        {FireSzak10ShotC, MoveSzak10ShotC, DrawSzak10ShotC}};
// Szak1A, Szak1B and the three Szak6 kinds each have a single aimed group.
constexpr GroupCalls kSzak1AGroups[] = {{FireSzak1AShotA, MoveSzak1AShotA, DrawSzak1AShotA}};
constexpr GroupCalls kSzak1BGroups[] = {{FireSzak1BShotA, MoveSzak1BShotA, DrawSzak1BShotA}};
constexpr GroupCalls kSzak6AGroups[] = {{FireSzak6AShotA, MoveSzak6AShotA, DrawSzak6AShotA}};
constexpr GroupCalls kSzak6BGroups[] = {{FireSzak6BShotA, MoveSzak6BShotA, DrawSzak6BShotA}};
constexpr GroupCalls kSzak6CGroups[] = {{FireSzak6CShotA, MoveSzak6CShotA, DrawSzak6CShotA}};
// Szak9 runs its column A first, then the straight, left and right spreads.
constexpr GroupCalls kSzak9Groups[] = {{FireSzak9ShotA, MoveSzak9ShotA, DrawSzak9ShotA},
                                       {FireSzak9ShotB, MoveSzak9ShotB, DrawSzak9ShotB},
                                       {FireSzak9ShotC, MoveSzak9ShotC, DrawSzak9ShotC},
                                       {FireSzak9ShotD, MoveSzak9ShotD, DrawSzak9ShotD}};
// Szak3 and Szak4 get empty group lists, so a visitor runs only their move and draw. The rows
// follow the same order as kSmallKinds.
constexpr KindCalls kCalls[] = {
    {Kind::Szak10, MoveSzak10, DrawSzak10, kSzak10Groups},
    {Kind::Szak3, MoveSzak3, DrawSzak3, {}},
    {Kind::Szak4, MoveSzak4, DrawSzak4, {}},
    {Kind::Szak1A, MoveSzak1A, DrawSzak1A, kSzak1AGroups},
    {Kind::Szak1B, MoveSzak1B, DrawSzak1B, kSzak1BGroups},
    {Kind::Szak6A, MoveSzak6A, DrawSzak6A, kSzak6AGroups},
    {Kind::Szak6B, MoveSzak6B, DrawSzak6B, kSzak6BGroups},
    {Kind::Szak6C, MoveSzak6C, DrawSzak6C, kSzak6CGroups},
    {Kind::Szak9, MoveSzak9, DrawSzak9, kSzak9Groups},
};
}  // namespace

// Unlike SmallKindRow, this lookup searches kCalls by kind through FindKindRow.
const KindCalls* SmallKindCalls(Kind kind) { return FindKindRow(kCalls, kind); }
