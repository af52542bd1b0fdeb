#include "enemies/families/weave_stream.h"

#include <iterator>

#include "engine/system.h"
#include "game/whole_pixels.h"

namespace {

constexpr int kWeaveRecords = 50;

// clang-format off
// Table A; B and C repeat its first seven windows and sweep on further.
constexpr WeaveStep kStepsA[] = {
    {0, 3, -6, 0}, {4, 6, -6, 3}, {7, 9, -6, 6}, {10, 12, -3, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 250, 3, 6}};
constexpr WeaveStep kStepsB[] = {
    {0, 3, -6, 0}, {4, 6, -6, 3}, {7, 9, -6, 6}, {10, 12, -3, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 24, 3, 6}, {25, 27, 4, 6}, {28, 250, 5, 6}};
constexpr WeaveStep kStepsC[] = {
    {0, 3, -6, 0}, {4, 6, -6, 3}, {7, 9, -6, 6}, {10, 12, -3, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 24, 3, 6}, {25, 27, 4, 6}, {28, 30, 5, 6}, {31, 33, 6, 6}, {34, 36, 7, 6}, {37, 39, 8, 6},
    {40, 280, 10, 6}};
// Table D; E and F follow it for a while and then hold one step.
constexpr WeaveStep kStepsD[] = {
    {0, 3, -4, 6}, {4, 6, -3, 6}, {7, 9, -2, 6}, {10, 12, -1, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 24, 3, 6}, {25, 27, 4, 6}, {28, 30, 5, 6}, {31, 33, 7, 6}, {34, 280, 9, 6}};
constexpr WeaveStep kStepsE[] = {
    {0, 3, -4, 6}, {4, 6, -3, 6}, {7, 9, -2, 6}, {10, 12, -1, 6}, {13, 15, 0, 6}, {16, 280, 1, 6}};
constexpr WeaveStep kStepsF[] = {{0, 3, -4, 6}, {4, 6, -3, 6}, {7, 280, -2, 6}};
constexpr WeaveStep kStepsG[] = {{0, 10, -4, 2}, {11, 15, -4, 4}, {16, 20, -4, 6}, {21, 280, -3, 6}};
// clang-format on

}  // namespace

const std::span<const WeaveStep> kWeaveStepsA = kStepsA, kWeaveStepsB = kStepsB, kWeaveStepsC = kStepsC,
                                 kWeaveStepsD = kStepsD, kWeaveStepsE = kStepsE, kWeaveStepsF = kStepsF,
                                 kWeaveStepsG = kStepsG;

void FireWeaveStream(const WeaveStreamRow& row) {
  const TickCycle cycle = {kWeaveRecords * row.spacing, 0, Wrap::AfterTest};
  int32_t& counter = *row.counter;
  CountCall(counter, cycle);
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
  r.x = WholePixel(owner.x) + row.muzzleX;
  r.y = WholePixel(owner.y) + row.muzzleY;
}

void MoveWeaveStream(const WeaveStreamRow& row) {
  for (WeaveSlot& r : row.records) {
    if (r.active == 0) continue;
    r.age += row.ageRate * gFrameSeconds;
    for (const WeaveStep& step : row.steps) {
      if (step.from <= r.age && r.age <= step.to) {
        r.x += row.mirrored ? -step.dx : step.dx;
        r.y += step.dy;
        break;
      }
    }
    if (static_cast<float>(r.y) > kFieldBottom) {
      r.active = 0;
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
