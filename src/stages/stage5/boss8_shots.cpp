// Boss8's pairs, drops, rings, volleys and sprays as rows of their families, from the boss's top-left corner as
// it stands when a record leaves. The second stage moves and draws the pairs, the first ring kind, the volleys
// and the sprays every frame without firing them, so there they only handle parked records.
#include "stages/stage5/boss8_shots.h"

#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss8_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/boss_shot_rows.h"

namespace {

constexpr Shooter kBoss8 = RecordOf<gBoss8>();

// Pairs from the middle of the 460-pixel picture (+210), 194 and 294 pixels apart.
constexpr PairShotRow kPairs[] = {
    PairRow(gBoss8Shot19, kBoss8, 210, 97, 200),
    PairRow(gBoss8Shot20, kBoss8, 210, 147, 180),
};

// --- Drops: one every ten calls in single file, the straight pair under the wings, the slanting pair from the
// hull's shoulders, 304 pixels apart, crossing under its middle.
constexpr float kDropSpeed = 150.0f;
constexpr ShipBox kTallAlarmBox = {-50, 30, -80, 30}, kWideAlarmBox = {-90, 30, -80, 30};
constexpr Sprite Alarm(const int32_t* picture, int32_t width) { return {picture, width, 120, 1, SpriteBlit::Additive}; }

// clang-format off
constexpr DropShotRow kDrops[] = {
    // records                            shooter muzzle     fall        sideways    box             hits  sprite
    {std::span<BulletSlot32>(gBoss8Shot21), kBoss8, {20, 110},  kDropSpeed, 0.0f,       kTallAlarmBox, true, Alarm(&gImgValarm31, 80)},
    {std::span<BulletSlot32>(gBoss8Shot22), kBoss8, {360, 110}, kDropSpeed, 0.0f,       kTallAlarmBox, true, Alarm(&gImgValarm32, 80)},
    {std::span<BulletSlot32>(gBoss8Shot23), kBoss8, {38, 30},   kDropSpeed, kDropSpeed, kWideAlarmBox, true, Alarm(&gImgValarm33, 120)},
    {std::span<BulletSlot32>(gBoss8Shot24), kBoss8, {342, 30},  kDropSpeed, -kDropSpeed, kWideAlarmBox, true, Alarm(&gImgValarm34, 120)},
};
// clang-format on

// --- Rings: ten a cycle from the middle of the hull, the count compared before it starts again. The rings of 20
// fly at 140, those of 30 at 120 (Boss8Shot41, from higher up, at 100). Boss8Shot27 sends all ten in the first
// 100 calls of a cycle of 1000, Boss8Shot28 one every ten calls without a gap.
constexpr Offset kRingMuzzle = {220, 220};
constexpr TickCycle RingCycle(int32_t period) { return {period, 0, Wrap::AfterTest}; }

// clang-format off
constexpr AimedFanShotRow kRings[] = {
    //                                                       muzzle        speed   size cycle             due
    AimedRingRow(std::span<FanBulletSlot56>(gBoss8Shot25), kBoss8, {kRingMuzzle, 140.0f, 20, RingCycle(340),  kEvery30}),
    AimedRingRow(std::span<FanBulletSlot56>(gBoss8Shot26), kBoss8, {kRingMuzzle, 120.0f, 30, RingCycle(340),  kEvery30}),
    AimedRingRow(std::span<FanBulletSlot56>(gBoss8Shot27), kBoss8, {kRingMuzzle, 140.0f, 20, RingCycle(1000), kEvery10}),
    AimedRingRow(std::span<FanBulletSlot56>(gBoss8Shot28), kBoss8, {kRingMuzzle, 120.0f, 30, RingCycle(100),  kEvery10}),
    AimedRingRow(std::span<FanBulletSlot56>(gBoss8Shot41), kBoss8, {{220, 180},  100.0f, 30, RingCycle(340),  kEvery30}),
};
// clang-format on

// Volleys from the middle (+220 centres the 20-pixel ball) and in pairs mirrored about it; the two lowest show a
// still ball.
constexpr VolleyMembers kMiddleArch = {90, 113, 120, 113, 90}, kLowArch = {170, 193, 200, 193, 170};
constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //                                   muzzle arch y                     cycle due       fall
    ArchVolleyRow(gBoss8Shot29, kBoss8, {220, {110, 133, 140, 133, 110}, 360, kEvery30, 230, kGlowBallBox, kGlowBall}),
    ArchVolleyRow(gBoss8Shot30, kBoss8, {170, kMiddleArch,               350, kEvery30, 90,  kGlowBallBox, kGlowBall}),
    ArchVolleyRow(gBoss8Shot31, kBoss8, {270, kMiddleArch,               350, kEvery30, 90,  kGlowBallBox, kGlowBall}),
    ArchVolleyRow(gBoss8Shot32, kBoss8, {140, kLowArch,                  900, kVolleyEvery80, 120, kGlowBallBox, kStillBall}),
    ArchVolleyRow(gBoss8Shot33, kBoss8, {300, kLowArch,                  900, kVolleyEvery80, 120, kGlowBallBox, kStillBall}),
};
// clang-format on

// Sprays from the middle (+222 centres the 16-pixel bomb), seven of the usual nine (not the pair of twos higher
// up), drawn as the still bomb of VAL12. Nothing spawns them.
constexpr Sprite kStillBomb = {&gImgVal12, 16, 16, 1, SpriteBlit::Keyed};

constexpr std::array<SprayPlace, 7> kSprayPlaces = {kNineSprayPlaces[0], kNineSprayPlaces[3], kNineSprayPlaces[4],
                                                    kNineSprayPlaces[5], kNineSprayPlaces[6], kNineSprayPlaces[7],
                                                    kNineSprayPlaces[8]};
constexpr auto kSprays = SprayRows(
    kSprayPlaces, 222,
    {{gBoss8Shot34, gBoss8Shot35, gBoss8Shot36, gBoss8Shot37, gBoss8Shot38, gBoss8Shot39, gBoss8Shot40}}, kBoss8,
    kStillBomb);

}  // namespace

ZANTOREX_TICKED_BOSS_SHOT(PairShot, Boss8Shot19, kPairs[0])
ZANTOREX_TICKED_BOSS_SHOT(PairShot, Boss8Shot20, kPairs[1])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss8Shot21, kDrops[0])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss8Shot22, kDrops[1])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss8Shot23, kDrops[2])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss8Shot24, kDrops[3])
ZANTOREX_RING_BOSS_SHOT(Launch, Boss8Shot25, kRings[0])
ZANTOREX_RING_BOSS_SHOT(Launch, Boss8Shot26, kRings[1])
ZANTOREX_RING_BOSS_SHOT(Launch, Boss8Shot27, kRings[2])
ZANTOREX_RING_BOSS_SHOT(Launch, Boss8Shot28, kRings[3])
ZANTOREX_RING_BOSS_SHOT(Launch, Boss8Shot41, kRings[4])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss8Shot29, kVolleys[0])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss8Shot30, kVolleys[1])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss8Shot31, kVolleys[2])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss8Shot32, kVolleys[3])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss8Shot33, kVolleys[4])
ZANTOREX_SPRAY_BOSS_SHOT(Boss8Shot34, kSprays[0])
ZANTOREX_SPRAY_BOSS_SHOT(Boss8Shot35, kSprays[1])
ZANTOREX_SPRAY_BOSS_SHOT(Boss8Shot36, kSprays[2])
ZANTOREX_SPRAY_BOSS_SHOT(Boss8Shot37, kSprays[3])
ZANTOREX_SPRAY_BOSS_SHOT(Boss8Shot38, kSprays[4])
ZANTOREX_SPRAY_BOSS_SHOT(Boss8Shot39, kSprays[5])
ZANTOREX_SPRAY_BOSS_SHOT(Boss8Shot40, kSprays[6])
