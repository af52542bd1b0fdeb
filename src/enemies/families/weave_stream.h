// Weave streams: one bullet every few calls out of one fixed muzzle on a boss, each stepping whole pixels per
// frame by a step that its age chooses from a table. The stream shoots out to one side, bends down and sweeps
// back as it falls: a hook. Instances come in mirror pairs.
#pragma once
#include <cstdint>
#include <span>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"
#include "game/boss_records.h"

// Inside the age window (both bounds included) a bullet steps this far each frame; between windows it rests.
struct WeaveStep {
  float from, to;
  int32_t dx, dy;
};

// The hooks of the streams, each also flown as its mirror image (every dx negated). A: out to the side and back
// under the muzzle; B and C sweep on past it; D to G are the shapes of the last boss: D a hook across, E a
// slow drift back, F a line leaning outward, G a dense stream that leaves almost sideways.
// clang-format off
// Table A; B and C repeat its first seven windows and sweep on further.
inline constexpr WeaveStep kWeaveStepsA[] = {
    {0, 3, -6, 0}, {4, 6, -6, 3}, {7, 9, -6, 6}, {10, 12, -3, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 250, 3, 6}};
inline constexpr WeaveStep kWeaveStepsB[] = {
    {0, 3, -6, 0}, {4, 6, -6, 3}, {7, 9, -6, 6}, {10, 12, -3, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 24, 3, 6}, {25, 27, 4, 6}, {28, 250, 5, 6}};
inline constexpr WeaveStep kWeaveStepsC[] = {
    {0, 3, -6, 0}, {4, 6, -6, 3}, {7, 9, -6, 6}, {10, 12, -3, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 24, 3, 6}, {25, 27, 4, 6}, {28, 30, 5, 6}, {31, 33, 6, 6}, {34, 36, 7, 6}, {37, 39, 8, 6},
    {40, 280, 10, 6}};
// Table D; E and F follow it for a while and then hold one step.
inline constexpr WeaveStep kWeaveStepsD[] = {
    {0, 3, -4, 6}, {4, 6, -3, 6}, {7, 9, -2, 6}, {10, 12, -1, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 24, 3, 6}, {25, 27, 4, 6}, {28, 30, 5, 6}, {31, 33, 7, 6}, {34, 280, 9, 6}};
inline constexpr WeaveStep kWeaveStepsE[] = {
    {0, 3, -4, 6}, {4, 6, -3, 6}, {7, 9, -2, 6}, {10, 12, -1, 6}, {13, 15, 0, 6}, {16, 280, 1, 6}};
inline constexpr WeaveStep kWeaveStepsF[] = {{0, 3, -4, 6}, {4, 6, -3, 6}, {7, 280, -2, 6}};
inline constexpr WeaveStep kWeaveStepsG[] = {{0, 10, -4, 2}, {11, 15, -4, 4}, {16, 20, -4, 6}, {21, 280, -3, 6}};
// clang-format on

struct WeaveStreamRow {
  std::span<WeaveSlot> records;  // 50
  int32_t* counter;              // the emitter's counter, in the boss's record
  Shooter shooter;
  int32_t muzzleX, muzzleY;  // from the owner's position in whole pixels
  int32_t spacing;           // calls between two bullets; the cycle is 50 of them
  float ageRate;             // age per second
  std::span<const WeaveStep> steps;
  bool mirrored;  // every dx negated
  bool testsShip;
  ShipBox box;
  Sprite sprite;
};

// The emitter: record k at count spacing * k (k = 1 to 49), record 0 at 50 spacings, which restarts the count.
void FireWeaveStream(const WeaveStreamRow& row);
// Record i takes off at the muzzle, unless it still flies.
void SpawnWeaveStream(const WeaveStreamRow& row, int i);
// A bullet leaves only below the field; it is not parked, and no bomb clears it.
void MoveWeaveStream(const WeaveStreamRow& row);
void DrawWeaveStream(const WeaveStreamRow& row);

template <>
struct Family<WeaveStreamRow> {
  static constexpr auto Fire = FireWeaveStream;
  static constexpr auto Move = MoveWeaveStream;
  static constexpr auto Draw = DrawWeaveStream;
};
