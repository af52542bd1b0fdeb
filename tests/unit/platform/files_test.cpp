// The platform's file calls: only regular files open, a folder lists its regular files in byte order, and
// sizes and seeks are told in 64 bits.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder under the temp directory, named after the test, so the tests
    // don't share files.
    dir = std::filesystem::temp_directory_path() /
          ("zantorex_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears whatever an earlier run left behind before the fixture is laid out again.
    std::filesystem::remove_all(dir);
    // A folder whose name looks like a sound file, so opening and listing must go by kind rather
    // than by name.
    std::filesystem::create_directories(dir / "SUB.WAV");
    // Each file holds its own name, so b.bmp is 5 bytes long; A.BMP and a.bmp differ only in case.
    for (const char* name : {"b.bmp", "A.BMP", "a.bmp"}) std::ofstream(dir / name) << name;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
  std::filesystem::path dir;
};

TEST_F(FilesTest, OnlyARegularFileOpens) {
  struct Case {
    std::string path;
    bool opens;
  };
  for (const Case& c :
       {Case{Path("a.bmp"), true}, Case{Path("SUB.WAV"), false}, Case{Path("none.bmp"), false}, Case{"", false}}) {
    std::FILE* file = plat::OpenRegularFile(c.path);
    EXPECT_EQ(file != nullptr, c.opens) << c.path;
    if (file) std::fclose(file);
  }
}

TEST_F(FilesTest, AFolderListsItsRegularFilesInByteOrder) {
  // SUB.WAV is left out, and 'A' (0x41) sorts before 'a' (0x61), which sorts before 'b'.
  EXPECT_EQ(plat::RegularFilesIn(dir.string()), (std::vector<std::string>{"A.BMP", "a.bmp", "b.bmp"}));
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(plat::RegularFilesIn(Path("none")).empty());
}

TEST_F(FilesTest, SizeAndSeekAnswerForAnOpenFile) {
  std::FILE* file = plat::OpenRegularFile(Path("b.bmp"));
  ASSERT_NE(file, nullptr);
  uint64_t size = 0;
  EXPECT_TRUE(plat::FileSize(file, size));
  EXPECT_EQ(size, 5u);
  EXPECT_TRUE(plat::SeekTo(file, 1));
  // Offset 1 in the text "b.bmp" is the dot.
  EXPECT_EQ(std::fgetc(file), '.');
  EXPECT_FALSE(plat::SeekTo(file, UINT64_MAX)) << "beyond what a file offset holds";
  std::fclose(file);
}

}  // namespace
