// Boss4's twelve shot kinds: two rings of twelve about the line to the ship that no stage fires, five volleys of
// arches of five that open into fans as they fall (the outer four also drifting sideways as a whole, in pairs
// that mirror each other), and five sprays of small bombs from muzzles under the hull.
#include "stages/stage1/boss4_shots.h"

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/spray_shot.h"
#include "enemies/families/volley_shot.h"
#include "enemies/pool_shape.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss4_shots.h"

namespace {

constexpr Shooter kBoss4 = RecordOf<gBoss4>();
constexpr ShipBox kSmallBox = {10.0f, 30.0f, 20.0f, 30.0f};

// Six rings of twelve a cycle of 140 calls, from under both ends of the hull.
constexpr AimedFanShotRow Ring(std::span<FanBulletSlot56> records, float muzzleX) {
  return {.records = records,
          .shooter = kBoss4,
          .shooterSlot = 0,
          .muzzle = {muzzleX, 130.0f},
          .speed = 140.0f,
          .aim = 20.0f,
          .shape = FanShape::Ring,
          .steps = 12,
          .lead = 0,
          .sum = FanSum::StepsThenLead,
          .waveSize = 12,
          .cycle = {140, 0, Wrap::BeforeTest},
          .due = {20, 40, 60, 80, 100, 120},
          .edge = -20.0f,
          .box = kSmallBox,
          .draw = FanDraw::Sprite,
          .sprite = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive}};
}

constexpr AimedFanShotRow kRings[] = {Ring(gBoss4Shot01, 110.0f), Ring(gBoss4Shot02, 310.0f)};

// Ten arches of five a cycle; the launch puts the whole arch back under the muzzle. The outer members drift
// apart, one pass per member; the drifting kinds also slide sideways as a whole.
using Members = std::array<float, kMostVolleyMembers>;
constexpr Members kLowArch = {170.0f, 193.0f, 200.0f, 193.0f, 170.0f};
constexpr Members kMiddleArch = {90.0f, 113.0f, 120.0f, 113.0f, 90.0f};
constexpr Members kHighArch = {50.0f, 73.0f, 80.0f, 73.0f, 50.0f};
constexpr Members kNarrowOpening = {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f};
constexpr Members kWideOpening = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
constexpr DueTicks kEvenDue = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
// Three quick volleys, a pause, three more, a pause, four more.
constexpr DueTicks kBurstDue = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};

constexpr VolleyShotRow Volley(std::span<BulletSlot32> records, float muzzleX, const Members& arch, int32_t period,
                               const DueTicks& due, const Members& opening, float fall, float slide, Sense slides) {
  return {.records = records,
          .members = 5,
          .shooter = kBoss4,
          .placement = VolleyPlacement::Arch,
          .muzzleX = muzzleX,
          .memberX = {},
          .archY = arch,
          .cycle = {period, 0, Wrap::BeforeTest},
          .due = due,
          .drift = opening,
          .fall = fall,
          .slide = slide,
          .slides = slides,
          .box = kSmallBox,
          .sprite = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive},
          .cells = VolleyCells::Sprite};
}

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //     records       muzzle  arch         period due        opening         fall    slide  sense
    Volley(gBoss4Shot03, 210.0f, kLowArch,    340,   kEvenDue,  kNarrowOpening, 176.0f, 0.0f,  Sense::Plus),
    Volley(gBoss4Shot04, 150.0f, kMiddleArch, 170,   kBurstDue, kWideOpening,   100.0f, 90.0f, Sense::Plus),
    Volley(gBoss4Shot05, 270.0f, kMiddleArch, 170,   kBurstDue, kWideOpening,   100.0f, 90.0f, Sense::Minus),
    Volley(gBoss4Shot06, 90.0f,  kHighArch,   370,   kEvenDue,  kWideOpening,   180.0f, 45.0f, Sense::Plus),
    Volley(gBoss4Shot07, 330.0f, kHighArch,   370,   kEvenDue,  kWideOpening,   180.0f, 45.0f, Sense::Minus),
};

// Two to four bombs from one muzzle, each drifting at its own rate per pass: two under the middle of the hull,
// one either side a little higher, one under the centre.
constexpr ShipBox kBombBox = {14.0f, 30.0f, 24.0f, 30.0f};
constexpr Sprite kBomb = {&gImgVal12, 16, 16, 1, SpriteBlit::Keyed};

constexpr SprayShotRow kSprays[] = {
    // records                           shooter muzzle            drift per pass                   fall
    {std::span<BulletSlot32>(gBoss4Shot08), kBoss4, {212.0f, 200.0f}, {-20.0f, 20.0f},                140.0f,
     kBombBox, kBomb},
    {std::span<BulletSlot32>(gBoss4Shot09), kBoss4, {212.0f, 200.0f}, {-33.0f, 0.0f, 33.0f},          220.0f,
     kBombBox, kBomb},
    {std::span<BulletSlot32>(gBoss4Shot10), kBoss4, {182.0f, 150.0f}, {-23.0f, 0.0f, 23.0f},          220.0f,
     kBombBox, kBomb},
    {std::span<BulletSlot32>(gBoss4Shot11), kBoss4, {282.0f, 150.0f}, {-23.0f, 0.0f, 23.0f},          220.0f,
     kBombBox, kBomb},
    {std::span<BulletSlot32>(gBoss4Shot12), kBoss4, {232.0f, 200.0f}, {-17.0f, 17.0f, -30.0f, 30.0f}, 210.0f,
     kBombBox, kBomb},
};
// clang-format on
static_assert(FitsShooter(PoolOf(gBoss4Shot01), kBoss4) && FitsShooter(PoolOf(gBoss4Shot03), kBoss4));

}  // namespace

// The rings' launch takes the bullet alone: its place in the whole pool is its place in the ring.
#define ZANTOREX_BOSS4_RING(n, row) \
  ZANTOREX_FAMILY_ENTRY_POINTS(Boss4Shot##n, AimedFanShot, kRings[row]) \
  void LaunchBoss4Shot##n(int i) { LaunchAimedFanShot(kRings[row], i, i - i % kRings[row].waveSize); }
ZANTOREX_BOSS4_RING(01, 0)
ZANTOREX_BOSS4_RING(02, 1)
#undef ZANTOREX_BOSS4_RING
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss4Shot03, VolleyShot, kVolleys[0])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss4Shot04, VolleyShot, kVolleys[1])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss4Shot05, VolleyShot, kVolleys[2])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss4Shot06, VolleyShot, kVolleys[3])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss4Shot07, VolleyShot, kVolleys[4])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss4Shot08, SprayShot, kSprays[0])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss4Shot09, SprayShot, kSprays[1])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss4Shot10, SprayShot, kSprays[2])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss4Shot11, SprayShot, kSprays[3])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss4Shot12, SprayShot, kSprays[4])
