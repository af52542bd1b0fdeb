// The one-line entry points of a boss's shot kinds, defined from the kinds' family rows. Each macro but the bare
// move and draw checks that the row holds the kind's own array, so a row out of place in its table does not
// compile. The kinds' names are declared one by one in the boss's shot header, where they can be found.
#pragma once
#include <span>
#include <variant>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/drop_shot.h"
#include "enemies/families/lightning_chain.h"
#include "enemies/families/pair_shot.h"
#include "enemies/families/spiral_shot.h"
#include "enemies/families/spray_shot.h"
#include "enemies/families/stack_shot.h"
#include "enemies/families/volley_shot.h"
#include "enemies/families/weave_stream.h"

namespace boss_shot_detail {
template <typename Row>
constexpr const void* FirstRecordOf(const Row& row) {
  if constexpr (requires { row.records.line(0); }) {
    return row.records.line(0);
  } else if constexpr (requires { row.nodes.line(0); }) {
    return row.nodes.line(0);
  } else if constexpr (requires { row.records.data(); }) {
    return row.records.data();
  } else {
    return std::visit([](auto records) -> const void* { return records.data(); }, row.records);
  }
}
}  // namespace boss_shot_detail

// Whether a kind's row holds the kind's array.
template <typename Row, typename Array>
constexpr bool RowHoldsArray(const Row& row, const Array& array) {
  return boss_shot_detail::FirstRecordOf(row) == static_cast<const void*>(&array[0]);
}

// The move and draw that every boss shot kind has over its family's row, each taking one argument it does not
// read: ZANTOREX_MOVE_AND_DRAW(Boss5Shot48, VolleyShot, kVolleys[0]) defines MoveBoss5Shot48 and DrawBoss5Shot48.
#define ZANTOREX_MOVE_AND_DRAW(kind, family, row) \
  void Move##kind(int) { Move##family(row); } \
  void Draw##kind(int) { Draw##family(row); }

// The kinds on a tick table (stacks, pairs, drops, volleys): the emitter, the spawn of one record of a group
// (with the group's first record; a drop's spawn gets the record twice), the move and the draw.
#define ZANTOREX_TICKED_BOSS_SHOT(family, name, row) \
  static_assert(RowHoldsArray(row, g##name)); \
  void Fire##name(int) { Fire##family(row); } \
  void Spawn##name(int i, int first) { Launch##family(row, i, first); } \
  ZANTOREX_MOVE_AND_DRAW(name, family, row)

// A ring kind's launch takes the record alone (its ring follows from its place); `launch` is the verb of its
// name (Spawn or Launch).
#define ZANTOREX_RING_BOSS_SHOT(launch, name, row) \
  static_assert(RowHoldsArray(row, g##name)); \
  void Fire##name(int) { FireAimedFanShot(row); } \
  void launch##name(int i) { LaunchAimedFanShot(row, i, i - i % (row).waveSize); } \
  ZANTOREX_MOVE_AND_DRAW(name, AimedFanShot, row)

// A spray has no emitter: the schedule calls its spawn.
#define ZANTOREX_SPRAY_BOSS_SHOT(name, row) \
  static_assert(RowHoldsArray(row, g##name)); \
  void Spawn##name(int) { FireSprayShot(row); } \
  ZANTOREX_MOVE_AND_DRAW(name, SprayShot, row)

// An aimed line is aimed and sent out whole by one call, its Aim.
#define ZANTOREX_AIMED_LINE_BOSS_SHOT(name, row) \
  static_assert(RowHoldsArray(row, g##name)); \
  void Aim##name() { FireAimedLineShot(row); } \
  void Move##name() { MoveAimedLineShot(row); } \
  void Draw##name() { DrawAimedLineShot(row); }

// A weave stream's spawn takes the record alone.
#define ZANTOREX_STREAM_BOSS_SHOT(name, row) \
  static_assert(RowHoldsArray(row, g##name)); \
  void Fire##name(int) { FireWeaveStream(row); } \
  void Spawn##name(int i) { SpawnWeaveStream(row, i); } \
  ZANTOREX_MOVE_AND_DRAW(name, WeaveStream, row)

// A spiral's launch takes the record and the step that turns its heading.
#define ZANTOREX_SPIRAL_BOSS_SHOT(name, row) \
  static_assert(RowHoldsArray(row, g##name)); \
  void Fire##name(int) { FireSpiralShot(row); } \
  void Launch##name(int i, int step) { LaunchSpiralShot(row, i, step); } \
  ZANTOREX_MOVE_AND_DRAW(name, SpiralShot, row)

// A lightning chain is launched by its Spawn on every frame of its windows; it goes only once the last chain
// has left the screen.
#define ZANTOREX_LIGHTNING_BOSS_SHOT(name, row) \
  static_assert(RowHoldsArray(row, g##name)); \
  void Spawn##name(int) { SpawnLightningChain(row); } \
  ZANTOREX_MOVE_AND_DRAW(name, LightningChain, row)
