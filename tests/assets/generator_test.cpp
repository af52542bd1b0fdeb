// The generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "data_files.h"

using namespace assets_test;
namespace fs = std::filesystem;

TEST(Generator, SameBytesOnEveryRun) {
  const fs::path out = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string cmd = ProgramDir() + "/assetgen --out " + out.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), out);
    EXPECT_EQ(ReadBytes(entry.path().string()), ReadBytes((fs::path(ProgramDir()) / rel).string())) << rel;
    ++files;
  }
  EXPECT_EQ(files, 149 + 5 + 2 + 8);  // the catalogue's pictures and the five after it, sounds, songs
  fs::remove_all(out);
}
