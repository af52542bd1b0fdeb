#include "player/homing_missiles.h"

#include <array>
#include <cmath>
#include <span>
#include <variant>

#include "engine/draw/blit.h"
#include "engine/system.h"
#include "game/aim.h"
#include "game/bosses.h"
#include "game/homing.h"
#include "game/options.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/pools/formations.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "game/score.h"
#include "game/table_order.h"
#include "game/whole_pixels.h"
#include "player/bomb_burst.h"
#include "player/missile_lightning.h"
#include "player/ship.h"
#include "player/target_records.h"

namespace {

// How a launch sets the missile up: its speed, whether its launch timer restarts, whether it keeps the offset
// to its target (which the lightning draw bends along).
enum class Launch : uint8_t { EnemyA, EnemyB, BossA, BossB, BossPlain };
// How it flies: straight at its marker, or first kicked aside while its launch timer runs.
enum class Homing : uint8_t { Direct, BossKick, EnemyKick };
// When a draw part shows.
enum class Shown : uint8_t { Never, InSpeedMode1, InSpeedMode2, Always };

constexpr int kMostKicked = 3;
constexpr int8_t kL = -1, kR = 1;  // kick directions

// The sets, in the order of the table below.
// clang-format off
enum SetId {
  kSzak3, kSzak4, kSzak21A, kSzak22A, kSzak40A, kSzak41A, kSzak40B, kSzak41B,
  kBoss2A, kBoss2B, kBoss4A, kBoss4B, kBoss8A, kBoss8B, kBoss5A, kBoss5B,
  kBoss6A, kBoss6B, kBoss7A, kBoss7B, kBoss3A, kBoss3B, kBoss9A, kBoss9B,
  kSetCount
};
// clang-format on

struct MissileSet {
  SetId set;
  std::span<HomingSlot> missiles;
  std::span<LockMarker> markers;
  std::variant<Kind, Boss> target;
  Launch launch;
  float launchDx;       // right of the ship's corner + 20 (the boss sets spread their two sets apart)
  float launchDy;       // below the ship's corner
  int32_t screenRight;  // a marker is on screen left of this x; a missile beyond it leaves the field
  Homing homing;
  std::array<int8_t, kMostKicked> kick;  // per missile for the enemy kick; the boss kick uses the first
  int32_t hitTop;                        // the hit box's top, below the marker's corner
  float energyPerHit;                    // per second of frame time, taken once from the boss on a hit
  Shown sprite, lightning;
};

using enum Launch;
using enum Homing;
using enum Shown;
constexpr std::array<int8_t, 3> kKickLeft{kL, kL, kL}, kKickRight{kR, kR, kR}, kNoKick{};

// clang-format off
constexpr MissileSet kMissileSets[] = {
    // set    missiles               markers       target         launch     dx   dy  right homing     kick         top energy sprite        lightning
    {kSzak3,   gHomingMissilesSzak3,   gSzak3Lock,   Kind::Szak3,   EnemyA,    0,   10, 540, EnemyKick, {kL, kL, kR}, 20, 0,    InSpeedMode1, InSpeedMode2},
    {kSzak4,   gHomingMissilesSzak4,   gSzak4Lock,   Kind::Szak4,   EnemyA,    0,   10, 540, EnemyKick, {kR, kR, kL}, 20, 0,    InSpeedMode1, InSpeedMode2},
    {kSzak21A, gHomingMissilesSzak21A, gSzak21ALock, Kind::Szak21A, EnemyA,    0,   10, 540, EnemyKick, kKickLeft,    20, 0,    InSpeedMode1, InSpeedMode2},
    {kSzak22A, gHomingMissilesSzak22A, gSzak22ALock, Kind::Szak22A, EnemyA,    0,   10, 540, EnemyKick, kKickRight,   20, 0,    InSpeedMode1, InSpeedMode2},
    {kSzak40A, gHomingMissilesSzak40A, gSzak40ALock, Kind::Szak40A, EnemyB,    0,   10, 540, Direct,    kNoKick,      20, 0,    InSpeedMode1, InSpeedMode2},
    {kSzak41A, gHomingMissilesSzak41A, gSzak41ALock, Kind::Szak41A, EnemyB,    0,   9,  541, Direct,    kNoKick,      21, 0,    InSpeedMode1, InSpeedMode2},
    {kSzak40B, gHomingMissilesSzak40B, gSzak40BLock, Kind::Szak40B, EnemyB,    0,   9,  542, Direct,    kNoKick,      22, 0,    InSpeedMode1, InSpeedMode2},
    {kSzak41B, gHomingMissilesSzak41B, gSzak41BLock, Kind::Szak41B, EnemyB,    0,   8,  543, Direct,    kNoKick,      23, 0,    InSpeedMode1, InSpeedMode2},
    {kBoss2A,  gHomingMissilesBoss2A,  gBoss2LockA,  Boss::Boss2,   BossA,     -5,  10, 540, BossKick,  kKickLeft,    20, 100,  InSpeedMode1, InSpeedMode1},
    {kBoss2B,  gHomingMissilesBoss2B,  gBoss2LockB,  Boss::Boss2,   BossB,     5,   10, 540, BossKick,  kKickRight,   20, 100,  InSpeedMode1, Never},
    {kBoss4A,  gHomingMissilesBoss4A,  gBoss4LockA,  Boss::Boss4,   BossA,     -40, 10, 540, BossKick,  kKickLeft,    20, 150,  InSpeedMode1, InSpeedMode1},
    {kBoss4B,  gHomingMissilesBoss4B,  gBoss4LockB,  Boss::Boss4,   BossB,     40,  10, 540, BossKick,  kKickRight,   20, 150,  InSpeedMode1, Never},
    {kBoss8A,  gHomingMissilesBoss8A,  gBoss8LockA,  Boss::Boss8,   BossPlain, -40, 10, 540, Direct,    kNoKick,      20, 150,  InSpeedMode1, InSpeedMode2},
    {kBoss8B,  gHomingMissilesBoss8B,  gBoss8LockB,  Boss::Boss8,   BossPlain, 40,  10, 540, Direct,    kNoKick,      20, 150,  InSpeedMode1, Never},
    {kBoss5A,  gHomingMissilesBoss5A,  gBoss5LockA,  Boss::Boss5,   BossA,     -40, 10, 540, BossKick,  kKickLeft,    20, 150,  InSpeedMode2, InSpeedMode1},
    {kBoss5B,  gHomingMissilesBoss5B,  gBoss5LockB,  Boss::Boss5,   BossB,     40,  10, 540, BossKick,  kKickRight,   20, 150,  InSpeedMode2, Never},
    {kBoss6A,  gHomingMissilesBoss6A,  gBoss6LockA,  Boss::Boss6,   BossPlain, -40, 10, 540, Direct,    kNoKick,      20, 150,  InSpeedMode1, InSpeedMode2},
    {kBoss6B,  gHomingMissilesBoss6B,  gBoss6LockB,  Boss::Boss6,   BossPlain, 40,  10, 540, Direct,    kNoKick,      20, 150,  InSpeedMode1, Never},
    {kBoss7A,  gHomingMissilesBoss7A,  gBoss7LockA,  Boss::Boss7,   BossPlain, -40, 10, 540, Direct,    kNoKick,      20, 150,  InSpeedMode1, InSpeedMode2},
    {kBoss7B,  gHomingMissilesBoss7B,  gBoss7LockB,  Boss::Boss7,   BossPlain, 40,  10, 540, Direct,    kNoKick,      20, 150,  InSpeedMode1, Never},
    {kBoss3A,  gHomingMissilesBoss3A,  gBoss3LockA,  Boss::Boss3,   BossA,     -40, 10, 540, BossKick,  kKickLeft,    20, 150,  Never,        InSpeedMode1},
    {kBoss3B,  gHomingMissilesBoss3B,  gBoss3LockB,  Boss::Boss3,   BossB,     40,  10, 540, BossKick,  kKickRight,   20, 150,  Never,        Never},
    {kBoss9A,  gHomingMissilesBoss9A,  gBoss9LockA,  Boss::Boss9,   BossPlain, -40, 10, 540, Direct,    kNoKick,      20, 150,  Never,        Always},
    {kBoss9B,  gHomingMissilesBoss9B,  gBoss9LockB,  Boss::Boss9,   BossPlain, 40,  10, 540, Direct,    kNoKick,      20, 150,  Never,        Never},
};
// clang-format on

consteval bool EveryMissileHasItsMarker() {
  for (const MissileSet& set : kMissileSets) {
    if (set.missiles.size() != set.markers.size()) return false;
    if (set.homing == EnemyKick && set.missiles.size() > kMostKicked) return false;
  }
  return true;
}
static_assert(EveryMissileHasItsMarker());
static_assert(RowsInKeyOrder<&MissileSet::set>(kMissileSets, kSetCount));

// Launch speeds, pixels per second.
constexpr float kSpeedEnemyA = 600.0f, kSpeedEnemyAFast = 700.0f, kSpeedEnemyB = 750.0f, kSpeedBoss = 600.0f;
// The missile body is 20 by 60 and leaves from 20 pixels right of the ship's corner; it aims for the middle
// of the sight.
constexpr float kLaunchInset = 20.0f;
constexpr int32_t kAimInset = 20;
constexpr int kBodyW = 20, kBodyH = 60;
// A marker is on screen strictly inside (0, 0)-(screenRight, 480); a missile leaves the field once its corner
// is 20 pixels left of x 100 or above y 0, or beyond screenRight or y 480.
constexpr int32_t kScreenBottom = 480;
constexpr float kFieldLeft = 100.0f, kFieldMargin = 20.0f;
// The hit box, right of and below the marker's corner.
constexpr int32_t kHitLeft = 10, kHitRight = 30, kHitBottom = 30;
// The launch timer runs at 260 a second; the boss kick lasts 60 of it, the enemy kick 30, and then the timer is
// set well past both.
constexpr float kLaunchTimerRate = 260.0f;
constexpr float kBossKickEnd = 60.0f, kEnemyKickEnd = 30.0f, kKickOver = 300.0f;
constexpr float kBossKickDrop = 0.8f;
constexpr float kEnemyKickSide = 2.0f, kEnemyKickDrop = 10.0f;  // divisors of speed x frame time

bool OnScreen(const LockMarker& marker, int32_t screenRight) {
  return marker.y > 0 && marker.y < kScreenBottom && marker.x > 0 && marker.x < screenRight;
}

bool IsShown(Shown shown) {
  switch (shown) {
    case Never: return false;
    case InSpeedMode1: return gSpeedMode == 1;
    case InSpeedMode2: return gSpeedMode == 2;
    case Always: return true;
  }
  return false;
}

void KeepLaunchOffset(HomingSlot& missile, const LockMarker& marker) {
  missile.launchDx = static_cast<float>(int64_t{marker.x} + kAimInset) - missile.x;
  missile.launchDy = static_cast<float>(int64_t{marker.y} + kAimInset) - missile.y;
}

void LaunchMissiles(const MissileSet& set) {
  for (std::size_t i = 0; i < set.missiles.size(); ++i) {
    HomingSlot& missile = set.missiles[i];
    const LockMarker& marker = set.markers[i];
    if (!OnScreen(marker, set.screenRight) || missile.active != 0 || marker.locked == 0) continue;
    missile.active = 1;
    missile.y = gPlayerY + set.launchDy;
    missile.x = gPlayerX + kLaunchInset + set.launchDx;
    // The heading is left as it was until the first homing step.
    switch (set.launch) {
      case EnemyA:
        // In a speed mode other than 1 or 2 the speed and launch timer keep what they held.
        if (gSpeedMode == 1) {
          missile.speed = kSpeedEnemyA;
          missile.phase = 0.0f;
        }
        if (gSpeedMode == 2) {
          missile.speed = kSpeedEnemyAFast;
          missile.phase = 0.0f;
        }
        KeepLaunchOffset(missile, marker);
        break;
      case EnemyB: missile.speed = kSpeedEnemyB; break;
      case BossA:
        missile.speed = kSpeedBoss;
        missile.phase = 0.0f;
        KeepLaunchOffset(missile, marker);
        break;
      case BossB:
        missile.speed = kSpeedBoss;
        missile.phase = 0.0f;
        break;
      case BossPlain: missile.speed = kSpeedBoss; break;
    }
  }
}

void Aim(HomingSlot& missile, const LockMarker& marker) {
  missile.aimDx = static_cast<float>(int64_t{marker.x} + kAimInset) - missile.x;
  missile.aimDy = static_cast<float>(int64_t{marker.y} + kAimInset) - missile.y;
  missile.angle = AimAngle(missile.aimDx, missile.aimDy);
}

void Fly(HomingSlot& missile, float dt) {
  missile.y += std::sin(missile.angle) * missile.speed * dt;
  missile.x += std::cos(missile.angle) * missile.speed * dt;
}

// Pushes aside every missile of the set still in its launch phase, in flight or not: once for each missile
// that homes this frame.
void KickLaunchPhase(const MissileSet& set, float dt) {
  for (std::size_t j = 0; j < set.missiles.size(); ++j) {
    HomingSlot& missile = set.missiles[j];
    if (missile.phase > kEnemyKickEnd) continue;
    const float push = missile.speed * dt;
    missile.x += set.kick[j] * (push / kEnemyKickSide);
    missile.y += push / kEnemyKickDrop;
  }
}

void Home(const MissileSet& set, HomingSlot& missile, const LockMarker& marker, float dt) {
  switch (set.homing) {
    case Direct: Aim(missile, marker); break;
    case BossKick:
      Aim(missile, marker);
      missile.phase += kLaunchTimerRate * dt;
      if (missile.phase <= kBossKickEnd) {
        missile.x += set.kick[0] * missile.speed * dt;
        missile.y += kBossKickDrop * missile.speed * dt;
      }
      if (missile.phase > kBossKickEnd) missile.phase = kKickOver;
      break;
    case EnemyKick:
      missile.phase += kLaunchTimerRate * dt;
      KickLaunchPhase(set, dt);
      if (missile.phase > kEnemyKickEnd) missile.phase = kKickOver;
      Aim(missile, marker);
      break;
  }
  Fly(missile, dt);
}

bool OffField(const HomingSlot& missile, int32_t screenRight) {
  return missile.x + kFieldMargin < kFieldLeft || missile.x > static_cast<float>(screenRight) ||
         missile.y + kFieldMargin < 0.0f || missile.y > static_cast<float>(kScreenBottom);
}

bool InHitBox(const HomingSlot& missile, const LockMarker& marker, int32_t hitTop) {
  const int64_t dx = static_cast<int64_t>(WholePixel(missile.x)) - marker.x;
  const int64_t dy = static_cast<int64_t>(WholePixel(missile.y)) - marker.y;
  return dx >= kHitLeft && dx <= kHitRight && dy >= hitTop && dy <= kHitBottom;
}

void Park(HomingSlot& missile) {
  missile.active = 0;
  missile.x = kParkX;
  missile.y = kParkY;
}

void Strike(const MissileSet& set, int i, float dt) {
  if (const Kind* kind = std::get_if<Kind>(&set.target)) {
    HitKindSlot(*kind, i);
    AddScore(kMissilePoints);
    return;
  }
  const Boss boss = std::get<Boss>(set.target);
  HitBossOf(boss);
  AddScore(kMissilePoints);
  OnBoss(boss, [&](auto& record) { record.hp -= set.energyPerHit * dt; });
}

void HomeMissiles(const MissileSet& set) {
  const float dt = gFrameSeconds;
  for (std::size_t i = 0; i < set.missiles.size(); ++i) {
    HomingSlot& missile = set.missiles[i];
    LockMarker& marker = set.markers[i];
    if (missile.active != 0) {
      // With its marker off screen a missile flies straight on along its last heading.
      if (OnScreen(marker, set.screenRight)) {
        Home(set, missile, marker, dt);
      } else {
        Fly(missile, dt);
      }
    }
    if (OffField(missile, set.screenRight) || gBombBurstActive == 1) Park(missile);
    if (missile.active == 0 || !InHitBox(missile, marker, set.hitTop)) continue;
    Park(missile);
    marker.locked = 0;
    marker.x = kParkShotX;
    marker.y = kParkShotY;
    Strike(set, static_cast<int>(i), dt);
  }
}

void DrawMissiles(const MissileSet& set) {
  const bool sprite = IsShown(set.sprite), lightning = IsShown(set.lightning);
  if (!sprite && !lightning) return;
  for (std::size_t i = 0; i < set.missiles.size(); ++i) {
    const HomingSlot& missile = set.missiles[i];
    if (missile.active == 0) continue;
    if (sprite) zoDraw::BltKeyed(WholePixel(missile.x), WholePixel(missile.y), gImgFlz01_l, 0, 0, kBodyW, kBodyH);
    if (lightning) DrawLightning(missile, set.markers[i]);
  }
}

}  // namespace

int MissilesInFlight() {
  int flying = 0;
  for (const MissileSet& set : kMissileSets) {
    for (const HomingSlot& missile : set.missiles) flying += missile.active != 0 ? 1 : 0;
  }
  return flying;
}

// A set's entry points, each taking an argument it does not read.
#define ZANTOREX_MISSILE_SET_ENTRIES(set, draw, launch, home) \
  void draw(int) { DrawMissiles(set); } \
  void launch(int) { LaunchMissiles(set); } \
  void home(int) { HomeMissiles(set); }

ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kSzak3], DrawMissileOnSzak3, LaunchMissileOnSzak3, HomeMissileOnSzak3)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kSzak4], DrawMissileOnSzak4, LaunchMissileOnSzak4, HomeMissileOnSzak4)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kSzak21A], DrawMissileOnSzak21A, LaunchMissileOnSzak21A, HomeMissileOnSzak21A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kSzak22A], DrawMissileOnSzak22A, LaunchMissileOnSzak22A, HomeMissileOnSzak22A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kSzak40A], DrawMissileOnSzak40A, LaunchMissileOnSzak40A, HomeMissileOnSzak40A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kSzak41A], DrawMissileOnSzak41A, LaunchMissileOnSzak41A, HomeMissileOnSzak41A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kSzak40B], DrawMissileOnSzak40B, LaunchMissileOnSzak40B, HomeMissileOnSzak40B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kSzak41B], DrawMissileOnSzak41B, LaunchMissileOnSzak41B, HomeMissileOnSzak41B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss2A], DrawMissileOnBoss2A, LaunchMissileOnBoss2A, HomeMissileOnBoss2A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss2B], DrawMissileOnBoss2B, LaunchMissileOnBoss2B, HomeMissileOnBoss2B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss4A], DrawMissileOnBoss4A, LaunchMissileOnBoss4A, HomeMissileOnBoss4A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss4B], DrawMissileOnBoss4B, LaunchMissileOnBoss4B, HomeMissileOnBoss4B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss8A], DrawMissileOnBoss8A, LaunchMissileOnBoss8A, HomeMissileOnBoss8A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss8B], DrawMissileOnBoss8B, LaunchMissileOnBoss8B, HomeMissileOnBoss8B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss5A], DrawMissileOnBoss5A, LaunchMissileOnBoss5A, HomeMissileOnBoss5A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss5B], DrawMissileOnBoss5B, LaunchMissileOnBoss5B, HomeMissileOnBoss5B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss6A], DrawMissileOnBoss6A, LaunchMissileOnBoss6A, HomeMissileOnBoss6A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss6B], DrawMissileOnBoss6B, LaunchMissileOnBoss6B, HomeMissileOnBoss6B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss7A], DrawMissileOnBoss7A, LaunchMissileOnBoss7A, HomeMissileOnBoss7A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss7B], DrawMissileOnBoss7B, LaunchMissileOnBoss7B, HomeMissileOnBoss7B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss3A], DrawMissileOnBoss3A, LaunchMissileOnBoss3A, HomeMissileOnBoss3A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss3B], DrawMissileOnBoss3B, LaunchMissileOnBoss3B, HomeMissileOnBoss3B)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss9A], DrawMissileOnBoss9A, LaunchMissileOnBoss9A, HomeMissileOnBoss9A)
ZANTOREX_MISSILE_SET_ENTRIES(kMissileSets[kBoss9B], DrawMissileOnBoss9B, LaunchMissileOnBoss9B, HomeMissileOnBoss9B)
#undef ZANTOREX_MISSILE_SET_ENTRIES
