// A face that fontconfig lists but that cannot be read (its file gone since, a dangling link): the next face
// is used, and the failure is said once, not at every text draw.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/font.h"
#include "platform/headless.h"
#include "support/text_fixture.h"

namespace {

namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(FontFallback, AnUnreadableFaceIsSaidOnceAndTheNextOneUsed) {
  if (!fs::exists(kPinnedGothic)) GTEST_SKIP() << kPinnedGothic << " is not installed";
  // A private fontconfig setup whose one folder holds a link to the Gothic face.
  const fs::path dir = fs::temp_directory_path() / ("zantorex-fonts-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "fonts");
  const fs::path face = dir / "fonts" / "gothic.ttf";
  fs::create_symlink(kPinnedGothic, face);
  std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir / "fonts").string()
                                    << "</dir><cachedir>" << (dir / "cache").string() << "</cachedir></fontconfig>\n";
  setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
  plat::ForgetFontSetup();
  // However the test ends, the tests after it find the system's faces again.
  struct SystemSetupAfter {
    fs::path dir;
    ~SystemSetupAfter() {
      unsetenv("FONTCONFIG_FILE");
      plat::ForgetFontSetup();
      fs::remove_all(dir);
    }
  } systemSetupAfter{dir};
  const std::vector<plat::FaceInfo> faces = plat::ListFaces();  // fontconfig reads the folder now
  ASSERT_FALSE(faces.empty());
  ASSERT_LE(faces.size(), 2u);
  ASSERT_EQ(faces[0].family, "VL Gothic");
  // The file goes away behind fontconfig's back: the link now points nowhere.
  fs::remove(face);
  fs::create_symlink(dir / "gone.ttf", face);

  testing::internal::CaptureStderr();
  std::string files[3];
  for (int i = 0; i < 3; ++i) {
    plat::FontRequest request;
    request.height = 12 + 4 * i;
    const plat::FontHandle font = plat::OpenFont(request);
    ASSERT_GE(font, 0);
    files[i] = plat::FontFile(font);
    EXPECT_GT(plat::GetGlyph(font, U'A').ink.size(), 0u);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  for (const std::string& file : files) EXPECT_EQ(file, kPinnedGothic);  // the face on its usual path
  EXPECT_EQ(Count(said, "cannot read " + face.string()), 1) << said;
}

}  // namespace
