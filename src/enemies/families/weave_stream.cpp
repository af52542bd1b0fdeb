/*
 * Runs the weave streams. FireWeaveStream counts calls on the boss's counter and launches one
 * record per spacing. MoveWeaveStream ages each live bullet and moves it by the whole-pixel step
 * of the window its age falls in, mirrored if asked, and frees it below the field. DrawWeaveStream
 * shows only live bullets, in one still cell.
 */
#include "enemies/families/weave_stream.h"

#include "engine/system.h"
#include "game/whole_pixels.h"

namespace {

constexpr int kWeaveRecords = 50;

}  // namespace

void FireWeaveStream(const WeaveStreamRow& row) {
  // The cycle is rebuilt on every call from the spacing. For example, spacing 4 gives a period of
  // 200 calls.
  const TickCycle cycle = {kWeaveRecords * row.spacing, 0, Wrap::AfterTest};
  int32_t& counter = *row.counter;
  CountCall(counter, cycle);
  // A positive multiple of spacing up to the period picks record count / spacing mod 50. With
  // spacing 4, count 8 gives record 2 and count 200 gives record 0.
  if (counter > 0 && counter <= cycle.period && counter % row.spacing == 0) {
    SpawnWeaveStream(row, counter / row.spacing % kWeaveRecords);
  }
  WrapAfterTest(counter, cycle);
}

void SpawnWeaveStream(const WeaveStreamRow& row, int i) {
  WeaveSlot& r = row.records[i];
  if (r.active != 0) return;
  const ShooterPoint owner = row.shooter.at(0);
  r.active = 1;
  // The owner's position is rounded to whole pixels before the integer muzzle offset is added, so
  // the record holds integer coordinates.
  r.x = WholePixel(owner.x) + row.muzzleX;
  r.y = WholePixel(owner.y) + row.muzzleY;
}

void MoveWeaveStream(const WeaveStreamRow& row) {
  for (WeaveSlot& r : row.records) {
    if (r.active == 0) continue;
    r.age += row.ageRate * gFrameSeconds;
    // The first window that holds the age wins. An age between windows, such as 3.5 between 3 and
    // 4, takes no step that frame.
    for (const WeaveStep& step : row.steps) {
      if (step.from <= r.age && r.age <= step.to) {
        r.x += row.mirrored ? -step.dx : step.dx;
        r.y += step.dy;
        break;
      }
    }
    if (static_cast<float>(r.y) > kFieldBottom) {
      r.active = 0;
      // The age is reset so that the next launch starts again at the table's first window.
      r.age = 0.0f;
    }
    if (row.testsShip) TestShip(static_cast<float>(r.x), static_cast<float>(r.y), row.box);
  }
}

void DrawWeaveStream(const WeaveStreamRow& row) {
  int32_t still = 0;
  for (const WeaveSlot& r : row.records) {
    if (r.active != 0) DrawSprite(row.sprite, static_cast<float>(r.x), static_cast<float>(r.y), still);
  }
}
