// What the later bosses' shot kinds share beyond their families: the glowing ball most of them fly as, the
// volleys' arch with its drift ladder, the rings aimed at the ship, and the sprays, whose drift and fall go with
// their size. A boss's table builds its rows from these and gives only what is its own.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/pair_shot.h"
#include "enemies/families/spray_shot.h"
#include "enemies/families/volley_shot.h"
#include "game/picture_catalogue.h"

// The 24-cell glowing ball of VAL20241, added onto the picture.
inline constexpr Sprite kGlowBall = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};
// The ship box of the glowing balls.
inline constexpr ShipBox kGlowBallBox = {10, 30, 20, 30};

// The falling pairs' usual beat, ten pairs in 140 calls, and their ball: cell 3 of VAL405, added on.
inline constexpr TickCycle kPairCycle = {140, 0, Wrap::BeforeTest};
inline constexpr DueTicks kPairDue = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
inline constexpr Sprite kPairBall = {&gImgVal405, 40, 40, 1, SpriteBlit::Additive};

// The usual pair on that beat: from `centreX` across the picture, each bullet `halfSpread` to its side, falling
// at 200 pixels a second and drifting apart by `spread` a second each, both bullets the ball.
constexpr PairShotRow PairRow(std::span<BulletSlot32> records, Shooter shooter, float centreX, float halfSpread,
                              float height, float spread = 0.0f) {
  return {.records = records,
          .shooter = shooter,
          .centreX = centreX,
          .halfSpread = halfSpread,
          .height = height,
          .cycle = kPairCycle,
          .due = kPairDue,
          .fall = 200.0f,
          .spread = spread,
          .box = {-10, 30, 0, 30},
          .sprite = kPairBall,
          .leftCell = 3,
          .rightCell = 3};
}

// Volleys placed as an arch: the outer members drift apart at 50 and 100 pixels a second (five passes of the
// ladder a move), the middle one falls straight.
using VolleyMembers = std::array<float, kMostVolleyMembers>;
inline constexpr VolleyMembers kArchDrift = {-20, -10, 0, 10, 20};
// The usual beats of the volleys and rings: one every 10, 30 or 80 calls.
inline constexpr DueTicks kEvery10 = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
inline constexpr DueTicks kEvery30 = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
inline constexpr DueTicks kVolleyEvery80 = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800};
// The volleys that show a cell of VAL402 per member, added on, and hit in a 20-pixel box.
inline constexpr Sprite kMemberCells = {&gImgVal402A, 40, 40, 1, SpriteBlit::Additive};
inline constexpr ShipBox kMemberCellBox = {0, 20, 0, 20};

struct ArchVolley {
  float muzzleX;
  VolleyMembers archY;
  int32_t period;  // emitter calls
  DueTicks due;
  float fall;
  ShipBox box;
  Sprite sprite;
  VolleyCells cells = VolleyCells::Sprite;
  float slide = 0.0f;  // pixels a second sideways as it falls: added to x (subtracted with Sense::Minus)
  Sense slides = Sense::Plus;
};

constexpr VolleyShotRow ArchVolleyRow(std::span<BulletSlot32> records, Shooter shooter, const ArchVolley& v) {
  return {.records = records,
          .members = 5,
          .shooter = shooter,
          .placement = VolleyPlacement::Arch,
          .muzzleX = v.muzzleX,
          .memberX = {},
          .archY = v.archY,
          .cycle = {v.period, 0, Wrap::BeforeTest},
          .due = v.due,
          .drift = kArchDrift,
          .fall = v.fall,
          .slide = v.slide,
          .slides = v.slides,
          .box = v.box,
          .sprite = v.sprite,
          .cells = v.cells};
}

// Volleys placed already in the arch's shape: the five members start 22 pixels apart about their centre, from
// 50 to 80 below the boss, fall at 180 pixels a second, ten volleys in 150 calls, and only the outermost members
// drift apart, by `outerDrift` each pass (five passes a move).
constexpr VolleyShotRow FanPlacedVolleyRow(std::span<BulletSlot32> records, Shooter shooter, float centreX,
                                           float outerDrift) {
  VolleyShotRow row = ArchVolleyRow(records, shooter,
                                    {0, {50, 73, 80, 73, 50}, 150, kEvery10, 180, kGlowBallBox, kGlowBall});
  row.placement = VolleyPlacement::FanPlaced;
  row.memberX = {centreX - 44, centreX - 22, centreX, centreX + 22, centreX + 44};
  row.drift = {-outerDrift, 0, 0, 0, outerDrift};
  return row;
}

// A ring of `size` bullets from one muzzle, its first bullet at 20 pixels right of and below the ship's corner,
// the others a full turn around; the glowing ball, gone once past -20 or the field's far edges.
struct AimedRing {
  Offset muzzle;
  float speed;
  int32_t size;
  TickCycle cycle;
  DueTicks due;
};

template <typename Record>
constexpr AimedFanShotRow AimedRingRow(std::span<Record> records, Shooter shooter, const AimedRing& r) {
  return {.records = records,
          .shooter = shooter,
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

// A spray's size sets its drift ladder (per pass, one pass per record) and its fall speed.
struct SpraySize {
  std::array<float, kMostSprayRecords> drift;
  float fall;
};
inline constexpr SpraySize kSprayOfTwo = {{-15, 15}, 140}, kSprayOfThree = {{-13, 0, 13}, 120},
                           kSprayOfFour = {{-7, 7, -20, 20}, 110};
inline constexpr ShipBox kSprayBox = {14, 30, 24, 30};

// The small bomb that turns through the 16 cells of VAL1.
inline constexpr Sprite kAnimatedBomb = {&gImgVal1, 16, 16, 16, SpriteBlit::Keyed};

constexpr SprayShotRow SprayRow(std::span<BulletSlot32> records, Shooter shooter, Offset muzzle, const SpraySize& size,
                                const Sprite& sprite) {
  return {records, shooter, muzzle, size.drift, size.fall, kSprayBox, sprite};
}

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

// A boss's sprays, one row per place in order, each with its own pool: all drawn alike from one shooter.
template <std::size_t N>
constexpr std::array<SprayShotRow, N> SprayRows(const std::array<SprayPlace, N>& places, float middleX,
                                                const std::array<std::span<BulletSlot32>, N>& pools, Shooter shooter,
                                                const Sprite& sprite) {
  std::array<SprayShotRow, N> rows{};
  for (std::size_t i = 0; i < N; ++i) {
    rows[i] = SprayRow(pools[i], shooter, {middleX + places[i].fromMiddle, places[i].y}, places[i].size, sprite);
  }
  return rows;
}
