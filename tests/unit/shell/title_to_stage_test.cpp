// The real scenes from the title through the start menu into the first stage, played twice in one process on
// the headless backend: both plays give the same scenes and the same frames.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "shell/app.h"
#include "shell/scenes.h"
#include "support/headless_fixture.h"
#include "support/scene_print.h"

namespace {

constexpr int kFrames = 150;
constexpr int kEnterFrame = 10;  // title -> start menu
constexpr int kF1Frame = 60;     // start menu -> first stage

int gFrame = 0;
std::vector<std::string> gTrace;
std::vector<Scene> gScenes;  // the scene after each frame

void Observe() {
  ++gFrame;
  char line[96];
  std::snprintf(line, sizeof(line), "%d scene=%d hash=%016" PRIx64, gFrame, SceneNumber(gScene),
                plat::headless::LastFrameHash());
  gTrace.emplace_back(line);
  gScenes.push_back(gScene);
  for (const auto& [frame, key] : {std::pair{kEnterFrame, vk::kEnter}, {kF1Frame, vk::Function(1)}}) {
    if (gFrame + 1 == frame) plat::headless::PushKey(key, true);
    if (gFrame == frame) plat::headless::PushKey(key, false);
  }
}

std::vector<std::string> Play() {
  plat::Init(plat::Backend::Headless);
  plat::headless::SetWallSeconds(1);
  RestartFrameClock();
  gFrame = 0;
  gTrace.clear();
  gScenes.clear();
  SetFrameObserver(Observe);
  char name[] = "zantorex";
  char* argv[] = {name, nullptr};
  EXPECT_TRUE(StartGame(1, argv));
  for (int pass = 0; pass < 100000 && gFrame < kFrames; ++pass) {
    if (!RunMainLoopPass()) break;
  }
  SetFrameObserver(nullptr);
  return gTrace;
}

using TitleToStageTest = HeadlessTest;

TEST_F(TitleToStageTest, TwoPlaysGiveTheSameScenesAndFrames) {
  const std::vector<std::string> first = Play();
  const std::vector<Scene> scenes = gScenes;
  const std::vector<std::string> second = Play();
  ASSERT_EQ(first.size(), static_cast<size_t>(kFrames));
  EXPECT_EQ(first, second);
  // The scene after each frame (counted from 1): the key's frame changes it.
  const auto sceneAfter = [&](int frame) { return scenes[frame - 1]; };
  EXPECT_EQ(sceneAfter(kEnterFrame - 1), Scene::Title);
  EXPECT_EQ(sceneAfter(kEnterFrame), Scene::Menu);
  EXPECT_EQ(sceneAfter(kF1Frame - 1), Scene::Menu);
  EXPECT_EQ(sceneAfter(kF1Frame), Scene::Stage1);
  EXPECT_EQ(sceneAfter(kFrames), Scene::Stage1);
}

}  // namespace
