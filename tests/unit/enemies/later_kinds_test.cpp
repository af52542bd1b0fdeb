// The later stages' kinds: the gunships Szak6D and Szak6E, Szak12, the side crossers Szak13A and Szak13B and the
// large crossers Szak52A and Szak52B. Their spawn formulas, flight, kill bounds and parking, explosions, sprites,
// the lock-on markers of the four lockable ones, and a homing beam stream striking a live gunship.
#include <cstdint>

#include "enemies/gunships.h"
#include "enemies/large_crossers.h"
#include "enemies/side_crossers.h"
#include "enemies/szak12.h"
#include "game/homing.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "player/homing_beams.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

// The fields of one slot the tests read and write, whatever the kind's layout.
struct View {
  float &x, &y, &vx, &vy;
  int32_t &loopCount, &explosionFrame, &alive, &hit;
  int32_t* spare;  // the word the spawn clears
  int32_t* angle;  // the spinning gunships' turn
};
template <auto& Pool>
View ViewOf(int i) {
  auto& s = Pool[i];
  int32_t* angle = nullptr;
  int32_t* spare = nullptr;
  if constexpr (requires { s.angle; }) angle = &s.angle;
  if constexpr (requires { s.spare; }) spare = &s.spare;
  return {s.x, s.y, s.vx, s.vy, s.loopCount, s.explosionFrame, s.alive, s.hit, spare, angle};
}
// The gunships keep two spare words: Szak6D's spawn clears the second, Szak6E's the first.
View ViewOfSzak6D(int i) {
  View v = ViewOf<gSzak6D>(i);
  v.spare = &gSzak6D[i].spare2;
  return v;
}
View ViewOfSzak6E(int i) {
  View v = ViewOf<gSzak6E>(i);
  v.spare = &gSzak6E[i].spare1;
  return v;
}

struct KindOps {
  const char* name;
  void (*spawn)(int);
  void (*move)(int);
  void (*draw)(int);
  void (*hit)(int);
  View (*slot)(int);
  int slots;
  LockMarker* markers;  // nullptr: not lockable
};

// clang-format off
const KindOps kSzak6D  = {"Szak6D",  SpawnSzak6D,  MoveSzak6D,  DrawSzak6D,  HitSzak6D,  ViewOfSzak6D,     3, gSzak6DLock};
const KindOps kSzak6E  = {"Szak6E",  SpawnSzak6E,  MoveSzak6E,  DrawSzak6E,  HitSzak6E,  ViewOfSzak6E,     3, gSzak6ELock};
const KindOps kSzak12  = {"Szak12",  SpawnSzak12,  MoveSzak12,  DrawSzak12,  HitSzak12,  ViewOf<gSzak12>,  3, nullptr};
const KindOps kSzak13A = {"Szak13A", SpawnSzak13A, MoveSzak13A, DrawSzak13A, HitSzak13A, ViewOf<gSzak13A>, 3, gSzak13ALock};
const KindOps kSzak13B = {"Szak13B", SpawnSzak13B, MoveSzak13B, DrawSzak13B, HitSzak13B, ViewOf<gSzak13B>, 3, gSzak13BLock};
const KindOps kSzak52A = {"Szak52A", SpawnSzak52A, MoveSzak52A, DrawSzak52A, HitSzak52A, ViewOf<gSzak52A>, 1, nullptr};
const KindOps kSzak52B = {"Szak52B", SpawnSzak52B, MoveSzak52B, DrawSzak52B, HitSzak52B, ViewOf<gSzak52B>, 1, nullptr};
// clang-format on
const KindOps* const kKinds[] = {&kSzak6D, &kSzak6E, &kSzak12, &kSzak13A, &kSzak13B, &kSzak52A, &kSzak52B};
const KindOps* const kLockable[] = {&kSzak6D, &kSzak6E, &kSzak13A, &kSzak13B};

class LaterKindsTest : public EnemyTest {
 protected:
  // Spawns the kind and puts its last slot at (x, y) with the speeds given.
  static View Place(const KindOps& k, float x, float y, float vx = 0.0f, float vy = 0.0f) {
    k.spawn(0);
    View s = k.slot(k.slots - 1);
    s.x = x;
    s.y = y;
    s.vx = vx;
    s.vy = vy;
    return s;
  }
};

TEST_F(LaterKindsTest, SpawnDrawsItsFormulasSlotBySlotAndWritesOnlyFreeSlots) {
  struct Start {
    float x, y, vx, vy;
  };
  struct Case {
    const KindOps* kind;
    int draws;  // random numbers per slot, in the order y (or x), vx, vy
    Start (*expect)(const int* r);
  } const cases[] = {
      // clang-format off
      {&kSzak6D, 3, [](const int* r) { return Start{90, float(r[0] % 100), float(100 - r[1] % 50), float(90 - r[2] % 50)}; }},
      {&kSzak6E, 3, [](const int* r) { return Start{620, float(r[0] % 100), float(100 - r[1] % 50), float(90 - r[2] % 50)}; }},
      {&kSzak12, 3, [](const int* r) { return Start{float(160 + r[0] % 400), -100, float(50 + r[1] % 50), float(52 + r[2] % 68)}; }},
      {&kSzak13A, 3, [](const int* r) { return Start{90, float(r[0] % 200), float(50 + r[1] % 50), float(50 + r[2] % 60)}; }},
      {&kSzak13B, 3, [](const int* r) { return Start{620, float(r[0] % 200), float(50 + r[1] % 50), float(50 + r[2] % 60)}; }},
      // vx is not written: it keeps the 7 set below.
      {&kSzak52A, 1, [](const int* r) { return Start{-20, -160, 7, float(80 + r[0] % 80)}; }},
      {&kSzak52B, 1, [](const int* r) { return Start{620, -160, 7, float(80 + r[0] % 80)}; }},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->name);
    SeedRand(23);
    int r[9];
    for (int& n : r) n = Rand();
    SeedRand(23);
    for (int i = 0; i < c.kind->slots; ++i) {
      View s = c.kind->slot(i);
      s.vx = 7.0f;
      s.loopCount = 1;
      s.hit = 1;
      s.explosionFrame = 5;
      if (s.spare) *s.spare = 9;
      if (s.angle) *s.angle = 14;
      if (c.kind->markers) c.kind->markers[i] = {111, 222, 1, 0};
    }
    c.kind->spawn(0);
    EXPECT_EQ(RandDrawCount(), static_cast<uint64_t>(c.draws * c.kind->slots));
    for (int i = 0; i < c.kind->slots; ++i) {
      const View s = c.kind->slot(i);
      const Start e = c.expect(r + c.draws * i);
      EXPECT_EQ(s.x, e.x) << i;
      EXPECT_EQ(s.y, e.y) << i;
      EXPECT_EQ(s.vx, e.vx) << i;
      EXPECT_EQ(s.vy, e.vy) << i;
      EXPECT_EQ(s.alive, 1);
      EXPECT_EQ(s.hit, 0);
      EXPECT_EQ(s.explosionFrame, 0);
      EXPECT_EQ(s.loopCount, 1);  // left as it stands
      EXPECT_EQ(*s.spare, 0);
      if (s.angle) {
        EXPECT_EQ(*s.angle, 14);  // the spin goes on from where it stood
      }
      if (c.kind->markers) {
        EXPECT_EQ(c.kind->markers[i].x, 111);  // the spawn leaves the marker alone
        EXPECT_EQ(c.kind->markers[i].locked, 1u);
      }
    }
    const uint64_t draws = RandDrawCount();
    c.kind->spawn(0);  // every slot alive: nothing is drawn or written
    EXPECT_EQ(RandDrawCount(), draws);
  }
}

TEST_F(LaterKindsTest, FlightCrossesOrFallsAsEachKindDoes) {
  // One move of 1/60 s from (300, 300) with vx 60 and vy 30.
  struct Case {
    const KindOps* kind;
    float x, y;
  } const cases[] = {
      {&kSzak6D, 301.0f, 300.5f},  {&kSzak6E, 299.0f, 300.5f},   // across by vx, down by vy
      {&kSzak12, 300.0f, 300.5f},                                // straight down: vx is never read
      {&kSzak13A, 301.0f, 300.0f}, {&kSzak13B, 299.0f, 300.0f},  // level: vy is never read
      {&kSzak52A, 300.5f, 300.5f}, {&kSzak52B, 299.5f, 300.5f},  // the 45-degree diagonal, both by vy
  };
  for (const Case& c : cases) {
    View s = Place(*c.kind, 300.0f, 300.0f, 60.0f, 30.0f);
    c.kind->move(0);
    EXPECT_FLOAT_EQ(s.x, c.x) << c.kind->name;
    EXPECT_FLOAT_EQ(s.y, c.y) << c.kind->name;
  }
}

TEST_F(LaterKindsTest, KillBoundsAreStrictAndParkWhereTheKindSays) {
  struct Case {
    const KindOps* kind;
    float x, y;
    bool freed;
    float parkX;
  } const cases[] = {
      {&kSzak6D, 90.0f, 300, false, 0},     {&kSzak6D, 89.99f, 300, true, 360},    {&kSzak6D, 620.0f, 300, false, 0},
      {&kSzak6D, 620.01f, 300, true, 360},  {&kSzak6E, 620.01f, 300, true, 360},   {&kSzak6E, 300, 600.0f, false, 0},
      {&kSzak6E, 300, 600.01f, true, 360},  {&kSzak13A, 89.99f, 0, true, 360},     {&kSzak13B, 620.0f, 199, false, 0},
      {&kSzak13B, 300, 600.01f, true, 360}, {&kSzak12, 300, 600.0f, false, 0},     {&kSzak12, 300, 600.01f, true, -500},
      {&kSzak12, 99.99f, 300, true, -500},  {&kSzak12, 100.0f, 300, false, 0},     {&kSzak52A, 900, 300, false, 0},
      {&kSzak52B, -400, 600.0f, false, 0},  {&kSzak52A, 300, 600.01f, true, -500},
  };
  for (const Case& c : cases) {
    View s = Place(*c.kind, c.x, c.y);
    c.kind->move(0);
    EXPECT_EQ(s.alive, c.freed ? 0 : 1) << c.kind->name << " at " << c.x << "," << c.y;
    if (c.freed) {
      EXPECT_EQ(s.x, c.parkX) << c.kind->name;
      EXPECT_EQ(s.y, kParkY) << c.kind->name;
    }
  }
  // Szak12 waits above the field after the reset; the first move parks it below, unspawned.
  ResetObjectsA();
  EXPECT_EQ(gSzak12[1].y, kParkAboveY);
  MoveSzak12(0);
  EXPECT_EQ(gSzak12[1].x, kParkX);
  EXPECT_EQ(gSzak12[1].y, kParkY);
  EXPECT_EQ(gSzak12[1].alive, 0);
}

TEST_F(LaterKindsTest, LockedMarkersFollowTheirShipAndComeToRestWhereItLeaves) {
  gImgRock1 = MakeFilled(60, 60, 0x07E0);
  for (const KindOps* k : kLockable) {
    SCOPED_TRACE(k->name);
    LockMarker& marker = k->markers[2];
    // The reset leaves the markers at (-500, 500), and the moves that park the free slots keep them there.
    ResetObjectsA();
    k->move(0);
    EXPECT_EQ(marker.x, -500);
    EXPECT_EQ(marker.y, 500);

    View s = Place(*k, 300.7f, 150.2f);
    marker.locked = 1;
    zoDraw::Clear(0);
    k->draw(0);
    EXPECT_EQ(marker.x, 310);
    EXPECT_EQ(marker.y, 160);
    EXPECT_EQ(Back(315, 165), 0x07E0);  // the sight

    // Out through the bottom: the marker stays, locked, wherever it is.
    marker.x = 50;
    s.y = 600.5f;
    k->move(0);
    EXPECT_EQ(s.alive, 0);
    EXPECT_EQ(marker.locked, 1u);
    EXPECT_EQ(marker.x, 50);
    // Out through a side with the marker inside x 110 to 620: it stays too; outside: at rest at (370, 0).
    for (const int markerX : {110, 620, 109, 621}) {
      Place(*k, 80.0f, 150.0f);
      marker = {markerX, 40, 1, 0};
      k->move(0);
      const bool inside = markerX >= 110 && markerX <= 620;
      EXPECT_EQ(marker.locked, inside ? 1u : 0u) << markerX;
      EXPECT_EQ(marker.x, inside ? markerX : 370) << markerX;
      EXPECT_EQ(marker.y, inside ? 40 : 0) << markerX;
    }
    // The end of an explosion puts it at rest at (290, 0).
    Place(*k, 300.0f, 150.0f);
    marker = {310, 160, 1, 0};
    k->hit(2);
    for (int frame = 0; frame < 16; ++frame) k->draw(0);
    EXPECT_EQ(marker.locked, 0u);
    EXPECT_EQ(marker.x, 290);
    EXPECT_EQ(marker.y, 0);
  }
}

TEST_F(LaterKindsTest, AnExplosionLasts16DrawsTheGunshipsStandStillTheLargeCrossersFlyOn) {
  for (int blend : {0, 1, 2}) {
    gBlendEffects = static_cast<uint32_t>(blend);
    for (const KindOps* k : kKinds) {
      const bool fliesOn = k == &kSzak52A || k == &kSzak52B;
      View s = Place(*k, 300.0f, 200.0f, 30.0f, 60.0f);
      k->hit(k->slots - 1);
      int frames = 0;
      while (s.alive != 0 && frames < 100) {
        k->move(0);
        k->draw(0);
        ++frames;
        if (frames == 3) k->hit(k->slots - 1);  // struck again: changes nothing
        if (frames == 1) {
          EXPECT_EQ(s.vy, fliesOn ? 60.0f : 0.0f) << k->name;
        }
      }
      EXPECT_EQ(frames, 16) << k->name << " blend " << blend;
      EXPECT_EQ(s.hit, 0) << k->name;
      EXPECT_EQ(s.loopCount, 0) << k->name;
      EXPECT_EQ(s.explosionFrame, 0) << k->name;
      EXPECT_EQ(s.x, kParkX) << k->name;
      EXPECT_EQ(s.y, kParkY) << k->name;
    }
  }
}

TEST_F(LaterKindsTest, AStruckSlotNoLongerAliveExplodesOnlyWhereTheKindDoesNotAskForAlive) {
  gImgSzak6 = MakeFilled(79, 79, 0x001F);
  struct Case {
    const KindOps* kind;
    bool explodes;  // else the slot is drawn as if unhit
  } const cases[] = {{&kSzak6D, false}, {&kSzak6E, false}, {&kSzak13A, false},
                     {&kSzak12, true},  {&kSzak52A, true}, {&kSzak52B, true}};
  for (const Case& c : cases) {
    View s = Place(*c.kind, 300.0f, 200.0f);
    s.alive = 0;
    s.hit = 1;
    if (s.angle) *s.angle = 21;
    c.kind->draw(0);
    EXPECT_EQ(s.explosionFrame, c.explodes ? 1 : 0) << c.kind->name;
    if (s.angle) {
      EXPECT_EQ(*s.angle, 28) << c.kind->name;  // the gunships' sprite, spinning on
    }
  }
}

TEST_F(LaterKindsTest, SpritesOfFreeSlotsAreDrawnButTheCrossersOfTheSidesShowOnlyWhileAlive) {
  gImgSzak6 = MakeFilled(79, 79, 0x001F);
  gImgSzak12 = MakeFilled(80, 100, 0x001F);
  gImgSzak13 = MakeFilled(80, 60, 0x001F);
  gImgSzak52 = MakeFilled(200, 160, 0x001F);
  struct Case {
    const KindOps* kind;
    bool drawnFree;
  } const cases[] = {{&kSzak6D, true},   {&kSzak6E, true},  {&kSzak12, true}, {&kSzak13A, false},
                     {&kSzak13B, false}, {&kSzak52A, true}, {&kSzak52B, true}};
  for (const Case& c : cases) {
    View s = Place(*c.kind, 300.0f, 200.0f);
    s.alive = 0;
    zoDraw::Clear(0);
    c.kind->draw(0);
    EXPECT_EQ(Back(340, 230), c.drawnFree ? 0x001F : 0) << c.kind->name;
  }
  // The gunships turn 7 degrees a drawn frame and start again at 0 once past 359.
  gSzak6E[0].angle = 350;
  DrawSzak6E(0);
  EXPECT_EQ(gSzak6E[0].angle, 357);
  DrawSzak6E(0);
  EXPECT_EQ(gSzak6E[0].angle, 0);
}

// Distinct pictures for the three explosion strips; keyed pieces show their own colour over the grey field,
// added ones add to it and half-blended ones average with it.
constexpr uint16_t kGrey = 0x4208;
constexpr uint16_t kZbak2b = 0x2104, kZbak3b = 0x0010, kZbak6b = 0x0800;
constexpr uint16_t Added(uint16_t piece) { return static_cast<uint16_t>(kGrey + piece); }

TEST_F(LaterKindsTest, ExplosionPiecesOfEachBlendSetting) {
  gImgZbak2b = MakeFilled(640, 80, kZbak2b);
  gImgZbak3b = MakeFilled(640, 80, kZbak3b);
  gImgZbak6b = MakeFilled(320, 40, kZbak6b);
  struct Case {
    const KindOps* kind;
    int frame;
    int px, py;
    uint16_t blended, plain;
  } const cases[] = {
      // Gunships: the core added under the debris; plain, the keyed core without debris.
      {&kSzak6D, 0, 305, 305, Added(kZbak2b), kZbak2b},
      {&kSzak6D, 0, 330, 330, static_cast<uint16_t>(Added(kZbak2b) + 6 * kZbak6b), kZbak2b},
      // Szak12: piece 2 alone at frame 7 is half blended, piece 1 alone is added.
      {&kSzak12, 7, 430, 430, 0x3186, kZbak2b},
      {&kSzak12, 7, 430, 330, Added(kZbak2b), kZbak2b},
      // Side crossers: ZBAK3B added when blended, the ZBAK2B core when plain.
      {&kSzak13B, 0, 305, 305, Added(kZbak3b), kZbak2b},
      // Large crossers: keyed in both settings; the seventh piece is their one difference.
      {&kSzak52A, 0, 300, 300, kZbak3b, kZbak3b},
      {&kSzak52B, 0, 300, 300, kZbak2b, kZbak2b},
  };
  for (const Case& c : cases) {
    for (int blend : {1, 0}) {
      gBlendEffects = static_cast<uint32_t>(blend);
      View s = Place(*c.kind, 300.0f, 300.0f);
      if (c.kind == &kSzak52A || c.kind == &kSzak52B) s.y = 200.0f;  // the seventh piece lies at (-2, +92)
      s.hit = 1;
      s.explosionFrame = c.frame;
      zoDraw::Clear(kGrey);
      c.kind->draw(0);
      EXPECT_EQ(Back(c.px, c.py), blend == 1 ? c.blended : c.plain)
          << c.kind->name << " at " << c.px << "," << c.py << " blend " << blend;
    }
  }
}

// With the harder difficulty the stages send a stream of homing beams at every live gunship; the last beam of a
// stream that reaches its locked marker strikes the gunship and scores.
TEST_F(LaterKindsTest, ABeamStreamStrikesALockedLiveGunshipAndScores) {
  gGameMode = 1;
  gGameSubMode = 0;
  gScore = 0;
  gPlayerX = 540.0f;  // Szak6D's beams bend to the left of the ship first
  SpawnSzak6D(0);
  gSzak6D[0].x = 250.0f;
  gSzak6D[0].y = 60.0f;
  gSzak6D[0].vx = 60.0f;
  gSzak6D[0].vy = 40.0f;
  gSzak6DLock[0].locked = 1;
  int frame = 0;
  for (; frame < 400 && gSzak6D[0].hit == 0; ++frame) {
    MoveSzak6D(0);
    DrawSzak6D(0);
    FireBeamsOnSzak6D();
    HomeBeamOnSzak6D(0);
  }
  EXPECT_EQ(gSzak6D[0].hit, 1) << "after " << frame << " frames";
  EXPECT_EQ(gScore, kBeamPoints);
  EXPECT_EQ(gSzak6D[0].alive, 1);  // the wreck burns where it was struck
  for (int i = 0; i < 16; ++i) DrawSzak6D(0);
  EXPECT_EQ(gSzak6D[0].alive, 0);
  EXPECT_EQ(gSzak6DLock[0].x, 290);
  EXPECT_EQ(gSzak6DLock[0].locked, 0u);
}

}  // namespace
