// Weave streams: one bullet every few calls out of one fixed muzzle on a boss, each stepping whole pixels per
// frame by a step that its age chooses from a table. The stream shoots out to one side, bends down and sweeps
// back as it falls: a hook. Instances come in mirror pairs.
#pragma once
#include <cstdint>
#include <span>

#include "enemies/families/family_parts.h"
#include "enemies/shooter.h"
#include "stages/boss_records.h"

// Inside the age window (both bounds included) a bullet steps this far each frame; between windows it rests.
struct WeaveStep {
  float from, to;
  int32_t dx, dy;
};

// The hooks of the streams, each with a mirror image (every dx negated). A: back under the muzzle; B and C
// sweep on past it; D to G are the shapes of the last boss: D a hook across, E a slow drift back, F a line
// leaning outward, G a dense stream that leaves almost sideways.
extern const std::span<const WeaveStep> kWeaveStepsA, kWeaveStepsB, kWeaveStepsC, kWeaveStepsD, kWeaveStepsE,
    kWeaveStepsF, kWeaveStepsG;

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
