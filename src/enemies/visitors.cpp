#include "enemies/visitors.h"

#include <array>
#include <span>

#include "enemies/gunships.h"
#include "enemies/kind_template.h"
#include "enemies/large_crossers.h"
#include "enemies/side_crossers.h"
#include "enemies/small_kinds.h"
#include "enemies/szak12.h"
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
constexpr GroupCalls kSzak6DGroups[] = {
    ZANTOREX_GROUP(Szak6DShotA), ZANTOREX_GROUP(Szak6DShotB), ZANTOREX_GROUP(Szak6DShotC), ZANTOREX_GROUP(Szak6DShotD),
    ZANTOREX_GROUP(Szak6DShotE), ZANTOREX_GROUP(Szak6DShotF), ZANTOREX_GROUP(Szak6DShotG)};
constexpr GroupCalls kSzak6EGroups[] = {
    ZANTOREX_GROUP(Szak6EShotA), ZANTOREX_GROUP(Szak6EShotB), ZANTOREX_GROUP(Szak6EShotC), ZANTOREX_GROUP(Szak6EShotD),
    ZANTOREX_GROUP(Szak6EShotE), ZANTOREX_GROUP(Szak6EShotF), ZANTOREX_GROUP(Szak6EShotG)};
constexpr GroupCalls kSzak12Groups[] = {
    ZANTOREX_GROUP(Szak12ShotA), ZANTOREX_GROUP(Szak12ShotB), ZANTOREX_GROUP(Szak12ShotC),
    ZANTOREX_GROUP(Szak12ShotD), ZANTOREX_GROUP(Szak12ShotE), ZANTOREX_COLUMNS(Szak12ShotF),
    ZANTOREX_COLUMNS(Szak12ShotG), ZANTOREX_COLUMNS(Szak12ShotH), ZANTOREX_COLUMNS(Szak12ShotI),
    ZANTOREX_COLUMNS(Szak12ShotJ)};
constexpr GroupCalls kSzak13AGroups[] = {
    ZANTOREX_GROUP(Szak13AShotA), ZANTOREX_GROUP(Szak13AShotB), ZANTOREX_GROUP(Szak13AShotC),
    ZANTOREX_GROUP(Szak13AShotD), ZANTOREX_GROUP(Szak13AShotE), ZANTOREX_GROUP(Szak13AShotF)};
constexpr GroupCalls kSzak13BGroups[] = {
    ZANTOREX_GROUP(Szak13BShotA), ZANTOREX_GROUP(Szak13BShotB), ZANTOREX_GROUP(Szak13BShotC),
    ZANTOREX_GROUP(Szak13BShotD), ZANTOREX_GROUP(Szak13BShotE), ZANTOREX_GROUP(Szak13BShotF)};
constexpr GroupCalls kSzak52AGroups[] = {
    ZANTOREX_GROUP(Szak52AShotA), ZANTOREX_GROUP(Szak52AShotB), ZANTOREX_GROUP(Szak52AShotC),
    ZANTOREX_GROUP(Szak52AShotD), ZANTOREX_GROUP(Szak52AShotE), ZANTOREX_GROUP(Szak52AShotF),
    ZANTOREX_GROUP(Szak52AShotG), ZANTOREX_GROUP(Szak52AShotH)};
constexpr GroupCalls kSzak52BGroups[] = {
    ZANTOREX_GROUP(Szak52BShotA), ZANTOREX_GROUP(Szak52BShotB), ZANTOREX_GROUP(Szak52BShotC),
    ZANTOREX_GROUP(Szak52BShotD), ZANTOREX_GROUP(Szak52BShotE), ZANTOREX_GROUP(Szak52BShotF),
    ZANTOREX_GROUP(Szak52BShotG), ZANTOREX_GROUP(Szak52BShotH)};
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
    {Kind::Szak6D, MoveSzak6D, DrawSzak6D, kSzak6DGroups},
    {Kind::Szak6E, MoveSzak6E, DrawSzak6E, kSzak6EGroups},
    {Kind::Szak12, MoveSzak12, DrawSzak12, kSzak12Groups},
    {Kind::Szak13A, MoveSzak13A, DrawSzak13A, kSzak13AGroups},
    {Kind::Szak13B, MoveSzak13B, DrawSzak13B, kSzak13BGroups},
    {Kind::Szak52A, MoveSzak52A, DrawSzak52A, kSzak52AGroups},
    {Kind::Szak52B, MoveSzak52B, DrawSzak52B, kSzak52BGroups},
};

// The kinds from Szak10 on, in their order.
static_assert(RowsInKeyOrder<&VisitorRow::kind>(kVisitorRows));

std::array<bool, kKindCount> gVisiting{};

// Each kind Part's table of template rows.
constexpr const EnemyKindRow* (*kKindRowTables[])(Kind) = {SmallKindRow, GunshipRow, Szak12Row, SideCrosserRow,
                                                           LargeCrosserRow};

const EnemyKindRow* KindRowOf(Kind kind) {
  for (const auto table : kKindRowTables) {
    if (const EnemyKindRow* row = table(kind)) return row;
  }
  return nullptr;
}

}  // namespace

bool AddVisitor(Kind kind, int slot) {
  const EnemyKindRow* row = KindRowOf(kind);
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
