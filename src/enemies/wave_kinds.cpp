// The waves of five as rows of the kind template, released by their own tick, and their bullet groups as rows
// of the spread family.
#include "enemies/wave_kinds.h"

#include "enemies/entry_points.h"
#include "enemies/explosion_pieces.h"
#include "enemies/five_way_spread.h"
#include "enemies/kind_calls.h"
#include "enemies/kind_template.h"
#include "enemies/release_timers.h"
#include "game/picture_catalogue.h"

// The timers run 0 to 500, a cycle of 501 calls.
constexpr KindReleases kWaveReleases = {100, {501, 0, Wrap::BeforeTest}};

namespace {

// The ships dive along one 45-degree line at 200 pixels per second on each axis and leave at the far side
// about 2.65 seconds later.
constexpr KindSpawn Dive(int32_t x, int32_t vx) {
  // Szak21C starts at x 90 heading right and Szak22C at x 620 heading left, both at y 20, so the
  // two waves mirror each other. Every value is fixed, so all ships of a wave fly the same path
  // and only their release times differ.
  return {.x = Fixed(x), .y = Fixed(20), .vx = Fixed(vx), .vy = Fixed(200), .clearsSpare = true};
}
// The kill box runs from x 90 to 620 and from y -90 to 600. A ship crosses from one side bound to
// the other in (620 - 90) / 200 = 2.65 s, before it would reach y 600 at (600 - 20) / 200 = 2.9 s,
// so the far side bound is what frees it and parks it.
constexpr KindMove kDives = {
    .drift = Drift::Plus, .steer = 0.0f, .kill = {90.0f, 620.0f, -90.0f, 600.0f}, .parkX = kParkX, .parkY = kParkY};
// Both kinds draw a keyed 90 by 90 cell from the top left of their own picture; only the picture
// differs.
constexpr KindSprite Sprite(const int32_t* picture) { return {picture, {0, 0, 90, 90}, SpriteForm::Keyed, 0}; }

// Unlike Szak12's row, both rows set spriteNeedsAlive and explosionNeedsAlive.
constexpr EnemyKindRow kWaves[] = {
    {.kind = Kind::Szak21C,
     .slots = std::span(gSzak21C),
     .spawn = Dive(90, 200),
     .move = kDives,
     .sprite = Sprite(&gImgSzak21),
     .spriteNeedsAlive = true,
     .explosion = {kCoreAndDebris, 8, Wreck::KeepsMoving},
     .explosionNeedsAlive = true},
    // Szak22C's wreck stops where it was hit.
    {.kind = Kind::Szak22C,
     .slots = std::span(gSzak22C),
     .spawn = Dive(620, -200),
     .move = kDives,
     .sprite = Sprite(&gImgSzak22),
     .spriteNeedsAlive = true,
     .explosion = {kCoreAndDebris, 8, Wreck::Stops},
     .explosionNeedsAlive = true},
};

// Each spread ties one kind's slots to its five shot pools. Each group entry below receives the
// spread and one of those pools.
constexpr auto kSpread21C =
    FiveWaySpread<gSzak21C, gSzak21CShotA, gSzak21CShotB, gSzak21CShotC, gSzak21CShotD, gSzak21CShotE>();
constexpr auto kSpread22C =
    FiveWaySpread<gSzak22C, gSzak22CShotA, gSzak22CShotB, gSzak22CShotC, gSzak22CShotD, gSzak22CShotE>();

}  // namespace

// Returns nullptr for any other kind, so KindRowOf in the visitors moves on to the next file's
// lookup.
const EnemyKindRow* WaveKindRow(Kind kind) { return FindKindRow(kWaves, kind); }

// Each wrapper finds its row by kind on every call rather than by a fixed index, so the rows of
// kWaves can be reordered safely. Only the spawn reads its argument, as the slot. Each tick call
// is one step of the kWaveReleases schedule.
void TickSzak21C(int) { TickKind(kWaves[RowOfKind(kWaves, Kind::Szak21C)], kWaveReleases); }
void SpawnSzak21C(int i) { SpawnKindSlot(kWaves[RowOfKind(kWaves, Kind::Szak21C)], i); }
void MoveSzak21C(int) { MoveKind(kWaves[RowOfKind(kWaves, Kind::Szak21C)]); }
void DrawSzak21C(int) { DrawKind(kWaves[RowOfKind(kWaves, Kind::Szak21C)]); }
// Szak22C uses the same kWaveReleases, so both kinds release on the same schedule when ticked
// alike.
void TickSzak22C(int) { TickKind(kWaves[RowOfKind(kWaves, Kind::Szak22C)], kWaveReleases); }
void SpawnSzak22C(int i) { SpawnKindSlot(kWaves[RowOfKind(kWaves, Kind::Szak22C)], i); }
void MoveSzak22C(int) { MoveKind(kWaves[RowOfKind(kWaves, Kind::Szak22C)]); }
void DrawSzak22C(int) { DrawKind(kWaves[RowOfKind(kWaves, Kind::Szak22C)]); }

ZANTOREX_GROUP_ENTRIES(kSpread21C, gSzak21CShotA, FireSzak21CShotA, MoveSzak21CShotA, DrawSzak21CShotA)
ZANTOREX_GROUP_ENTRIES(kSpread21C, gSzak21CShotB, FireSzak21CShotB, MoveSzak21CShotB, DrawSzak21CShotB)
ZANTOREX_GROUP_ENTRIES(kSpread21C, gSzak21CShotC, FireSzak21CShotC, MoveSzak21CShotC, DrawSzak21CShotC)
ZANTOREX_GROUP_ENTRIES(kSpread21C, gSzak21CShotD, FireSzak21CShotD, MoveSzak21CShotD, DrawSzak21CShotD)
ZANTOREX_GROUP_ENTRIES(kSpread21C, gSzak21CShotE, FireSzak21CShotE, MoveSzak21CShotE, DrawSzak21CShotE)
ZANTOREX_GROUP_ENTRIES(kSpread22C, gSzak22CShotA, FireSzak22CShotA, MoveSzak22CShotA, DrawSzak22CShotA)
ZANTOREX_GROUP_ENTRIES(kSpread22C, gSzak22CShotB, FireSzak22CShotB, MoveSzak22CShotB, DrawSzak22CShotB)
ZANTOREX_GROUP_ENTRIES(kSpread22C, gSzak22CShotC, FireSzak22CShotC, MoveSzak22CShotC, DrawSzak22CShotC)
ZANTOREX_GROUP_ENTRIES(kSpread22C, gSzak22CShotD, FireSzak22CShotD, MoveSzak22CShotD, DrawSzak22CShotD)
ZANTOREX_GROUP_ENTRIES(kSpread22C, gSzak22CShotE, FireSzak22CShotE, MoveSzak22CShotE, DrawSzak22CShotE)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

// This order, A to E, is the order in which RunVisitors fires, moves and draws the groups each
// frame.
constexpr GroupCalls kSzak21CGroups[] = {{FireSzak21CShotA, MoveSzak21CShotA, DrawSzak21CShotA},
                                         {FireSzak21CShotB, MoveSzak21CShotB, DrawSzak21CShotB},
                                         {FireSzak21CShotC, MoveSzak21CShotC, DrawSzak21CShotC},
                                         {FireSzak21CShotD, MoveSzak21CShotD, DrawSzak21CShotD},
                                         {FireSzak21CShotE, MoveSzak21CShotE, DrawSzak21CShotE}};
constexpr GroupCalls kSzak22CGroups[] = {{FireSzak22CShotA, MoveSzak22CShotA, DrawSzak22CShotA},
                                         {FireSzak22CShotB, MoveSzak22CShotB, DrawSzak22CShotB},
                                         {FireSzak22CShotC, MoveSzak22CShotC, DrawSzak22CShotC},
                                         {FireSzak22CShotD, MoveSzak22CShotD, DrawSzak22CShotD},
                                         {FireSzak22CShotE, MoveSzak22CShotE, DrawSzak22CShotE}};
// The tick is the last field of each row. A visitor added for every slot therefore skips the
// immediate spawn, and its ships are released through TickSzak21C or TickSzak22C.
constexpr KindCalls kCalls[] = {
    {Kind::Szak21C, MoveSzak21C, DrawSzak21C, kSzak21CGroups, TickSzak21C},
    {Kind::Szak22C, MoveSzak22C, DrawSzak22C, kSzak22CGroups, TickSzak22C},
};
}  // namespace

const KindCalls* WaveKindCalls(Kind kind) { return FindKindRow(kCalls, kind); }
