#include "enemies/visitors.h"

#include <array>
#include <span>

#include "enemies/formation_template.h"
#include "enemies/gunships.h"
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

// A group that its owner's move fires has no fire of its own here.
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
  // The kinds that release their own slots: a visit without a slot ticks them every frame instead of spawning
  // every slot at once, so their ships come one by one as in a stage's window.
  void (*tick)(int) = nullptr;
};

// clang-format off
// The columns take two arguments.
#define ZANTOREX_GROUP(name) {Fire##name, Move##name, Draw##name}
#define ZANTOREX_COLUMNS(name) {[](int) { Fire##name(0, 0); }, [](int) { Move##name(0, 0); }, [](int) { Draw##name(0, 0); }}
#define ZANTOREX_FIRED_BY_OWNER(name) {nullptr, Move##name, Draw##name}
#define ZANTOREX_SPREAD_OF(kind, l0, l1, l2, l3, l4) \
  ZANTOREX_GROUP(kind##Shot##l0), ZANTOREX_GROUP(kind##Shot##l1), ZANTOREX_GROUP(kind##Shot##l2), \
  ZANTOREX_GROUP(kind##Shot##l3), ZANTOREX_GROUP(kind##Shot##l4)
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
constexpr GroupCalls kSzak21AGroups[] = {ZANTOREX_COLUMNS(Szak21AShotA), ZANTOREX_SPREAD_OF(Szak21A, B, C, D, E, F)};
constexpr GroupCalls kSzak21BGroups[] = {ZANTOREX_COLUMNS(Szak21BShotA), ZANTOREX_SPREAD_OF(Szak21B, B, C, D, E, F)};
constexpr GroupCalls kSzak21CGroups[] = {ZANTOREX_SPREAD_OF(Szak21C, A, B, C, D, E)};
constexpr GroupCalls kSzak22AGroups[] = {ZANTOREX_COLUMNS(Szak22AShotA), ZANTOREX_SPREAD_OF(Szak22A, B, C, D, E, F)};
constexpr GroupCalls kSzak22BGroups[] = {ZANTOREX_COLUMNS(Szak22BShotA), ZANTOREX_SPREAD_OF(Szak22B, B, C, D, E, F)};
constexpr GroupCalls kSzak22CGroups[] = {ZANTOREX_SPREAD_OF(Szak22C, A, B, C, D, E)};
constexpr GroupCalls kSzak30AGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak30AShotA), ZANTOREX_FIRED_BY_OWNER(Szak30AShotB)};
constexpr GroupCalls kSzak31AGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak31AShotA), ZANTOREX_FIRED_BY_OWNER(Szak31AShotB)};
constexpr GroupCalls kSzak32AGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak32AShotA), ZANTOREX_FIRED_BY_OWNER(Szak32AShotB)};
constexpr GroupCalls kSzak33AGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak33AShotA), ZANTOREX_FIRED_BY_OWNER(Szak33AShotB)};
constexpr GroupCalls kSzak30BGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak30BShotA)};
constexpr GroupCalls kSzak31BGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak31BShotA)};
constexpr GroupCalls kSzak32BGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak32BShotA)};
constexpr GroupCalls kSzak33BGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak33BShotA)};
constexpr GroupCalls kSzak40AGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak40AShotA), ZANTOREX_FIRED_BY_OWNER(Szak40AShotB)};
constexpr GroupCalls kSzak41AGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak41AShotA), ZANTOREX_FIRED_BY_OWNER(Szak41AShotB)};
constexpr GroupCalls kSzak51Groups[] = {
    ZANTOREX_GROUP(Szak51ShotA), ZANTOREX_GROUP(Szak51ShotB), ZANTOREX_GROUP(Szak51ShotC), ZANTOREX_GROUP(Szak51ShotD),
    ZANTOREX_GROUP(Szak51ShotE), ZANTOREX_GROUP(Szak51ShotF), ZANTOREX_GROUP(Szak51ShotG), ZANTOREX_GROUP(Szak51ShotH)};
constexpr GroupCalls kSzak52CGroups[] = {ZANTOREX_GROUP(Szak52CShotA), ZANTOREX_GROUP(Szak52CShotB),
                                         ZANTOREX_GROUP(Szak52CShotC), ZANTOREX_GROUP(Szak52CShotD)};
constexpr GroupCalls kSzak53AGroups[] = {ZANTOREX_GROUP(Szak53AShotA), ZANTOREX_GROUP(Szak53AShotB),
                                         ZANTOREX_FIRED_BY_OWNER(Szak53AShotC)};
constexpr GroupCalls kSzak53BGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak53BShotA), ZANTOREX_GROUP(Szak53BShotB),
                                         ZANTOREX_GROUP(Szak53BShotC)};
constexpr GroupCalls kSzak50BGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak50BShotA), ZANTOREX_FIRED_BY_OWNER(Szak50BShotB),
                                         ZANTOREX_FIRED_BY_OWNER(Szak50BShotC)};
constexpr GroupCalls kSzak50CGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak50CShotA), ZANTOREX_FIRED_BY_OWNER(Szak50CShotB),
                                         ZANTOREX_FIRED_BY_OWNER(Szak50CShotC)};
constexpr GroupCalls kSzak54AGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak54AShotA)};
constexpr GroupCalls kSzak54BGroups[] = {ZANTOREX_FIRED_BY_OWNER(Szak54BShotA)};
constexpr GroupCalls kSzak60Groups[] = {ZANTOREX_FIRED_BY_OWNER(Szak60ShotA)};
#undef ZANTOREX_GROUP
#undef ZANTOREX_COLUMNS
#undef ZANTOREX_FIRED_BY_OWNER
#undef ZANTOREX_SPREAD_OF
// clang-format on

// The heavies' operations take no argument.
#define ZANTOREX_HEAVY(name) [](int) { Move##name(); }, [](int) { Draw##name(); }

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
    {Kind::Szak21A, MoveSzak21A, DrawSzak21A, kSzak21AGroups},
    {Kind::Szak21B, MoveSzak21B, DrawSzak21B, kSzak21BGroups},
    {Kind::Szak21C, MoveSzak21C, DrawSzak21C, kSzak21CGroups, TickSzak21C},
    {Kind::Szak22A, MoveSzak22A, DrawSzak22A, kSzak22AGroups},
    {Kind::Szak22B, MoveSzak22B, DrawSzak22B, kSzak22BGroups},
    {Kind::Szak22C, MoveSzak22C, DrawSzak22C, kSzak22CGroups, TickSzak22C},
    {Kind::Szak30A, MoveSzak30A, DrawSzak30A, kSzak30AGroups, TickSzak30A},
    {Kind::Szak31A, MoveSzak31A, DrawSzak31A, kSzak31AGroups, TickSzak31A},
    {Kind::Szak32A, MoveSzak32A, DrawSzak32A, kSzak32AGroups, TickSzak32A},
    {Kind::Szak33A, MoveSzak33A, DrawSzak33A, kSzak33AGroups, TickSzak33A},
    {Kind::Szak30B, MoveSzak30B, DrawSzak30B, kSzak30BGroups, TickSzak30B},
    {Kind::Szak31B, MoveSzak31B, DrawSzak31B, kSzak31BGroups, TickSzak31B},
    {Kind::Szak32B, MoveSzak32B, DrawSzak32B, kSzak32BGroups, TickSzak32B},
    {Kind::Szak33B, MoveSzak33B, DrawSzak33B, kSzak33BGroups, TickSzak33B},
    {Kind::Szak40A, MoveSzak40A, DrawSzak40A, kSzak40AGroups, TickSzak40A},
    {Kind::Szak41A, MoveSzak41A, DrawSzak41A, kSzak41AGroups, TickSzak41A},
    {Kind::Szak40B, MoveSzak40B, DrawSzak40B, {}, TickSzak40B},
    {Kind::Szak41B, MoveSzak41B, DrawSzak41B, {}, TickSzak41B},
    {Kind::Szak50A, ZANTOREX_HEAVY(Szak50A), {}},
    {Kind::Szak51, ZANTOREX_HEAVY(Szak51), kSzak51Groups},
    {Kind::Szak52C, ZANTOREX_HEAVY(Szak52C), kSzak52CGroups},
    {Kind::Szak53A, ZANTOREX_HEAVY(Szak53A), kSzak53AGroups},
    {Kind::Szak53B, ZANTOREX_HEAVY(Szak53B), kSzak53BGroups},
    {Kind::Szak50B, ZANTOREX_HEAVY(Szak50B), kSzak50BGroups},
    {Kind::Szak50C, ZANTOREX_HEAVY(Szak50C), kSzak50CGroups},
    {Kind::Szak54A, ZANTOREX_HEAVY(Szak54A), kSzak54AGroups},
    {Kind::Szak54B, ZANTOREX_HEAVY(Szak54B), kSzak54BGroups},
    {Kind::Szak60, ZANTOREX_HEAVY(Szak60), kSzak60Groups},
};
#undef ZANTOREX_HEAVY

// In the kinds' order; a kind that cannot visit yet has no row.
consteval bool InKindOrder() {
  for (std::size_t i = 1; i < std::size(kVisitorRows); ++i) {
    if (kVisitorRows[i - 1].kind >= kVisitorRows[i].kind) return false;
  }
  return true;
}
static_assert(InKindOrder());

const VisitorRow* FindVisitorRow(Kind kind) {
  for (const VisitorRow& row : kVisitorRows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// The kind template's row of a kind, from the table of its Part.
const EnemyKindRow* KindRowOf(Kind kind) {
  for (auto* find : {SmallKindRow, GunshipRow, Szak12Row, SideCrosserRow, LargeCrosserRow, SideDrifterRow, WaveKindRow,
                     PlainHeavyRow, PhasedHeavyKindRow}) {
    if (const EnemyKindRow* row = find(kind)) return row;
  }
  for (auto* find : {SwooperARow, SwooperBRow, SpinningFormationRow}) {
    if (const FormationRow* row = find(kind)) return &row->ships;
  }
  return nullptr;
}

std::array<bool, kKindCount> gVisiting{}, gTicking{};
bool gVisitorsOnly = false;

}  // namespace

void SetVisitorsOnly(bool on) { gVisitorsOnly = on; }
bool VisitorsOnly() { return gVisitorsOnly; }

bool AddVisitor(Kind kind, int slot) {
  const EnemyKindRow* row = KindRowOf(kind);
  const VisitorRow* visitor = FindVisitorRow(kind);
  if (!row || !visitor) return false;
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

void RunVisitors() {
  for (const VisitorRow& row : kVisitorRows) {
    if (!gVisiting[static_cast<std::size_t>(row.kind)]) continue;
    if (gTicking[static_cast<std::size_t>(row.kind)]) row.tick(0);
    row.move(0);
    row.draw(0);
    for (const GroupCalls& group : row.groups) {
      if (group.fire) group.fire(0);
      group.move(0);
      group.draw(0);
    }
  }
}
