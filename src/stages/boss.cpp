#include "stages/boss.h"

#include "engine/draw/blit.h"
#include "engine/system.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/table_order.h"

namespace {

// The script timer runs at 10 a second.
constexpr float kScriptRate = 10.0f;
// The entry picture is gone once its top has passed this far above the field.
constexpr float kIntroGoneAbove = -480.0f;

// Flames: 80 by 80 cells 0 to 9 of their strip; the flame frame wraps after 9 and counts its wraps up to 4.
constexpr int32_t kFlameCell = 80, kLastFlameFrame = 9, kLastFlameCycle = 4;
// Sights: the 60 by 60 cell of ROCK1.
constexpr int32_t kSightCell = 60;

int32_t Whole(float v) { return static_cast<int32_t>(v); }

void DrawPicture(const BossPicture& p, float x, float y) {
  zoDraw::BltKeyed(Whole(x), Whole(y), *p.handle, 0, 0, p.width, p.height);
}

void Act(const ScriptAction& a, const BossDescription& d) {
  const BossView& v = d.view;
  IntroRecord* intro = d.intro.record;
  switch (a.act) {
    case ScriptAct::Place:
      *v.x = a.a;
      *v.y = a.b;
      break;
    case ScriptAct::Move:
      *v.x += a.a * gFrameSeconds;
      *v.y += a.b * gFrameSeconds;
      break;
    case ScriptAct::ShowIntro:
      DrawPicture(d.intro.picture, intro->x, intro->y);
      intro->x = a.a;
      intro->y = a.b;
      intro->vy = a.c;
      break;
    case ScriptAct::RiseIntro:
      // Drawn before it moves: each frame shows where the previous one left it.
      DrawPicture(d.intro.picture, intro->x, intro->y);
      intro->x = a.a;
      intro->y -= intro->vy * gFrameSeconds;
      if (intro->y < kIntroGoneAbove) {
        intro->vy = 0.0f;
        intro->x = kParkX;
        intro->y = kParkY;
      }
      break;
    case ScriptAct::Rewind: *v.scriptTimer = a.a; break;
  }
}

void DrawSight(const LockMarker* set, int32_t i) {
  if (set && set[i].locked != 0) zoDraw::BltKeyed(set[i].x, set[i].y, gImgRock1, 0, 0, kSightCell, kSightCell);
}

}  // namespace

void MoveBoss(const BossDescription& d) {
  *d.view.scriptTimer += kScriptRate * gFrameSeconds;
  // Every row is tested in order against the timer as it stands when its turn comes: only a loop point changes
  // it, so a script whose loop point comes last tests every row against the value this step reached, and one
  // whose loop point comes first lets the rows after it act on the rewound timer in the same step.
  for (const ScriptRow& row : d.script) {
    if (row.window.Holds(*d.view.scriptTimer)) Act(row.action, d);
  }
}

void DrawBoss(const BossDescription& d) {
  const BossView& v = d.view;
  DrawPicture(d.body, *v.x, *v.y);
  // A hit changes nothing in the picture: the mark is only consumed.
  if (*v.hitFlag > 0) {
    *v.hitFlag = 0;
    *v.hitSeen = 1;
  }
  const int32_t x = Whole(*v.x), y = Whole(*v.y), f = *v.flameFrame;
  for (const FlameRow& flame : d.flames) {
    if (*v.hp > 0.0f && *v.hp <= flame.upTo) {
      zoDraw::BltKeyed(x + flame.dx, y + flame.dy + flame.slide * f, *flame.strip, kFlameCell * f, 0,
                       kFlameCell * f + kFlameCell, kFlameCell);
    }
  }
  // The flames play on every frame, shown or not.
  *v.flameFrame += 1;
  if (*v.flameFrame > kLastFlameFrame) {
    *v.flameFrame = 0;
    *v.flameCycle += 1;
    if (*v.flameCycle > kLastFlameCycle) *v.flameCycle = 0;
  }
  for (int32_t i = 0; i < d.sights.count; ++i) {
    DrawSight(d.sights.setA, i);
    DrawSight(d.sights.setB, i);
  }
  DefeatBoss(d);
}

namespace {

struct DescriptionRow {
  Boss key;
  const BossDescription* description;
};
constexpr DescriptionRow kDescriptions[] = {
    {Boss::Boss2, &kBoss2Description}, {Boss::Boss4, &kBoss4Description}, {Boss::Boss8, &kBoss8Description},
    {Boss::Boss5, &kBoss5Description}, {Boss::Boss6, &kBoss6Description}, {Boss::Boss7, &kBoss7Description},
    {Boss::Boss3, &kBoss3Description}, {Boss::Boss9, &kBoss9Description},
};
static_assert(RowsInKeyOrder<&DescriptionRow::key>(kDescriptions, kBossCount));

}  // namespace

const BossDescription& BossDescriptionOf(Boss boss) { return *kDescriptions[static_cast<int>(boss)].description; }
