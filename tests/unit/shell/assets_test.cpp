// Start-up loading: the handles the catalogue and the pictures after it get, and what one missing picture
// changes. The missing picture is taken away in a program folder of the test's own: this test program runs again
// from there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "game/picture_catalogue.h"
#include "game/score.h"
#include "platform/headless.h"
#include "platform/system_info.h"
#include "shell/app.h"
#include "shell/assets.h"
#include "support/headless_fixture.h"
#include "support/scene_print.h"

namespace fs = std::filesystem;

namespace {

using LoadAssetsTest = HeadlessTest;

constexpr const char* kMissingVariable = "ZANTOREX_MISSING_PICTURE";
// One picture of the catalogue and one loaded after it.
constexpr const char* kMissingPictures[] = {"VAL404", "SIDEPNL"};

TEST_F(LoadAssetsTest, HandlesFollowTheCatalogueAndTheTitleComesFirst) {
  gScene = Scene::Boss7Stage;
  gPrevScene = Scene::Stage2;
  gHiScore = 123456;
  LoadAssets();
  const std::pair<const int32_t*, int32_t> handles[] = {
      {&gImgZbak1b, 4},
      {&gImgMyme1, 12},
      {&gImgMymy, 15},
      {&gImgVal402A, 101},
      {&gImgVal402B, 102},
      {&gImgZfire1, 144},
      {&gImgBback1s, 145},
      {&gImgContinu1, 153},
      // After the catalogue, in their own order.
      {&gImgBoss4Body, 154},
      {&gImgBackdropScene4, 155},
      {&gImgSidePanels, 156},
      {&gImgBoss9Body, 157},
      {&gImgBackdropScene7, 158},
  };
  for (const auto& [handle, want] : handles) EXPECT_EQ(*handle, want);
  EXPECT_EQ(gScene, Scene::Title);
  EXPECT_EQ(gPrevScene, Scene::None);
  EXPECT_EQ(gHiScore, 500);
}

// The child of the test below, run from the folder that lacks the picture. It is registered only in that child
// (the variable names the missing picture), so no test run lists it on its own.
class ChildWithOnePictureMissing : public HeadlessTest {
 public:
  void TestBody() override {
    const std::string missing = std::getenv(kMissingVariable);
    LoadAssets();
    for (int i = 0; i < kPictureTotal; ++i) {
      const PictureEntry& entry = kPictureCatalogue[i];
      EXPECT_EQ(*entry.handle, entry.file == missing ? 0 : i + 4) << entry.file;
    }
    for (int i = 0; i < static_cast<int>(std::size(kPicturesAfterCatalogue)); ++i) {
      const PictureEntry& entry = kPicturesAfterCatalogue[i];
      EXPECT_EQ(*entry.handle, entry.file == missing ? 0 : 4 + kPictureTotal + i) << entry.file;
    }
    ASSERT_EQ(plat::headless::Boxes().size(), 1u);
    EXPECT_EQ(plat::headless::Boxes()[0].text, "zoDraw::LoadObject : BMPファイルを読み込めません");
    EXPECT_GE(gSndShot, 0);
    EXPECT_GE(gSndBom, 0);
    EXPECT_EQ(gScene, Scene::Title);
    EXPECT_EQ(gHiScore, 500);
  }
};
constexpr const char* kChildSuite = "LoadAssetsChild";
constexpr const char* kChildName = "OnePictureMissing";
[[maybe_unused]] const bool kChildRegistered = std::getenv(kMissingVariable) != nullptr &&
                                               (::testing::RegisterTest(
                                                    kChildSuite, kChildName, nullptr, nullptr, __FILE__, __LINE__,
                                                    []() -> HeadlessTest* { return new ChildWithOnePictureMissing; }),
                                                true);

// Runs this test program again from a program folder that lacks `missing`, as the child above.
void RunWithPictureMissing(const std::string& missing) {
  const fs::path bin = plat::ProgramDir();
  const fs::path folder = bin / ("missing-picture-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "IMAGE");
  for (const auto& file : fs::directory_iterator(bin / "IMAGE")) {
    if (file.path().stem() != missing) fs::create_symlink(file.path(), folder / "IMAGE" / file.path().filename());
  }
  fs::create_directory_symlink(bin / "SOUND", folder / "SOUND");
  fs::create_directory_symlink(bin / "MIDI", folder / "MIDI");
  // A hard link, so that the copy finds its program folder where it was started from.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path copy = folder / self.filename();
  std::error_code linkError;
  fs::create_hard_link(self, copy, linkError);
  if (linkError) fs::copy_file(self, copy);

  const std::string command = std::string(kMissingVariable) + "=" + missing + " " + copy.string() +
                              " --gtest_filter=" + kChildSuite + "." + kChildName + " 2>&1";
  std::string output;
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  char buffer[512];
  while (fgets(buffer, sizeof(buffer), child)) output += buffer;
  const int status = pclose(child);
  fs::remove_all(folder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

TEST(LoadAssetsMissing, MissingPictureLeavesItsHandle0AndTheRestInPlace) {
  for (const char* missing : kMissingPictures) {
    SCOPED_TRACE(missing);
    RunWithPictureMissing(missing);
  }
}

}  // namespace
