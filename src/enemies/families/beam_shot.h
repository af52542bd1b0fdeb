// Beams: a tall beam flashes up under the boss, shows for four frames and goes out. It does not move, and it
// tests the ship once, on the frame it is fired, against a box around its upper part. A spawn called every
// frame fires a new beam as soon as the last one has gone out: four frames shown in five.
#pragma once
#include <cstdint>

#include "enemies/families/family_common.h"
#include "enemies/shooter.h"
#include "game/boss_records.h"

struct BeamShotRow {
  BeamSlot* record;
  Shooter shooter;
  Offset muzzle;
  ShipBox box;
  Sprite sprite;  // the strip of cells shown one per draw, from cell 0
};

// Fires the beam where the boss stands and tests the ship once; nothing while the beam shows.
void SpawnBeamShot(const BeamShotRow& row);
// The beam's next cell; after the last one the beam goes out and draws nothing.
void DrawBeamShot(const BeamShotRow& row);
