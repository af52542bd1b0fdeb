#include "enemies/families/beam_shot.h"

void SpawnBeamShot(const BeamShotRow& row) {
  BeamSlot& beam = *row.record;
  if (beam.active != 0) return;
  const ShooterPoint owner = row.shooter.at(0);
  beam.active = 1;
  beam.x = owner.x + row.muzzle.x;
  beam.y = owner.y + row.muzzle.y;
  TestShip(beam.x, beam.y, row.box);
}

// The frame counts the draws since the firing; it starts wherever the last beam (or the reset) left it.
void DrawBeamShot(const BeamShotRow& row) {
  BeamSlot& beam = *row.record;
  if (beam.active == 0) return;
  beam.frame += 1;
  if (beam.frame > row.sprite.cells) {
    beam.frame = 0;
    beam.active = 0;
    return;
  }
  DrawCell(row.sprite, beam.x, beam.y, beam.frame - 1);
}
