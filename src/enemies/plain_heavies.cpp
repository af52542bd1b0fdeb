// The plain heavies as rows of the kind template (a pool of one record), and the bullet groups of Szak51 and
// Szak52C as rows of their families. No stage spawns Szak50A; the player's weapons still test its record.
#include "enemies/plain_heavies.h"

#include "enemies/entry_points.h"
#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/pair_shot.h"
#include "enemies/fast_pairs.h"
#include "enemies/heavy_template.h"
#include "enemies/kind_calls.h"
#include "game/picture_catalogue.h"

namespace {

// In from above at a random x, sinking at 60 + r 60; vx is drawn too, and never read.
constexpr KindSpawn Sinks(int32_t xRange, int32_t height) {
  return {
      .x = Random(180, xRange), .y = Fixed(-height), .vx = Random(47, 50), .vy = Random(60, 60), .clearsSpare = true};
}
// Gone below the field, or left of x 100.
constexpr KindMove kSinking = {.drift = Drift::None,
                               .steer = 0.0f,
                               .kill = {100.0f, kNoBound, -kNoBound, 600.0f},
                               .parkX = kParkX,
                               .parkY = kParkY};

constexpr auto kStandardRing = Ring();
constexpr auto kBigRing = Ring({.allBig = true});

constexpr EnemyKindRow Heavy(Kind kind, std::span<EnemySlot<LoopSpareExplosion>> record, KindSpawn spawn,
                             const int32_t* picture, int32_t w, int32_t h, std::span<const ExplosionPiece> ring) {
  return {.kind = kind,
          .slots = record,
          .spawn = spawn,
          .move = kSinking,
          .sprite = {picture, {0, 0, w, h}, SpriteForm::Keyed, 0},
          .spriteNeedsAlive = false,
          .explosion = {.pieces = ring, .cells = kRingCells, .wreck = Wreck::KeepsMoving, .oneSet = true},
          .explosionNeedsAlive = false};
}

constexpr EnemyKindRow kHeavies[] = {
    Heavy(Kind::Szak50A, std::span(&gSzak50A, 1), Sinks(300, 120), &gImgSzak50, 140, 120, kStandardRing),
    Heavy(Kind::Szak51, std::span(&gSzak51, 1), Sinks(200, 220), &gImgSzak51, 240, 220, kBigRing),
    Heavy(Kind::Szak52C, std::span(&gSzak52C, 1), Sinks(240, 160), &gImgSzak52, 200, 160, kStandardRing),
};

// ---- Timed fans and rings: the wave counter of every record counts the emitter's calls in a cycle, and at
// each due count a wave of consecutive records leaves the muzzle about the line to the ship.
struct FanForm {
  float aim;
  FanShape shape;
  int32_t steps, lead;
  float edge;
  ShipBox box;
  FanDraw draw;
  Sprite sprite;
};
// Szak51's big fans: 12 degrees apart from 24 before the aim line, aimed 15 into the ship, turned with their
// heading; its small animated bullets and Szak52C's: aimed 20 into the ship.
constexpr FanForm BigFan(const int32_t* picture) {
  return {
      15, FanShape::Fan, 30, 2, -30, {0, 30, 10, 30}, FanDraw::TurnedLive, {picture, 30, 30, 1, SpriteBlit::Additive}};
}
constexpr Sprite kSmallBullet = {&gImgVal3, 16, 16, 16, SpriteBlit::Additive};
constexpr FanForm kSmallFan = {20, FanShape::Fan, 30, 2, -16, {14, 30, 24, 30}, FanDraw::Sprite, kSmallBullet};
constexpr FanForm kRingOf12 = {20, FanShape::Ring, 12, 0, -16, {14, 30, 24, 30}, FanDraw::Sprite, kSmallBullet};

constexpr AimedFanShotRow Fan(FanRecords records, Shooter owner, Offset muzzle, float speed, const FanForm& form,
                              int32_t waveSize, int32_t period, DueTicks due) {
  return {records,    owner,
          0,          muzzle,
          speed,      form.aim,
          form.shape, form.steps,
          form.lead,  FanSum::StepsThenLead,
          waveSize,   {period, 0, Wrap::BeforeTest},
          due,        form.edge,
          form.box,   form.draw,
          form.sprite};
}
// B and C count to 101: the wave due at 100 comes in every cycle.
constexpr DueTicks kEvery20 = {20, 40, 60, 80, 100};
constexpr DueTicks kEvery60 = {60, 120, 180, 240, 300};

// clang-format off
constexpr AimedFanShotRow kFans[] = {
    Fan(std::span(gSzak51ShotA), RecordOf<gSzak51>(), {105, 130}, 220, BigFan(&gImgVall302), 5, 260,
        {40, 80, 120, 160, 200}),
    Fan(std::span(gSzak51ShotB), RecordOf<gSzak51>(), {25, 130}, 220, BigFan(&gImgVall301), 3, 101, kEvery20),
    Fan(std::span(gSzak51ShotC), RecordOf<gSzak51>(), {185, 130}, 220, BigFan(&gImgVall301), 3, 101, kEvery20),
    Fan(std::span(gSzak51ShotF), RecordOf<gSzak51>(), {112, 70}, 150, kSmallFan, 5, 370, kEvery60),
    Fan(std::span(gSzak51ShotG), RecordOf<gSzak51>(), {2, 70}, 160, kSmallFan, 5, 370, kEvery60),
    Fan(std::span(gSzak51ShotH), RecordOf<gSzak51>(), {222, 70}, 160, kSmallFan, 5, 370, kEvery60),
    Fan(std::span(gSzak52CShotC), RecordOf<gSzak52C>(), {92, 70}, 130, kSmallFan, 5, 430,
        {70, 140, 210, 280, 350}),
    Fan(std::span(gSzak52CShotD), RecordOf<gSzak52C>(), {92, 32}, 150, kRingOf12, 12, 660,
        {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}),
};
// clang-format on

// ---- Twin drops: the fast pairs (enemies/fast_pairs.h), 40 either side of the middle.
constexpr PairShotRow kPairs[] = {
    StraightFastPairRow({.records = gSzak51ShotD, .shooter = RecordOf<gSzak51>(), .centreX = 100, .halfSpread = 40}),
    OpeningFastPairRow({.records = gSzak51ShotE, .shooter = RecordOf<gSzak51>(), .centreX = 100, .halfSpread = 40}),
    StraightFastPairRow({.records = gSzak52CShotA, .shooter = RecordOf<gSzak52C>(), .centreX = 80, .halfSpread = 40}),
    OpeningFastPairRow({.records = gSzak52CShotB, .shooter = RecordOf<gSzak52C>(), .centreX = 80, .halfSpread = 40}),
};

}  // namespace

const EnemyKindRow* PlainHeavyRow(Kind kind) { return FindKindRow(kHeavies, kind); }

ZANTOREX_KIND_ENTRIES(kHeavies[RowOfKind(kHeavies, Kind::Szak50A)], SpawnSzak50A, MoveSzak50A, DrawSzak50A)
ZANTOREX_KIND_ENTRIES(kHeavies[RowOfKind(kHeavies, Kind::Szak51)], SpawnSzak51, MoveSzak51, DrawSzak51)
ZANTOREX_KIND_ENTRIES(kHeavies[RowOfKind(kHeavies, Kind::Szak52C)], SpawnSzak52C, MoveSzak52C, DrawSzak52C)

ZANTOREX_TIMED_ENTRIES(kFans, gSzak51ShotA, FireSzak51ShotA, LaunchSzak51ShotA, MoveSzak51ShotA, DrawSzak51ShotA)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak51ShotB, FireSzak51ShotB, LaunchSzak51ShotB, MoveSzak51ShotB, DrawSzak51ShotB)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak51ShotC, FireSzak51ShotC, LaunchSzak51ShotC, MoveSzak51ShotC, DrawSzak51ShotC)
ZANTOREX_TIMED_ENTRIES(kPairs, gSzak51ShotD, FireSzak51ShotD, LaunchSzak51ShotD, MoveSzak51ShotD, DrawSzak51ShotD)
ZANTOREX_TIMED_ENTRIES(kPairs, gSzak51ShotE, FireSzak51ShotE, LaunchSzak51ShotE, MoveSzak51ShotE, DrawSzak51ShotE)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak51ShotF, FireSzak51ShotF, LaunchSzak51ShotF, MoveSzak51ShotF, DrawSzak51ShotF)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak51ShotG, FireSzak51ShotG, LaunchSzak51ShotG, MoveSzak51ShotG, DrawSzak51ShotG)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak51ShotH, FireSzak51ShotH, LaunchSzak51ShotH, MoveSzak51ShotH, DrawSzak51ShotH)
ZANTOREX_TIMED_ENTRIES(kPairs, gSzak52CShotA, FireSzak52CShotA, LaunchSzak52CShotA, MoveSzak52CShotA, DrawSzak52CShotA)
ZANTOREX_TIMED_ENTRIES(kPairs, gSzak52CShotB, FireSzak52CShotB, LaunchSzak52CShotB, MoveSzak52CShotB, DrawSzak52CShotB)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak52CShotC, FireSzak52CShotC, LaunchSzak52CShotC, MoveSzak52CShotC, DrawSzak52CShotC)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak52CShotD, FireSzak52CShotD, LaunchSzak52CShotD, MoveSzak52CShotD, DrawSzak52CShotD)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak51Groups[] = {
    {FireSzak51ShotA, MoveSzak51ShotA, DrawSzak51ShotA}, {FireSzak51ShotB, MoveSzak51ShotB, DrawSzak51ShotB},
    {FireSzak51ShotC, MoveSzak51ShotC, DrawSzak51ShotC}, {FireSzak51ShotD, MoveSzak51ShotD, DrawSzak51ShotD},
    {FireSzak51ShotE, MoveSzak51ShotE, DrawSzak51ShotE}, {FireSzak51ShotF, MoveSzak51ShotF, DrawSzak51ShotF},
    {FireSzak51ShotG, MoveSzak51ShotG, DrawSzak51ShotG}, {FireSzak51ShotH, MoveSzak51ShotH, DrawSzak51ShotH}};
constexpr GroupCalls kSzak52CGroups[] = {{FireSzak52CShotA, MoveSzak52CShotA, DrawSzak52CShotA},
                                         {FireSzak52CShotB, MoveSzak52CShotB, DrawSzak52CShotB},
                                         {FireSzak52CShotC, MoveSzak52CShotC, DrawSzak52CShotC},
                                         {FireSzak52CShotD, MoveSzak52CShotD, DrawSzak52CShotD}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak50A, MoveSzak50A, DrawSzak50A, {}},
    {Kind::Szak51, MoveSzak51, DrawSzak51, kSzak51Groups},
    {Kind::Szak52C, MoveSzak52C, DrawSzak52C, kSzak52CGroups},
};
}  // namespace

const KindCalls* PlainHeavyCalls(Kind kind) { return FindKindRow(kCalls, kind); }
