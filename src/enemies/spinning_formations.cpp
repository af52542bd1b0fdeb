// The spinning formations as rows of the formation template, and their aimed lines as rows of their family.
// Each ship turns by 7 degrees at every drawn frame of its sprite, an angle that neither the release nor the
// reset touches, so it runs on from ship to ship and from wave to wave.
#include "enemies/spinning_formations.h"

#include <array>

#include "enemies/entry_points.h"
#include "enemies/explosion_pieces.h"
#include "enemies/formation_template.h"
#include "enemies/kind_calls.h"
#include "game/picture_catalogue.h"

namespace {

// The A kinds' release restarts the ship's timer, the B kinds' leaves it.
constexpr KindSpawn StartAt(int32_t x, int32_t y, bool restartsTimer) {
  return {.x = Fixed(x),
          .y = Fixed(y),
          .vx = Fixed(0),
          .vy = Fixed(0),
          .clearsSpare = false,
          .restartsTimer = restartsTimer};
}

// Gone beyond x 60 or 620, y -120 or 600: parked at x 340 below the field.
constexpr KindMove kLeaves = {
    .drift = Drift::Plus, .steer = 0.0f, .kill = {60.0f, 620.0f, -120.0f, 600.0f}, .parkX = 340.0f, .parkY = kParkY};

// The marker follows a locked ship at (30, 30) from its corner; it rests at (290, 0) after a release or an
// explosion and is put at (370, 0) when its ship leaves with the marker outside the keep window, whose right
// edge differs from kind to kind.
constexpr KindLock Markers(std::span<LockMarker> markers, int32_t keepRight) {
  return {.markers = markers,
          .followX = 30,
          .followY = 30,
          .restX = 290,
          .restY = 0,
          .awayX = 370,
          .awayY = 0,
          .markerBox = {150, keepRight, -70, 600},
          .sight = &gImgRock1,
          .sightCell = {0, 0, 60, 60}};
}

constexpr KindSprite Spinning(const int32_t* picture) { return {picture, {0, 0, 119, 119}, SpriteForm::Spinning, 7}; }

// Blended, five pieces of ZBAK3B and the wreck stops; plain, one blast of ZBAK2B and the wreck flies on.
constexpr auto kBlendedPieces = FivePieceBurst(&gImgZbak3b, Blit::Translucent, Blit::None);
constexpr ExplosionPiece kPieces[] = {
    kBlendedPieces[0], kBlendedPieces[1], kBlendedPieces[2],
    kBlendedPieces[3], kBlendedPieces[4], {&gImgZbak2b, kBlastCell, 0, 0, 0, 0, Blit::None, Blit::Keyed},
};

// The sprite is drawn whatever alive is, the explosion only while alive.
constexpr EnemyKindRow Ships(Kind kind, std::span<EnemySlot<FormationWords>> pool, KindSpawn start,
                             const int32_t* picture, KindLock markers) {
  return {.kind = kind,
          .slots = pool,
          .spawn = start,
          .move = kLeaves,
          .sprite = Spinning(picture),
          .spriteNeedsAlive = false,
          .explosion = {kPieces, 8, Wreck::StopsWhenBlended},
          .explosionNeedsAlive = true,
          .lock = markers};
}

// Down at 220 (the B kinds first rise at 400, then at 220), bending right (sx 1) or left (-1) by 110, 210 and
// 310, then across at 180.
constexpr std::array<Velocity, kFormationLegs> Curve(float sx, float firstVy, float vy) {
  return {{{0, firstVy}, {110 * sx, vy}, {210 * sx, vy}, {310 * sx, vy}, {180 * sx, 0}}};
}

// clang-format off
constexpr FormationRow kSpinners[] = {
    {Ships(Kind::Szak40A, gSzak40A, StartAt(205, -120, true), &gImgSzak40, Markers(gSzak40ALock, 620)), 40,
     Curve(1, 220, 220), {FireSzak40AShotA, FireSzak40AShotB, nullptr, nullptr, nullptr}, kAlways},
    {Ships(Kind::Szak41A, gSzak41A, StartAt(495, -120, true), &gImgSzak41, Markers(gSzak41ALock, 621)), 25,
     Curve(-1, 220, 220), {FireSzak41AShotA, FireSzak41AShotB, nullptr, nullptr, nullptr}, kAlways},
    {Ships(Kind::Szak40B, gSzak40B, StartAt(185, 600, false), &gImgSzak40, Markers(gSzak40BLock, 622)), 25,
     Curve(1, -400, -220), {}, kAlways},
    {Ships(Kind::Szak41B, gSzak41B, StartAt(515, 600, false), &gImgSzak41, Markers(gSzak41BLock, 623)), 25,
     Curve(-1, -400, -220), {}, kAlways},
};
// clang-format on

// ---- Aimed lines from the muzzle ship's (50, 50), freed as a whole once record 0, the slowest, has left; no
// bomb clear.
constexpr FormationLineForm kSpinnerLine = {.muzzle = {50, 50}, .end = LineEnd::WithRecordZero, .bombClear = false};
constexpr std::array<float, kMostLineRecords> kLadderA = {260, 280, 300, 320}, kLadderB = {260, 280, 300, 320, 340};

constexpr AimedLineShotRow kLines[] = {
    FormationLine(LinesOf<gSzak40AShotA>(), SlotsOf<gSzak40A>(), 0, kLadderA, kSpinnerLine),
    FormationLine(LinesOf<gSzak40AShotB>(), SlotsOf<gSzak40A>(), 1, kLadderB, kSpinnerLine),
    FormationLine(LinesOf<gSzak41AShotA>(), SlotsOf<gSzak41A>(), 0, kLadderA, kSpinnerLine),
    FormationLine(LinesOf<gSzak41AShotB>(), SlotsOf<gSzak41A>(), 1, kLadderB, kSpinnerLine),
};

}  // namespace

const FormationRow* SpinningFormationRow(Kind kind) { return FindKindRow(kSpinners, kind); }

ZANTOREX_FORMATION_ENTRIES(kSpinners[RowOfKind(kSpinners, Kind::Szak40A)], SpawnSzak40A, TickSzak40A, MoveSzak40A,
                           DrawSzak40A)
ZANTOREX_FORMATION_ENTRIES(kSpinners[RowOfKind(kSpinners, Kind::Szak41A)], SpawnSzak41A, TickSzak41A, MoveSzak41A,
                           DrawSzak41A)
ZANTOREX_FORMATION_ENTRIES(kSpinners[RowOfKind(kSpinners, Kind::Szak40B)], SpawnSzak40B, TickSzak40B, MoveSzak40B,
                           DrawSzak40B)
ZANTOREX_FORMATION_ENTRIES(kSpinners[RowOfKind(kSpinners, Kind::Szak41B)], SpawnSzak41B, TickSzak41B, MoveSzak41B,
                           DrawSzak41B)

ZANTOREX_GROUP_ENTRIES(kLines, gSzak40AShotA, FireSzak40AShotA, MoveSzak40AShotA, DrawSzak40AShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak40AShotB, FireSzak40AShotB, MoveSzak40AShotB, DrawSzak40AShotB)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak41AShotA, FireSzak41AShotA, MoveSzak41AShotA, DrawSzak41AShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak41AShotB, FireSzak41AShotB, MoveSzak41AShotB, DrawSzak41AShotB)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak40AGroups[] = {{{}, MoveSzak40AShotA, DrawSzak40AShotA},
                                         {{}, MoveSzak40AShotB, DrawSzak40AShotB}};
constexpr GroupCalls kSzak41AGroups[] = {{{}, MoveSzak41AShotA, DrawSzak41AShotA},
                                         {{}, MoveSzak41AShotB, DrawSzak41AShotB}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak40A, MoveSzak40A, DrawSzak40A, kSzak40AGroups, TickSzak40A},
    {Kind::Szak41A, MoveSzak41A, DrawSzak41A, kSzak41AGroups, TickSzak41A},
    {Kind::Szak40B, MoveSzak40B, DrawSzak40B, {}, TickSzak40B},
    {Kind::Szak41B, MoveSzak41B, DrawSzak41B, {}, TickSzak41B},
};
}  // namespace

const KindCalls* SpinningFormationCalls(Kind kind) { return FindKindRow(kCalls, kind); }
