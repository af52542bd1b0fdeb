// A headless run with its audio device open, a fresh table of sound objects, and a folder under the program
// folder for the files a test makes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound_files.h"

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // name inside the test's folder, as a loader takes it (relative to the program folder).
  std::string Name(const std::string& file) const { return folder_ + file; }
  // The full path of such a name.
  std::string Path(const std::string& file) const;
  // Writes a WAV file and returns its loader name.
  std::string Wave(const std::string& file, const soundtest::WaveRecipe& recipe);

  // Texts of the error boxes shown since the last call.
  std::vector<std::string> TakeBoxes();

  // Pulls frames of the mix, interleaved stereo.
  static std::vector<int16_t> Render(int frames);
  // Pulls the mix for one 60 Hz frame of the game (735 frames) and sets gFrameSeconds to its length.
  static void RunFrame();

 private:
  std::string folder_;
};
