// The swooper formations of set A as rows of the formation template, and their aimed lines as rows of their
// family. Each ship flies down (or up) from its start point, bends ever more steeply toward the far side and
// runs out of the field sideways; ship 0 fires group A while its curve lies in the window 11-20 and ship 1
// group B in 21-30, whichever ship's window is open.
#include "enemies/swoopers_a.h"

#include "enemies/entry_points.h"
#include "enemies/explosion_pieces.h"
#include "enemies/formation_template.h"
#include "enemies/kind_calls.h"
#include "game/picture_catalogue.h"

namespace {

// The ships start again from a release; the release restarts the ship's timer.
constexpr KindSpawn StartAt(int32_t x, int32_t y) {
  return {.x = Fixed(x), .y = Fixed(y), .vx = Fixed(0), .vy = Fixed(0), .clearsSpare = false, .restartsTimer = true};
}

constexpr StrictBox<float> kGoneRight = {-kNoBound, 620.0f, -kNoBound, 600.0f};
constexpr StrictBox<float> kGoneLeft = {80.0f, kNoBound, -kNoBound, 600.0f};
constexpr KindMove Leaves(StrictBox<float> kill) {
  return {.drift = Drift::Plus, .steer = 0.0f, .kill = kill, .parkX = kParkX, .parkY = kParkY};
}

constexpr KindSprite Cells(const int32_t* picture) { return {picture, {0, 0, 100, 100}, SpriteForm::ByPhase, 0}; }

// The core and six pieces of debris, the last two half bright; the wreck stops.
constexpr ExplosionPiece kPieces[] = {
    kCoreBlast,
    Debris(-4, -6),
    Debris(1, 7),
    Debris(7, -1),
    Debris(-6, 3),
    Debris(-7, -6, Blit::Translucent),
    Debris(5, -8, Blit::Translucent),
};
constexpr KindExplosion kBursts = {.pieces = kPieces, .cells = 8, .wreck = Wreck::Stops};

constexpr EnemyKindRow Ships(Kind kind, std::span<EnemySlot<FormationWords>> pool, KindSpawn start,
                             StrictBox<float> kill, const int32_t* picture) {
  return {.kind = kind,
          .slots = pool,
          .spawn = start,
          .move = Leaves(kill),
          .sprite = Cells(picture),
          .spriteNeedsAlive = false,
          .explosion = kBursts,
          .explosionNeedsAlive = false};
}

// Down (sy 1) or up (-1) at 220, bending to the right (sx 1) or left (-1) by 110, 210 and 310, then straight
// across at 410.
constexpr std::array<Velocity, kFormationLegs> Curve(float sx, float sy) {
  return {{{0, 220 * sy}, {110 * sx, 220 * sy}, {210 * sx, 220 * sy}, {310 * sx, 220 * sy}, {410 * sx, 0}}};
}
constexpr float kRate = 25.0f;
// clang-format off
constexpr FormationRow kSwoopers[] = {
    {Ships(Kind::Szak30A, gSzak30A, StartAt(185, -100), kGoneRight, &gImgSzak30), kRate, Curve(1, 1),
     {nullptr, FireSzak30AShotA, FireSzak30AShotB, nullptr, nullptr}, kAlways},
    {Ships(Kind::Szak31A, gSzak31A, StartAt(515, -100), kGoneLeft, &gImgSzak31), kRate, Curve(-1, 1),
     {nullptr, FireSzak31AShotA, FireSzak31AShotB, nullptr, nullptr}, kAlways},
    // The risers fire only while the sub-mode is 1.
    {Ships(Kind::Szak32A, gSzak32A, StartAt(185, 600), kGoneRight, &gImgSzak32), kRate, Curve(1, -1),
     {nullptr, FireSzak32AShotA, FireSzak32AShotB, nullptr, nullptr}, kSubMode1},
    {Ships(Kind::Szak33A, gSzak33A, StartAt(515, 600), kGoneLeft, &gImgSzak33), kRate, Curve(-1, -1),
     {nullptr, FireSzak33AShotA, FireSzak33AShotB, nullptr, nullptr}, kSubMode1},
};
// clang-format on

// ---- The aimed lines, each record at its own speed from the muzzle ship's (40, 50), removed on its own and
// fired again alone; the bomb clears them.
constexpr FormationLineForm kSwooperLine = {.muzzle = {40, 50}, .end = LineEnd::EachRecord, .bombClear = true};
constexpr std::array<float, kMostLineRecords> kFastA = {230, 270, 310, 350}, kFastB = {200, 230, 260, 290, 340};
constexpr std::array<float, kMostLineRecords> kSlowA = {80, 100, 120, 140}, kSlowB = {80, 100, 120, 140, 160};

constexpr AimedLineShotRow kLines[] = {
    FormationLine(LinesOf<gSzak30AShotA>(), SlotsOf<gSzak30A>(), 0, kFastA, kSwooperLine),
    FormationLine(LinesOf<gSzak30AShotB>(), SlotsOf<gSzak30A>(), 1, kFastB, kSwooperLine),
    FormationLine(LinesOf<gSzak31AShotA>(), SlotsOf<gSzak31A>(), 0, kFastA, kSwooperLine),
    FormationLine(LinesOf<gSzak31AShotB>(), SlotsOf<gSzak31A>(), 1, kFastB, kSwooperLine),
    FormationLine(LinesOf<gSzak32AShotA>(), SlotsOf<gSzak32A>(), 0, kSlowA, kSwooperLine),
    FormationLine(LinesOf<gSzak32AShotB>(), SlotsOf<gSzak32A>(), 1, kSlowB, kSwooperLine),
    FormationLine(LinesOf<gSzak33AShotA>(), SlotsOf<gSzak33A>(), 0, kSlowA, kSwooperLine),
    FormationLine(LinesOf<gSzak33AShotB>(), SlotsOf<gSzak33A>(), 1, kSlowB, kSwooperLine),
};

}  // namespace

const FormationRow* SwooperARow(Kind kind) { return FindKindRow(kSwoopers, kind); }

ZANTOREX_FORMATION_ENTRIES(kSwoopers[RowOfKind(kSwoopers, Kind::Szak30A)], SpawnSzak30A, TickSzak30A, MoveSzak30A,
                           DrawSzak30A)
ZANTOREX_FORMATION_ENTRIES(kSwoopers[RowOfKind(kSwoopers, Kind::Szak31A)], SpawnSzak31A, TickSzak31A, MoveSzak31A,
                           DrawSzak31A)
ZANTOREX_FORMATION_ENTRIES(kSwoopers[RowOfKind(kSwoopers, Kind::Szak32A)], SpawnSzak32A, TickSzak32A, MoveSzak32A,
                           DrawSzak32A)
ZANTOREX_FORMATION_ENTRIES(kSwoopers[RowOfKind(kSwoopers, Kind::Szak33A)], SpawnSzak33A, TickSzak33A, MoveSzak33A,
                           DrawSzak33A)

ZANTOREX_GROUP_ENTRIES(kLines, gSzak30AShotA, FireSzak30AShotA, MoveSzak30AShotA, DrawSzak30AShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak30AShotB, FireSzak30AShotB, MoveSzak30AShotB, DrawSzak30AShotB)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak31AShotA, FireSzak31AShotA, MoveSzak31AShotA, DrawSzak31AShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak31AShotB, FireSzak31AShotB, MoveSzak31AShotB, DrawSzak31AShotB)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak32AShotA, FireSzak32AShotA, MoveSzak32AShotA, DrawSzak32AShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak32AShotB, FireSzak32AShotB, MoveSzak32AShotB, DrawSzak32AShotB)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak33AShotA, FireSzak33AShotA, MoveSzak33AShotA, DrawSzak33AShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak33AShotB, FireSzak33AShotB, MoveSzak33AShotB, DrawSzak33AShotB)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak30AGroups[] = {{{}, MoveSzak30AShotA, DrawSzak30AShotA},
                                         {{}, MoveSzak30AShotB, DrawSzak30AShotB}};
constexpr GroupCalls kSzak31AGroups[] = {{{}, MoveSzak31AShotA, DrawSzak31AShotA},
                                         {{}, MoveSzak31AShotB, DrawSzak31AShotB}};
constexpr GroupCalls kSzak32AGroups[] = {{{}, MoveSzak32AShotA, DrawSzak32AShotA},
                                         {{}, MoveSzak32AShotB, DrawSzak32AShotB}};
constexpr GroupCalls kSzak33AGroups[] = {{{}, MoveSzak33AShotA, DrawSzak33AShotA},
                                         {{}, MoveSzak33AShotB, DrawSzak33AShotB}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak30A, MoveSzak30A, DrawSzak30A, kSzak30AGroups, TickSzak30A},
    {Kind::Szak31A, MoveSzak31A, DrawSzak31A, kSzak31AGroups, TickSzak31A},
    {Kind::Szak32A, MoveSzak32A, DrawSzak32A, kSzak32AGroups, TickSzak32A},
    {Kind::Szak33A, MoveSzak33A, DrawSzak33A, kSzak33AGroups, TickSzak33A},
};
}  // namespace

const KindCalls* SwooperACalls(Kind kind) { return FindKindRow(kCalls, kind); }
