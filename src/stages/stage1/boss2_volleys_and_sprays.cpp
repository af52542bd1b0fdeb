// Boss2's shot kinds 36 to 41: three volleys laid as a downward arch under the boss that fall and open into a
// fan, and three sprays of small bombs dropped from one muzzle that spread as they fall. The first stage fires
// only 36; it moves and draws 39 to 41 all the same, and never touches 37 and 38.
#include "enemies/families/spray_shot.h"
#include "enemies/families/volley_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss2_shots.h"
#include "stages/stage1/boss2_shots.h"

namespace {

constexpr Shooter kBoss2 = RecordOf<gBoss2>();
constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};

// 36: five arches of seven under the centre, one every 25 calls of a 140-call cycle, each member with its own
// cell. 37 and 38: ten arches of five under the left and the right of the body, one every 30 calls of 340.
constexpr std::array<float, kMostVolleyMembers> kWideArch = {154.0f, 183.0f, 194.0f, 200.0f, 194.0f, 183.0f, 154.0f};
constexpr std::array<float, kMostVolleyMembers> kNarrowArch = {90.0f, 113.0f, 120.0f, 113.0f, 90.0f};
constexpr DueTicks kNarrowDue = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr std::array<float, kMostVolleyMembers> kNarrowDrift = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    {std::span<BulletSlot32>(gBoss2Shot36), 7, kBoss2, VolleyPlacement::Arch, 200.0f, {}, kWideArch,
     {140, 0, Wrap::BeforeTest}, {25, 50, 75, 100, 125}, {-30.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f, 30.0f},
     200.0f, 0.0f, Sense::Plus, {-10.0f, 30.0f, 0.0f, 30.0f}, {&gImgVal404, 40, 40, 1, SpriteBlit::Additive},
     VolleyCells::ByMember},
    {std::span<BulletSlot32>(gBoss2Shot37), 5, kBoss2, VolleyPlacement::Arch, 150.0f, {}, kNarrowArch,
     {340, 0, Wrap::BeforeTest}, kNarrowDue, kNarrowDrift,
     130.0f, 0.0f, Sense::Plus, {10.0f, 30.0f, 20.0f, 30.0f}, kStillBall, VolleyCells::Sprite},
    {std::span<BulletSlot32>(gBoss2Shot38), 5, kBoss2, VolleyPlacement::Arch, 270.0f, {}, kNarrowArch,
     {340, 0, Wrap::BeforeTest}, kNarrowDue, kNarrowDrift,
     130.0f, 0.0f, Sense::Plus, {10.0f, 30.0f, 20.0f, 30.0f}, kStillBall, VolleyCells::Sprite},
};

// Two to four bombs from one muzzle under the centre, each drifting at its own rate per pass, the larger
// sprays falling faster.
constexpr Sprite kBomb = {&gImgVal12, 16, 16, 1, SpriteBlit::Keyed};
constexpr ShipBox kBombBox = {14.0f, 30.0f, 24.0f, 30.0f};

constexpr SprayShotRow kSprays[] = {
    // records                           shooter muzzle            drift per pass                  fall
    {std::span<BulletSlot32>(gBoss2Shot39), kBoss2, {212.0f, 200.0f}, {-30.0f, 30.0f},               190.0f,
     kBombBox, kBomb},
    {std::span<BulletSlot32>(gBoss2Shot40), kBoss2, {212.0f, 200.0f}, {-23.0f, 0.0f, 23.0f},         220.0f,
     kBombBox, kBomb},
    {std::span<BulletSlot32>(gBoss2Shot41), kBoss2, {212.0f, 200.0f}, {-7.0f, 7.0f, -20.0f, 20.0f}, 260.0f,
     kBombBox, kBomb},
};
// clang-format on

}  // namespace

ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot36, VolleyShot, kVolleys[0])
// 37 and 38 launch inside their emitters: they have no launch of their own.
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot37, VolleyShot, kVolleys[1])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot38, VolleyShot, kVolleys[2])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot39, SprayShot, kSprays[0])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot40, SprayShot, kSprays[1])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot41, SprayShot, kSprays[2])
