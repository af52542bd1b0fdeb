/*
 * Runs every enemy kind from its row. Spawn fills free slots from the row's spawn values; move
 * advances live slots and frees those that drop out or leave the kill box; draw shows each slot's
 * sprite or steps its explosion, which frees the slot after two loops. Each entry visits the row's
 * slot span, whatever slot type it holds. Lock markers, where a row has them, are indexed by slot
 * and kept in step by spawn, move and draw.
 */
#include "enemies/kind_template.h"

#include "engine/draw/rotate.h"
#include "engine/random.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/options.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/ship_state.h"
#include "game/whole_pixels.h"

namespace {

constexpr uint32_t kBlended = 1, kPlain = 0;
constexpr int32_t kFullCircle = 360;

// A range of 0 gives base. Otherwise drawnSign sets which way the draw goes from base, and sign
// flips the whole: base 50, range 50, drawnSign 1 and sign -1 give -50 to -99 for a non-negative
// Rand().
float Pick(const SpawnValue& v) {
  const int32_t value = v.range > 0 ? v.base + v.drawnSign * (Rand() % v.range) : v.base;
  return static_cast<float>(v.sign * value);
}

void SetMarker(LockMarker& marker, int32_t x, int32_t y) {
  marker.locked = 0;
  marker.x = x;
  marker.y = y;
}

// The spin angle, where a kind's slot keeps one.
template <typename Slot>
requires requires(Slot& s) { s.angle; }
int32_t& SpinAngle(Slot& s) { return s.angle; }
template <typename Slot>
requires requires(Slot& s) { s.spinAngle; }
int32_t& SpinAngle(Slot& s) { return s.spinAngle; }

// The spare word that a spawn clears: the slot's first, but Szak6D clears the second of its two.
template <typename Slot>
int32_t* SpareWord(Slot& s) {
  if constexpr (requires { s.spare; }) return &s.spare;
  if constexpr (requires { s.spare1; }) return &s.spare1;
  return nullptr;
}
// As a non-template, this overload is chosen over the template for Szak6D's slot type, so its
// spawn clears spare2.
int32_t* SpareWord(EnemySlot<GunshipDWords>& s) { return &s.spare2; }

// Puts a free slot into play; a live one (flying or exploding) is left alone.
template <typename Slot>
void SpawnOne(Slot& s, size_t i, const EnemyKindRow& row) {
  if (s.alive != 0) return;
  const KindSpawn& spawn = row.spawn;
  // Only the written values are drawn; the others keep whatever the slot held, such as its park
  // position or its last velocity.
  if (spawn.x.written) s.x = Pick(spawn.x);
  if (spawn.y.written) s.y = Pick(spawn.y);
  if (spawn.vx.written) s.vx = Pick(spawn.vx);
  if (spawn.vy.written) s.vy = Pick(spawn.vy);
  s.alive = 1;
  s.hit = 0;
  s.explosionFrame = 0;
  if constexpr (requires { s.phase; }) s.phase = 0.0f;
  if (spawn.clearsSpare) {
    if (int32_t* spare = SpareWord(s)) *spare = 0;
  }
  if constexpr (requires { s.spawnTimer; }) {
    if (spawn.restartsTimer) s.spawnTimer = 0;
  }
  // Markers are indexed by slot, so a kind with markers needs one marker per slot of its pool.
  if (!row.lock.markers.empty() && row.lock.spawnRests) {
    SetMarker(row.lock.markers[i], row.lock.restX, row.lock.restY);
  }
  if (row.hooks.spawned) row.hooks.spawned(static_cast<int>(i));
}

// A parked slot lies outside every kill box and is parked again each frame.
template <typename Slot>
void FreeOutside(Slot& s, size_t i, const EnemyKindRow& row) {
  const KindMove& move = row.move;
  // Inside the kill box nothing changes. Outside it, the slot is freed and parked, and its marker
  // is sent away only if the marker too lies outside its box.
  if (!move.kill.Outside(s.x, s.y)) return;
  s.alive = 0;
  s.x = move.parkX;
  s.y = move.parkY;
  if (row.lock.markers.empty()) return;
  LockMarker& marker = row.lock.markers[i];
  if (row.lock.markerBox.Outside(marker.x, marker.y)) SetMarker(marker, row.lock.awayX, row.lock.awayY);
}

template <typename Slot>
void Move(std::span<Slot> slots, const EnemyKindRow& row) {
  const KindMove& move = row.move;
  const float dt = gFrameSeconds;
  // Every slot, free ones too, meets the drop-out and kill-box tests, but only live slots move.
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& s = slots[i];
    if (s.alive != 0) {
      if (!move.level) s.y = s.y + s.vy * dt;
      if (move.drift == Drift::Plus) s.x = s.x + s.vx * dt;
      if (move.drift == Drift::Minus) s.x = s.x - s.vx * dt;
      if (move.drift == Drift::AlongVyPlus) s.x = s.x + s.vy * dt;
      if (move.drift == Drift::AlongVyMinus) s.x = s.x - s.vy * dt;
      // Steering rewrites vx after this frame's step, so it bends the path from the next move on;
      // a ship exactly at the player's x keeps its vx.
      if (move.steer != 0.0f) {
        if (s.x > gPlayerX) s.vx = -move.steer;
        if (s.x < gPlayerX) s.vx = move.steer;
      }
    }
    // Dropping out parks the slot but leaves its marker alone; the kill-box test that follows
    // deals with markers.
    if (s.y > move.dropOut) {
      s.alive = 0;
      s.x = move.parkX;
      s.y = move.parkY;
    }
    FreeOutside(s, i, row);
  }
}

// The five phase windows of a formation's curve and the cell each shows; a phase on a shared bound lies in two.
constexpr float kPhaseWindows[][2] = {{0, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 100}};
constexpr int32_t kPhaseCells = 5;

template <typename Slot>
void DrawSprite(Slot& s, int slot, int32_t x, int32_t y, const EnemyKindRow& row) {
  const KindSprite& sprite = row.sprite;
  if (sprite.form == SpriteForm::Keyed) {
    BlitCell(Blit::Keyed, x, y, *sprite.picture, sprite.cell);
  } else if (sprite.form == SpriteForm::ByPhase || sprite.form == SpriteForm::ByPhaseReversed) {
    if constexpr (requires { s.phase; }) {
      for (int32_t k = 0; k < kPhaseCells; ++k) {
        // A phase of exactly 10 lies in windows 0 and 1 and draws both cells; a phase above 100
        // draws none.
        if (s.phase < kPhaseWindows[k][0] || s.phase > kPhaseWindows[k][1]) continue;
        // ByPhaseReversed counts down: window 0 shows cell 4 and window 4 shows cell 0.
        const int32_t cell = sprite.form == SpriteForm::ByPhase ? k : kPhaseCells - 1 - k;
        BlitCell(Blit::Keyed, x, y, *sprite.picture, StripCell(cell, sprite.cell));
      }
    }
  } else if constexpr (requires { SpinAngle(s); }) {
    int32_t& angle = SpinAngle(s);
    zoDraw::BltRotated(x, y, x + sprite.cell.Width(), y + sprite.cell.Height(), angle, *sprite.picture,
                       sprite.cell.left, sprite.cell.top, sprite.cell.right, sprite.cell.bottom);
    // Any other form draws rotated, but only for slots that keep an angle. The angle is reset
    // rather than wrapped, so a spin of 7 takes 357 straight to 0.
    angle = angle + sprite.spin;
    if (angle >= kFullCircle) angle = 0;
  }
  if (!row.lock.markers.empty()) {
    LockMarker& marker = row.lock.markers[static_cast<size_t>(slot)];
    // The sight is placed and drawn only for a locked, live slot, at the drawn corner plus the
    // follow offset.
    if (marker.locked != 0 && s.alive != 0) {
      marker.x = x + row.lock.followX;
      marker.y = y + row.lock.followY;
      BlitCell(Blit::Keyed, marker.x, marker.y, *row.lock.sight, row.lock.sightCell);
    }
  }
  if (row.hooks.drawn) row.hooks.drawn(slot, x, y);
}

void DrawPieces(const KindExplosion& explosion, bool blended, int32_t f, int32_t x, int32_t y) {
  for (const ExplosionPiece& p : explosion.pieces) {
    // Each piece is drawn at its origin plus f steps and shows cell f of its strip: an origin of
    // 20 and a step of 3 on frame 4 put it 32 pixels from x.
    BlitCell(blended ? p.blended : p.plain, x + p.originX + p.stepX * f, y + p.originY + p.stepY * f, *p.picture,
             StripCell(f, p.cell, p.cell));
  }
}

// One drawn frame of the explosion: the pieces of the blend setting, the sound on the first cell of each loop,
// and after the second loop the slot is freed.
template <typename Slot>
void StepExplosion(Slot& s, int slot, int32_t x, int32_t y, const EnemyKindRow& row) {
  const KindExplosion& explosion = row.explosion;
  const int32_t f = s.explosionFrame;
  // Two tests of their own: any other setting runs the frames without a picture.
  if (explosion.oneSet) {
    DrawPieces(explosion, true, f, x, y);
  } else {
    if (gBlendEffects == kBlended) {
      DrawPieces(explosion, true, f, x, y);
      // StopsWhenBlended halts the wreck only under the blended setting, whereas Stops halts it
      // every frame whatever the setting.
      if (explosion.wreck == Wreck::StopsWhenBlended) s.vx = s.vy = 0.0f;
    }
    if (gBlendEffects == kPlain) DrawPieces(explosion, false, f, x, y);
  }
  if (explosion.wreck == Wreck::Stops) s.vx = s.vy = 0.0f;
  if (f == 0) zoSound::Play(gSndBom, -1);
  s.explosionFrame = f + 1;
  // With 8 cells the frames run 0 to 7 twice: the 16th call ends the second loop, lifting
  // loopCount to 2 and freeing the slot.
  if (s.explosionFrame > explosion.cells - 1) {
    s.explosionFrame = 0;
    s.loopCount = s.loopCount + 1;
  }
  if (s.loopCount <= 1) return;
  s.alive = 0;
  s.hit = 0;
  s.noCollision = 0;
  s.explosionFrame = 0;
  s.loopCount = 0;
  // The freed slot goes to the common park position, not to the row's parkX and parkY.
  s.x = kParkX;
  s.y = kParkY;
  if (!row.lock.markers.empty()) {
    SetMarker(row.lock.markers[static_cast<size_t>(slot)], row.lock.restX, row.lock.restY);
  }
}

template <typename Slot>
void Draw(std::span<Slot> slots, const EnemyKindRow& row) {
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& s = slots[i];
    const int32_t x = WholePixel(s.x), y = WholePixel(s.y);
    const bool shown = s.alive != 0;
    // A hit slot steps its explosion instead of drawing its sprite; with explosionNeedsAlive false
    // it does so even after alive has dropped to 0.
    if (s.hit > 0 && (shown || !row.explosionNeedsAlive)) {
      StepExplosion(s, static_cast<int>(i), x, y, row);
    } else if (shown || !row.spriteNeedsAlive) {
      DrawSprite(s, static_cast<int>(i), x, y, row);
    }
  }
}

// f(slot, index) on one slot of the pool; nothing for an index outside it.
template <typename F>
void OnSlot(const EnemyKindRow& row, int slot, F&& f) {
  std::visit(
      [&](auto slots) {
        // A negative or too large slot is ignored, so callers may pass any index.
        if (slot >= 0 && static_cast<size_t>(slot) < slots.size()) {
          f(slots[static_cast<size_t>(slot)], static_cast<size_t>(slot));
        }
      },
      row.slots);
}

}  // namespace

// Every slot is offered a spawn at once; SpawnOne skips the live ones.
void SpawnKind(const EnemyKindRow& row) {
  std::visit(
      [&](auto slots) {
        for (size_t i = 0; i < slots.size(); ++i) SpawnOne(slots[i], i, row);
      },
      row.slots);
}

void SpawnKindSlot(const EnemyKindRow& row, int slot) {
  OnSlot(row, slot, [&](auto& s, size_t i) { SpawnOne(s, i, row); });
}

void MoveKind(const EnemyKindRow& row) {
  std::visit([&](auto slots) { Move(slots, row); }, row.slots);
}

void DrawKind(const EnemyKindRow& row) {
  std::visit([&](auto slots) { Draw(slots, row); }, row.slots);
}

void FreeOutsideKillBox(const EnemyKindRow& row, int slot) {
  OnSlot(row, slot, [&](auto& s, size_t i) { FreeOutside(s, i, row); });
}
