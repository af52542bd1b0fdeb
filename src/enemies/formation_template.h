// The five-ship formations: a kind of the kind template whose five ships the tick releases one by one, 30 calls
// apart on a cycle of 150, at one start point, and which then fly one scripted curve: the phase runs on at the
// kind's rate, and each of five windows of the phase sets the ship's velocity, read by the next move. While a
// ship's phase lies in a firing window, each of its moves fires the window's bullet group (from the group's
// own muzzle ship, whoever calls). A phase of 101 starts the curve again. A ship that leaves the kill box is
// freed; an exploding ship is still alive, so it flies its curve and fires on until the explosion ends.
#pragma once
#include <array>
#include <cstdint>

#include "enemies/families/aimed_line_shot.h"
#include "enemies/kind_template.h"
#include "enemies/release_timers.h"
#include "game/guards.h"
#include "game/picture_catalogue.h"

constexpr int kFormationShips = 5;
constexpr int kFormationLegs = 5;

struct Velocity {
  float vx, vy;  // pixels per second
};

struct FormationRow {
  EnemyKindRow ships;                               // the release restarts the ship's timer where its spawn says so
  float rate;                                       // phase per second
  std::array<Velocity, kFormationLegs> legs;        // in the phase windows 0-10, 11-20, 21-30, 31-40, 41-100
  std::array<void (*)(int), kFormationLegs> fires;  // a group's fire in that window, or nullptr
  Guard fireGuard;                                  // tested on every call
};

constexpr Kind KindOf(const FormationRow& row) { return row.ships.kind; }

// 30 calls apart; every timer of 150 or more goes back to 0 after the releases.
extern const KindReleases kFormationReleases;

void TickFormation(const FormationRow& row);
void MoveFormation(const FormationRow& row);

// The aimed lines that the formations fire, one group from one muzzle ship: aimed 22 into the ship, freed at
// 20 beyond the left and top edges and beyond x 620 and y 600, parked, striking the ship 10 to 30 across and 20
// to 30 down, every record drawn from the 24 cells of VAL20241. The swoopers' lines go record by record and the
// bomb clears them; the spinners' go with their record 0 and stay under the bomb.
struct FormationLineForm {
  Offset muzzle;
  LineEnd end;
  bool bombClear;
};
constexpr AimedLineShotRow FormationLine(LineRecords records, Shooter ships, int32_t muzzleShip,
                                         const std::array<float, kMostLineRecords>& speeds,
                                         const FormationLineForm& form) {
  return {.records = records,
          .shooter = ships,
          .firstSlot = muzzleShip,
          .muzzle = form.muzzle,
          .speeds = speeds,
          .aim = 22.0f,
          .turn = 0.0f,
          .swerve = Swerve::None,
          .end = form.end,
          .area = {20, 620},
          .bombClear = form.bombClear,
          .freed = Freed::Parked,
          .box = {10, 30, 20, 30},
          .draw = LineDraw::Strip,
          .sprite = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive}};
}

// The entry points of a formation kind over its row: Spawn (ship i), Tick, Move and Draw.
#define ZANTOREX_FORMATION_ENTRIES(row, spawn, tick, move, draw) \
  void spawn(int i) { SpawnKindSlot((row).ships, i); } \
  void tick(int) { TickFormation(row); } \
  void move(int) { MoveFormation(row); } \
  void draw(int) { DrawKind((row).ships); }
