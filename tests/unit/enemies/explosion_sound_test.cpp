// An explosion plays the blast sound from its start on the first cell of each of its two loops: twice per
// explosion, each play restarting the sound.
#include "enemies/small_kinds.h"
#include "engine/sound/sound.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "platform/audio.h"
#include "unit/sound/sound_fixture.h"

namespace {

class ExplosionSoundTest : public SoundTest {};

TEST_F(ExplosionSoundTest, BlastSoundRestartsOnTheFirstCellOfEachLoop) {
  soundtest::WaveRecipe ramp;
  ramp.rate = plat::kMixRate;
  ramp.data = soundtest::Ramp16(plat::kMixRate);
  gSndBom = zoSound::LoadObject(Wave("bom.wav", ramp), 1);
  ASSERT_GE(gSndBom, 0);
  struct Case {
    void (*spawn)(int);
    void (*draw)(int);
    void (*hit)(int);
    int cells;
  } const cases[] = {{SpawnSzak10, DrawSzak10, HitSzak10, 10}, {SpawnSzak9, DrawSzak9, HitSzak9, 8}};
  for (const Case& c : cases) {
    ResetObjectsA();
    c.spawn(0);
    c.hit(0);
    zoSound::Play(gSndBom, -1);
    std::vector<int> restarts;
    for (int frame = 0; frame < 2 * c.cells; ++frame) {
      RunFrame();
      c.draw(0);
      if (zoSound::GetPosition(gSndBom) == 0) restarts.push_back(frame);
    }
    EXPECT_EQ(restarts, (std::vector<int>{0, c.cells}));
  }
}

}  // namespace
