/*
 * Records which enemy kinds run as visitors and which of them also run their own release tick, and
 * runs them each frame. AddVisitor asks each kind file's lookup in turn for the kind's template
 * row and call table, spawns ships and sets the two flags. RunVisitors walks the kinds in enum
 * order and calls tick, move and draw, then each bullet group's fire, move and draw. ClearVisitors
 * resets both flags and the visitors-only switch.
 */
#include "enemies/visitors.h"

#include <array>
#include <span>

#include "enemies/formation_template.h"
#include "enemies/gunships.h"
#include "enemies/kind_calls.h"
#include "enemies/kind_template.h"
#include "enemies/large_crossers.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_crossers.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_a.h"
#include "enemies/swoopers_b.h"
#include "enemies/szak12.h"
#include "enemies/wave_kinds.h"

namespace {

// A kind's calls, from the table of its own file.
const KindCalls* KindCallsOf(Kind kind) {
  for (auto* find :
       {SmallKindCalls, GunshipCalls, Szak12Calls, SideCrosserCalls, LargeCrosserCalls, SideDrifterCalls, WaveKindCalls,
        SwooperACalls, SwooperBCalls, SpinningFormationCalls, PlainHeavyCalls, PhasedHeavyCalls}) {
    if (const KindCalls* calls = find(kind)) return calls;
  }
  return nullptr;
}

// The kind template's row of a kind, from the table of its own file.
const EnemyKindRow* KindRowOf(Kind kind) {
  for (auto* find : {SmallKindRow, GunshipRow, Szak12Row, SideCrosserRow, LargeCrosserRow, SideDrifterRow, WaveKindRow,
                     PlainHeavyRow, PhasedHeavyKindRow}) {
    if (const EnemyKindRow* row = find(kind)) return row;
  }
  // Formation kinds keep their ship template inside a FormationRow, so its ships member serves as
  // the kind row.
  for (auto* find : {SwooperARow, SwooperBRow, SpinningFormationRow}) {
    if (const FormationRow* row = find(kind)) return &row->ships;
  }
  return nullptr;
}

// Both are indexed by the kind's enum value; gTicking is set only for visitors added for every
// slot whose calls carry a tick.
std::array<bool, kKindCount> gVisiting{}, gTicking{};
bool gVisitorsOnly = false;

}  // namespace

void SetVisitorsOnly(bool on) { gVisitorsOnly = on; }
bool VisitorsOnly() { return gVisitorsOnly; }

bool AddVisitor(Kind kind, int slot) {
  const EnemyKindRow* row = KindRowOf(kind);
  const KindCalls* visitor = KindCallsOf(kind);
  if (!row || !visitor) return false;
  // A slot of 0 or more spawns just that ship and never ticks. A negative slot spawns every free
  // slot at once, unless the kind has a tick: then nothing spawns here and the tick releases the
  // ships over time. For example, Szak21C with slot -1 gets no spawn and gTicking true.
  if (slot >= 0) {
    SpawnKindSlot(*row, slot);
  } else if (!visitor->tick) {
    SpawnKind(*row);
  }
  gTicking[static_cast<std::size_t>(kind)] = slot < 0 && visitor->tick;
  gVisiting[static_cast<std::size_t>(kind)] = true;
  return true;
}

void ClearVisitors() {
  gVisitorsOnly = false;
  gVisiting.fill(false);
  gTicking.fill(false);
}

// In the kinds' order.
void RunVisitors() {
  for (int k = 0; k < kKindCount; ++k) {
    if (!gVisiting[static_cast<std::size_t>(k)]) continue;
    // The unchecked dereference holds because gVisiting is set only after AddVisitor found a call
    // table for the kind.
    const KindCalls& calls = *KindCallsOf(static_cast<Kind>(k));
    if (gTicking[static_cast<std::size_t>(k)]) calls.tick(0);
    calls.move(0);
    calls.draw(0);
    // Groups run after their ships have moved and drawn, in the order of the kind's group table.
    for (const GroupCalls& group : calls.groups) {
      group.fire();
      group.move();
      group.draw();
    }
  }
}
