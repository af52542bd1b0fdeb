// What the bosses' shot kinds share beyond their families: the glowing ball most of them fly as, the usual pairs,
// the volleys' arch with its drift ladder, the lines, rings and fans aimed at the ship, the sprays, whose drift and
// fall go with their size, the weave streams and the whips. Each builder takes a row's values by name; where a field
// has a value here, that value is what the bosses share, and a row that departs from it names its own.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/pair_shot.h"
#include "enemies/families/spray_shot.h"
#include "enemies/families/volley_shot.h"
#include "enemies/families/weave_stream.h"
#include "enemies/families/whip_shot.h"
#include "game/picture_catalogue.h"

// The 24-cell glowing ball of VAL20241, added onto the picture.
inline constexpr Sprite kGlowBall = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};
// The ship box of the glowing balls.
inline constexpr ShipBox kGlowBallBox = {10, 30, 20, 30};

// The usual beats of the pairs, volleys and rings: ten pairs in 140 calls, two runs of five; one every 10, 30 or
// 80 calls.
inline constexpr TickCycle kPairCycle = {140, 0, Wrap::BeforeTest};
inline constexpr DueTicks kPairDue = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
inline constexpr DueTicks kEvery10 = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
inline constexpr DueTicks kEvery30 = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
inline constexpr DueTicks kVolleyEvery80 = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800};

// The pairs' ball: cell 3 of VAL405, added on.
inline constexpr Sprite kPairBall = {&gImgVal405, 40, 40, 1, SpriteBlit::Additive};

// A pair from `centreX` across the picture and `height` down it, each bullet `halfSpread` to its side.
struct Pair {
  std::span<BulletSlot32> records;
  Shooter shooter;
  float centreX, halfSpread, height;
  float fall = 200.0f;  // pixels a second
  float spread = 0.0f;  // pixels a second that each bullet drifts outward
  TickCycle cycle = kPairCycle;
  DueTicks due = kPairDue;
  ShipBox box = {-10, 30, 0, 30};
  Sprite sprite = kPairBall;
  int32_t leftCell = 3, rightCell = 3;
};

constexpr PairShotRow PairRow(const Pair& p) {
  return {.records = p.records,
          .shooter = p.shooter,
          .centreX = p.centreX,
          .halfSpread = p.halfSpread,
          .height = p.height,
          .cycle = p.cycle,
          .due = p.due,
          .fall = p.fall,
          .spread = p.spread,
          .box = p.box,
          .sprite = p.sprite,
          .leftCell = p.leftCell,
          .rightCell = p.rightCell};
}

// Volleys of five placed as an arch: each member `archY` below the boss's top; unless a row says otherwise the
// outer members drift apart at 50 and 100 pixels a second (five passes of the ladder a move), the middle one
// falling straight.
using VolleyMembers = std::array<float, kMostVolleyMembers>;
inline constexpr VolleyMembers kArchDrift = {-20, -10, 0, 10, 20};
// The arch of five that every boss's volleys make: the outer members `top` below the boss's top, the next 23 and
// the middle one 30 further down.
constexpr VolleyMembers ArchFrom(float top) { return {top, top + 23, top + 30, top + 23, top}; }
// The volleys that show a cell of VAL402 per member, added on, and hit in a 20-pixel box.
inline constexpr Sprite kMemberCells = {&gImgVal402A, 40, 40, 1, SpriteBlit::Additive};
inline constexpr ShipBox kMemberCellBox = {0, 20, 0, 20};

struct ArchVolley {
  std::span<BulletSlot32> records;
  Shooter shooter;
  float muzzleX;  // from the boss's left edge
  VolleyMembers archY;
  int32_t period;  // emitter calls
  DueTicks due;
  float fall;  // pixels a second
  ShipBox box = kGlowBallBox;
  Sprite sprite = kGlowBall;
  VolleyCells cells = VolleyCells::Sprite;
  float slide = 0.0f;  // pixels a second sideways as it falls: added to x (subtracted with Sense::Minus)
  Sense slides = Sense::Plus;
  VolleyMembers drift = kArchDrift;  // each member's, a pass
};

constexpr VolleyShotRow ArchVolleyRow(const ArchVolley& v) {
  return {.records = v.records,
          .members = 5,
          .shooter = v.shooter,
          .placement = VolleyPlacement::Arch,
          .muzzleX = v.muzzleX,
          .memberX = {},
          .archY = v.archY,
          .cycle = {v.period, 0, Wrap::BeforeTest},
          .due = v.due,
          .drift = v.drift,
          .fall = v.fall,
          .slide = v.slide,
          .slides = v.slides,
          .box = v.box,
          .sprite = v.sprite,
          .cells = v.cells};
}

// Volleys placed already in the arch's shape: the five members start `memberGap` apart about `centreX`, and only
// the outermost drift apart, by `outerDrift` each pass (five passes a move).
struct FanPlacedVolley {
  std::span<BulletSlot32> records;
  Shooter shooter;
  float centreX;
  float outerDrift;
  float memberGap = 22.0f;
  VolleyMembers archY = ArchFrom(50);
  int32_t period = 150;  // emitter calls
  DueTicks due = kEvery10;
  float fall = 180.0f;  // pixels a second
  ShipBox box = kGlowBallBox;
  Sprite sprite = kGlowBall;
};

constexpr VolleyShotRow FanPlacedVolleyRow(const FanPlacedVolley& v) {
  VolleyShotRow row = ArchVolleyRow({.records = v.records,
                                     .shooter = v.shooter,
                                     .muzzleX = 0,
                                     .archY = v.archY,
                                     .period = v.period,
                                     .due = v.due,
                                     .fall = v.fall,
                                     .box = v.box,
                                     .sprite = v.sprite});
  row.placement = VolleyPlacement::FanPlaced;
  const float c = v.centreX, gap = v.memberGap;
  row.memberX = {c - 2 * gap, c - gap, c, c + gap, c + 2 * gap};
  row.drift = {-v.outerDrift, 0, 0, 0, v.outerDrift};
  return row;
}

// A ring of `size` bullets from one muzzle, its first bullet at 20 pixels right of and below the ship's corner,
// the others a full turn around; the glowing ball, gone once past -20 or the field's far edges.
struct AimedRing {
  std::span<FanBulletSlot56> records;
  Shooter shooter;
  Offset muzzle;
  float speed;  // pixels a second
  int32_t size;
  TickCycle cycle;
  DueTicks due;
};

constexpr AimedFanShotRow AimedRingRow(const AimedRing& r) {
  return {.records = r.records,
          .shooter = r.shooter,
          .shooterSlot = 0,
          .muzzle = r.muzzle,
          .speed = r.speed,
          .aim = 20.0f,
          .shape = FanShape::Ring,
          .steps = r.size,
          .lead = 0,
          .sum = FanSum::StepsThenLead,
          .waveSize = r.size,
          .cycle = r.cycle,
          .due = r.due,
          .edge = -20.0f,
          .box = kGlowBallBox,
          .draw = FanDraw::Sprite,
          .sprite = kGlowBall};
}

// A line of bullets aimed 15 pixels into the ship, turned `turn` from the aim, its records at `speeds` (record 0 the
// slowest): it goes with its slowest record, is left where it ends, has no bomb clear and draws every record turned
// with its heading.
struct AimedLine {
  LineRecords records;
  Shooter shooter;
  Offset muzzle;
  std::array<float, kMostLineRecords> speeds;  // pixels a second
  float turn;                                  // radians, positive clockwise on the screen
  Sprite sprite;
  Swerve swerve = Swerve::None;
};

constexpr AimedLineShotRow AimedLineRow(const AimedLine& l) {
  return {.records = l.records,
          .shooter = l.shooter,
          .firstSlot = 0,
          .muzzle = l.muzzle,
          .speeds = l.speeds,
          .aim = 15.0f,
          .turn = l.turn,
          .swerve = l.swerve,
          .end = LineEnd::WithRecordZero,
          .area = {30, 800},
          .bombClear = false,
          .freed = Freed::LeftInPlace,
          .box = {0, 30, 10, 30},
          .draw = LineDraw::TurnedEvery,
          .sprite = l.sprite};
}

// A fan aimed at the ship: waves of `waveSize` bullets 12 degrees apart (a circle in 30 steps) about the line to
// 20 pixels inside the ship's corner, the wave's first bullet `lead` steps before it; unless the row says
// otherwise the glowing ball, gone once past -20 or the field's far edges.
struct AimedFan {
  FanRecords records;
  Shooter shooter;
  Offset muzzle;
  float speed;  // pixels a second
  int32_t waveSize;
  int32_t lead;
  FanSum sum;
  TickCycle cycle;
  DueTicks due;
  ShipBox box = kGlowBallBox;
  Sprite sprite = kGlowBall;
};

constexpr AimedFanShotRow AimedFanRow(const AimedFan& f) {
  return {.records = f.records,
          .shooter = f.shooter,
          .shooterSlot = 0,
          .muzzle = f.muzzle,
          .speed = f.speed,
          .aim = 20.0f,
          .shape = FanShape::Fan,
          .steps = 30,
          .lead = f.lead,
          .sum = f.sum,
          .waveSize = f.waveSize,
          .cycle = f.cycle,
          .due = f.due,
          .edge = -20.0f,
          .box = f.box,
          .draw = FanDraw::Sprite,
          .sprite = f.sprite};
}

// A spray's size sets its drift ladder (per pass, one pass per record) and its fall speed.
struct SpraySize {
  std::array<float, kMostSprayRecords> drift;
  float fall;  // pixels a second
};
inline constexpr SpraySize kSprayOfTwo = {.drift = {-15, 15}, .fall = 140},
                           kSprayOfThree = {.drift = {-13, 0, 13}, .fall = 120},
                           kSprayOfFour = {.drift = {-7, 7, -20, 20}, .fall = 110};
inline constexpr ShipBox kSprayBox = {14, 30, 24, 30};

// The small bomb that turns through the 16 cells of VAL1.
inline constexpr Sprite kAnimatedBomb = {&gImgVal1, 16, 16, 16, SpriteBlit::Keyed};

// Where a boss's sprays leave, each muzzle across from the middle of its picture (the x that centres the 16-pixel
// bomb there) and down from its top, with the spray's size.
struct SprayPlace {
  float fromMiddle;
  float y;
  SpraySize size;
};

// The usual nine: two from low on the middle, a pair of twos 30 to either side higher up, three from the middle,
// then pairs of threes mirrored about it, 50 across and 80 across higher up, and four from the middle.
inline constexpr std::array<SprayPlace, 9> kNineSprayPlaces = {{{0, 200, kSprayOfTwo},
                                                                {-30, 110, kSprayOfTwo},
                                                                {30, 110, kSprayOfTwo},
                                                                {0, 200, kSprayOfThree},
                                                                {-50, 150, kSprayOfThree},
                                                                {50, 150, kSprayOfThree},
                                                                {-80, 110, kSprayOfThree},
                                                                {80, 110, kSprayOfThree},
                                                                {0, 200, kSprayOfFour}}};

// A boss's sprays, one row per place in order, each with its own pool: all drawn alike from one shooter, about the
// x of the picture's middle.
template <std::size_t N>
constexpr std::array<SprayShotRow, N> SprayRows(const std::array<SprayPlace, N>& places, float middleX,
                                                const std::array<std::span<BulletSlot32>, N>& pools, Shooter shooter,
                                                const Sprite& sprite) {
  std::array<SprayShotRow, N> rows{};
  for (std::size_t i = 0; i < N; ++i) {
    rows[i] = {.records = pools[i],
               .shooter = shooter,
               .muzzle = {middleX + places[i].fromMiddle, places[i].y},
               .drift = places[i].size.drift,
               .fall = places[i].size.fall,
               .box = kSprayBox,
               .sprite = sprite};
  }
  return rows;
}

// A weave stream: a bullet every `spacing` calls out of one muzzle, bent by `steps` (or by their mirror image), its
// age counted at `ageRate` a second. Unless the row says otherwise, a bullet every 3 calls, aging at 20 a second,
// that never hurts the ship.
struct Stream {
  std::span<WeaveSlot> records;
  int32_t* counter;  // the emitter's counter, in the boss's record
  Shooter shooter;
  int32_t muzzleX, muzzleY;
  std::span<const WeaveStep> steps;
  bool mirrored;  // every step's dx negated
  Sprite sprite;
  int32_t spacing = 3;
  float ageRate = 20.0f;
  bool testsShip = false;
  ShipBox box = {};
};

constexpr WeaveStreamRow StreamRow(const Stream& s) {
  return {.records = s.records,
          .counter = s.counter,
          .shooter = s.shooter,
          .muzzleX = s.muzzleX,
          .muzzleY = s.muzzleY,
          .spacing = s.spacing,
          .ageRate = s.ageRate,
          .steps = s.steps,
          .mirrored = s.mirrored,
          .testsShip = s.testsShip,
          .box = s.box,
          .sprite = s.sprite};
}

// A boss's whip: one chain of seven links from one muzzle, to the left (Minus) or to the right, leaving 36 degrees
// below the horizontal and curling for 17 timer units by 2 pi / `turnDivisor` a frame; its links are left where
// they were when the chain ends, and stay under the bomb.
struct Whip {
  BulletSlot64 (&links)[kWhipLinks];
  Shooter shooter;
  ShooterPoint muzzle;
  WhipSense sense;
  float turnDivisor = 280.0f;
};

constexpr WhipShotRow WhipRow(const Whip& w) {
  const bool minus = w.sense == WhipSense::Minus;
  constexpr float kStart = 2.0f * kPi / 10.0f;
  return {.group = {.pool = PoolOf(w.links),
                    .shooter = w.shooter,
                    .muzzle = w.muzzle,
                    .picture = {minus ? &gImgVal3017a : &gImgVal3018a, {0, 0, 30, 30}},
                    .shipBox = {0, 30, 10, 30},
                    .bounds = {30, 800},
                    .bombClear = false},
          .sense = w.sense,
          .startAngle = minus ? -kStart : kStart,
          .speeds = {163, 171, 178, 184, 188, 191, 193},
          .turnEnd = 17.0f,
          .turnDivisor = w.turnDivisor,
          .parksOnClear = false,
          .headPicture = minus ? &gImgVall3017 : &gImgVall3018};
}
