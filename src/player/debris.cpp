/*
 * The ship's death explosion works on the shared gPlayerDebris pool. RunPlayerDeath advances each
 * piece's life counter and launches a ring when its scheduled frame arrives. DrawPlayerDebris
 * animates every piece, parked or not, through the sheet. MovePlayerDebris moves launched pieces
 * by heading, speed and frame time, and parks those leaving the screen. ClearPlayerDebris zeroes
 * all counters so the next death starts its schedule again from frame 1.
 */
#include "player/debris.h"

#include <cmath>
#include <numbers>

#include "engine/draw/blend.h"
#include "engine/system.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "player/ship.h"

namespace {

// The frame of its death in which each ring is launched; the last one costs the energy.
constexpr int32_t kRingLaunch[kDebrisRings] = {1, 10, 20, 30, 40};
// Launching any piece of this ring takes one energy, so the full ring of 16 costs 16.
constexpr int kEnergyRing = kDebrisRings - 1;
constexpr float kDebrisSpeed = 280.0f;
// Every ring faces this corner of the screen and covers the full circle.
constexpr float kAimX = 20.0f, kAimY = 20.0f;
constexpr float kPi = std::numbers::pi_v<float>;
// 2π/16, 22.5 degrees between neighbouring pieces of a ring.
constexpr float kRingStep = 2.0f * kPi / kDebrisPerRing;

// The sheet's cells are 60 by 60; a piece shows cells (0,0)..(7,0) then (1,1)..(7,1), one per frame.
constexpr int kCell = 60;
constexpr int32_t kFirstRowLast = 7;
constexpr int32_t kSecondRowFirst = 8;
constexpr int32_t kLoopFrames = 15;

// A piece leaves the screen past these edges (800 and 600 themselves are still on it).
constexpr float kLeaveLeft = -60.0f, kLeaveRight = 800.0f, kLeaveTop = -60.0f, kLeaveBottom = 600.0f;

// atan covers only -π/2..π/2, so π is added when dx is negative (or dx is zero and dy ≤ 0),
// turning the angle from (x, y) toward (20, 20). For a piece at (400, 300): atan(-280/-380) ≈
// 0.635, plus π ≈ 3.78 rad, which is up and left.
float AimAngle(float x, float y) {
  const float dx = kAimX - x, dy = kAimY - y;
  float angle = dx == 0.0f ? kPi / 2.0f : std::atan(dy / dx);
  if (dx < 0.0f || (dx == 0.0f && dy <= 0.0f)) angle += kPi;
  return angle;
}

void Launch(DebrisPiece& piece, int index, int ring) {
  if (ring == kEnergyRing) gEnergy -= 1;
  piece.launched = 1;
  piece.x = gPlayerX;
  piece.y = gPlayerY;
  piece.speed = kDebrisSpeed;
  // index is the pool index r*16+j, and r*16 steps make whole turns, so the offset equals j*22.5
  // degrees.
  piece.angle = AimAngle(piece.x, piece.y) + static_cast<float>(index) * kRingStep;
}

void Park(DebrisPiece& piece) {
  piece.x = kParkX;
  piece.y = kParkY;
}

}  // namespace

void RunPlayerDeath() {
  for (int i = 0; i < kDebrisRings * kDebrisPerRing; ++i) {
    DebrisPiece& piece = gPlayerDebris[i];
    piece.life += 1;
    // Every piece reaches life 50 on the same call, so both flags are set to 1 then.
    if (piece.life == kDeathFrames) gPlayerAlive = gPlayerRespawning = 1;
    const int ring = i / kDebrisPerRing;
    // The ring-0 launch frame is 1, so it fires on the first call after a clear; launched guards
    // against a second launch.
    if (piece.life == kRingLaunch[ring] && piece.launched == 0) Launch(piece, i, ring);
  }
}

void DrawPlayerDebris() {
  for (DebrisPiece& piece : gPlayerDebris) {
    zoDraw::BltAdditive(static_cast<int>(piece.x), static_cast<int>(piece.y), gImgGfbak1, kCell * piece.column,
                        kCell * piece.row, kCell * piece.column + kCell, kCell * piece.row + kCell);
    // Trace: timer 1..7 sets columns 1..7 in row 0; at 8 the column resets to 0 and then steps to
    // 1 in row 1; 14 reaches column 7; 15 returns to (0,0).
    piece.timer += 1;
    if (piece.timer <= kFirstRowLast) {
      piece.column += 1;
      piece.row = 0;
    }
    if (piece.timer == kSecondRowFirst) piece.column = 0;
    if (piece.timer >= kSecondRowFirst && piece.timer < kLoopFrames) {
      piece.column += 1;
      piece.row = 1;
    }
    if (piece.timer >= kLoopFrames) piece.column = piece.row = piece.timer = 0;
  }
}

void MovePlayerDebris() {
  for (DebrisPiece& piece : gPlayerDebris) {
    if (piece.launched == 0) continue;
    // Scaled by frame time: at 1/60 s a piece moves about 4.67 pixels a frame.
    piece.y += std::sin(piece.angle) * piece.speed * gFrameSeconds;
    piece.x += std::cos(piece.angle) * piece.speed * gFrameSeconds;
    if (piece.x > kLeaveRight || piece.x < kLeaveLeft || piece.y > kLeaveBottom || piece.y < kLeaveTop) {
      piece.launched = 0;
      Park(piece);
    }
  }
}

void ClearPlayerDebris() {
  for (DebrisPiece& piece : gPlayerDebris) {
    Park(piece);
    piece.speed = 0.0f;
    piece.launched = 0;
    piece.column = piece.row = piece.timer = piece.life = 0;
  }
}
