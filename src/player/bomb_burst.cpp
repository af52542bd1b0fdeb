#include "player/bomb_burst.h"

#include <cmath>

#include "engine/draw/blit.h"
#include "game/aim.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "game/whole_pixels.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/shots.h"

namespace {

constexpr uint32_t kBurstFrames = 48;
constexpr int32_t kShardSpeed = 40;
// Shards leave from just above and left of the ship's corner; each ring of ten covers the circle, 36 degrees
// apart, starting at 112.5 degrees.
constexpr int32_t kShardLaunchOffset = -10;
constexpr float kFirstShardAngle = 5.0f * kPi / 8.0f;
constexpr float kShardAngleStep = kPi / 5.0f;

// A shard flies on while its corner stays inside these bounds (inclusive).
constexpr int32_t kShardLeft = -80, kShardRight = 800, kShardTop = -80, kShardBottom = 600;
constexpr int kShardCell = 80;

void LaunchRing(int ring) {
  for (int i = 0; i < kShardsPerRing; ++i) SpawnBombShard(ring * kShardsPerRing + i);
}

void ArmBothWeapons() {
  gShotsBArmed = 1;
  gShotsAArmed = 1;
}

}  // namespace

void RunBombBurst() {
  ++gBombBurstFrame;
  if (const int ring = RingLaunchedAt(gBombBurstFrame); ring >= 0) LaunchRing(ring);
  if (gBombBurstFrame == kBurstFrames) {
    gBombBurstFrame = 0;
    gBombBurstActive = 0;
    ArmBothWeapons();
    --gBombs;
  }
  // With no bomb left the burst ends at once.
  if (gBombs <= 0) {
    gBombBurstActive = 0;
    ArmBothWeapons();
  }
}

void SpawnBombShard(int i) {
  if (i < 0 || i >= kBombShards) return;
  BombShard& shard = gBombShards[i];
  if (shard.active != 0) return;
  shard.active = 1;
  shard.x = WholePixel(gPlayerX) + kShardLaunchOffset;
  shard.y = WholePixel(gPlayerY) + kShardLaunchOffset;
  shard.speed = kShardSpeed;
  shard.angle = kFirstShardAngle + static_cast<float>(i) * kShardAngleStep;
}

void MoveBombShards() {
  for (BombShard& shard : gBombShards) {
    if (shard.active == 0) continue;
    const float speed = static_cast<float>(shard.speed);
    shard.y += WholePixel(std::sin(shard.angle) * speed);
    shard.x += WholePixel(std::cos(shard.angle) * speed);
    if (shard.x > kShardRight || shard.x < kShardLeft || shard.y > kShardBottom || shard.y < kShardTop) {
      shard.active = 0;
      shard.x = kParkShotX;
      shard.y = kParkShotY;
      continue;
    }
    StrikeAt(Striker::Shard, shard.x, shard.y);
  }
}

void DrawBombShards() {
  for (const BombShard& shard : gBombShards) {
    zoDraw::BltKeyed(shard.x, shard.y, gImgFbom1, 0, 0, kShardCell, kShardCell);
  }
}
