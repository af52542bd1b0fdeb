// The rules every enemy and boss bullet shares: the parked free record, the strict removal bounds, the
// inclusive player-hit box, the aiming rule and the whole-degree angle of the aimed rotated draw.
#pragma once
#include <cstdint>

#include "engine/system.h"
#include "game/aim.h"
#include "game/bomb_shards.h"
#include "game/parking.h"
#include "game/ship_state.h"
#include "game/whole_pixels.h"

// Frees a record: inactive and out of sight, where no bound, box or draw can meet it.
template <typename Record>
void ParkBullet(Record& r) {
  r.active = 0;
  r.x = kParkX;
  r.y = kParkY;
}

// The usual removal area: gone once x + margin < 0, x > right, y + margin < 0 or y > 600 (strict bounds).
struct BulletArea {
  float margin;  // 16 or 30
  float right;   // 800 or 620
};
constexpr float kFieldBottom = 600.0f;

inline bool LeftArea(float x, float y, const BulletArea& area) {
  return x + area.margin < 0.0f || x > area.right || y + area.margin < 0.0f || y > kFieldBottom;
}

// A falling bullet is tested against the bottom only.
inline bool BelowField(float y) { return y > kFieldBottom; }

// The bomb's shard burst clears the groups that have the bomb clear on their next move.
inline bool BombClears(bool hasBombClear) { return hasBombClear && gBombBurstActive == 1; }

// The player-hit box: left <= x - gPlayerX <= right and top <= y - gPlayerY <= bottom, all bounds included.
struct ShipBox {
  float left, right, top, bottom;
};

// Clears gPlayerAlive when the bullet's corner lies in the box; skipped while the ship cannot be hit. The
// bullet flies on.
inline void TestShip(float x, float y, const ShipBox& box) {
  if (gPlayerAlive == 0) return;
  const float dx = x - gPlayerX;
  const float dy = y - gPlayerY;
  if (box.left <= dx && dx <= box.right && box.top <= dy && dy <= box.bottom) gPlayerAlive = 0;
}

// The heading from (x, y) to the ship's corner plus the instance's aim offset (15 or 22), fixed at launch.
inline float AimAtShip(float x, float y, float offset) {
  return AimAngle((gPlayerX + offset) - x, (gPlayerY + offset) - y);
}

// The rotated draw of an aimed bullet: 270 minus the heading in whole degrees (180 straight down). The engine's
// rotated blit reduces any angle, so a heading with an offset that leaves 0-359 still draws correctly.
inline int32_t AimedDrawDegrees(float angle) { return 270 - static_cast<int32_t>(angle * 180.0f / kPi); }
