#include "enemies/visitors.h"

#include <array>
#include <span>

#include "enemies/kind_template.h"
#include "enemies/small_kinds.h"
#include "game/table_order.h"

namespace {

struct GroupCalls {
  void (*fire)(int);
  void (*move)(int);
  void (*draw)(int);
};

struct VisitorRow {
  Kind kind;
  void (*move)(int);
  void (*draw)(int);
  std::span<const GroupCalls> groups;
};

// clang-format off
// The columns take two arguments.
#define ZANTOREX_GROUP(name) {Fire##name, Move##name, Draw##name}
#define ZANTOREX_COLUMNS(name) {[](int) { Fire##name(0, 0); }, [](int) { Move##name(0, 0); }, [](int) { Draw##name(0, 0); }}
constexpr GroupCalls kSzak10Groups[] = {ZANTOREX_GROUP(Szak10ShotA), ZANTOREX_GROUP(Szak10ShotB),
                                        ZANTOREX_COLUMNS(Szak10ShotC)};
constexpr GroupCalls kSzak1AGroups[] = {ZANTOREX_GROUP(Szak1AShotA)};
constexpr GroupCalls kSzak1BGroups[] = {ZANTOREX_GROUP(Szak1BShotA)};
constexpr GroupCalls kSzak6AGroups[] = {ZANTOREX_GROUP(Szak6AShotA)};
constexpr GroupCalls kSzak6BGroups[] = {ZANTOREX_GROUP(Szak6BShotA)};
constexpr GroupCalls kSzak6CGroups[] = {ZANTOREX_GROUP(Szak6CShotA)};
constexpr GroupCalls kSzak9Groups[] = {ZANTOREX_COLUMNS(Szak9ShotA), ZANTOREX_GROUP(Szak9ShotB),
                                       ZANTOREX_GROUP(Szak9ShotC), ZANTOREX_GROUP(Szak9ShotD)};
#undef ZANTOREX_GROUP
#undef ZANTOREX_COLUMNS
// clang-format on

constexpr VisitorRow kVisitorRows[] = {
    {Kind::Szak10, MoveSzak10, DrawSzak10, kSzak10Groups},
    {Kind::Szak3, MoveSzak3, DrawSzak3, {}},
    {Kind::Szak4, MoveSzak4, DrawSzak4, {}},
    {Kind::Szak1A, MoveSzak1A, DrawSzak1A, kSzak1AGroups},
    {Kind::Szak1B, MoveSzak1B, DrawSzak1B, kSzak1BGroups},
    {Kind::Szak6A, MoveSzak6A, DrawSzak6A, kSzak6AGroups},
    {Kind::Szak6B, MoveSzak6B, DrawSzak6B, kSzak6BGroups},
    {Kind::Szak6C, MoveSzak6C, DrawSzak6C, kSzak6CGroups},
    {Kind::Szak9, MoveSzak9, DrawSzak9, kSzak9Groups},
};

// The kinds from Szak10 on, in their order.
static_assert(RowsInKeyOrder<&VisitorRow::kind>(kVisitorRows));

std::array<bool, kKindCount> gVisiting{};

}  // namespace

bool AddVisitor(Kind kind, int slot) {
  const EnemyKindRow* row = SmallKindRow(kind);
  if (!row || static_cast<std::size_t>(kind) >= std::size(kVisitorRows)) return false;
  if (slot < 0) {
    SpawnKind(*row);
  } else {
    SpawnKindSlot(*row, slot);
  }
  gVisiting[static_cast<std::size_t>(kind)] = true;
  return true;
}

void ClearVisitors() { gVisiting.fill(false); }

void RunVisitors() {
  for (const VisitorRow& row : kVisitorRows) {
    if (!gVisiting[static_cast<std::size_t>(row.kind)]) continue;
    row.move(0);
    row.draw(0);
    for (const GroupCalls& group : row.groups) {
      group.fire(0);
      group.move(0);
      group.draw(0);
    }
  }
}
