// The generated data files go through the game's own loaders: every picture, both sounds, every song.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/sound/sound.h"
#include "game/picture_catalogue.h"
#include "platform/headless.h"
#include "shell/assets.h"
#include "support/headless_fixture.h"

using GameLoaderTest = HeadlessTest;

// Any message box the headless platform recorded while loading fails the test; catalogue entry i
// must then hold handle i + 4, and the pictures after it continue from kPictureTotal + 4.
TEST_F(GameLoaderTest, EveryPictureAndSoundLoadsWithoutABox) {
  LoadAssets();
  for (const auto& box : plat::headless::Boxes()) ADD_FAILURE() << box.caption << ": " << box.text;
  for (int i = 0; i < 150; ++i) {
    EXPECT_EQ(*kPictureCatalogue[i].handle, i + 4) << kPictureCatalogue[i].file;
  }
  for (int i = 0; i < static_cast<int>(std::size(kPicturesAfterCatalogue)); ++i) {
    EXPECT_EQ(*kPicturesAfterCatalogue[i].handle, kPictureTotal + i + 4) << kPicturesAfterCatalogue[i].file;
  }
  EXPECT_GE(gSndShot, 0);
  EXPECT_GE(gSndBom, 0);
}

// Each song is opened and stopped in turn, so gMidiOpen must read 1 every time; boxes from any
// song are checked once after the loop.
TEST_F(GameLoaderTest, EverySongOpens) {
  LoadAssets();
  for (const char* song : {"ZTM1", "ZTM2", "ZTM3", "ZTM4", "ZTM5", "ZTM6", "KRWN3", "ZTX"}) {
    zoSound::PlayMidi(std::string("MIDI/") + song + ".MID", 1);
    EXPECT_EQ(gMidiOpen, 1u) << song;
    zoSound::StopMidi();
  }
  for (const auto& box : plat::headless::Boxes()) ADD_FAILURE() << box.caption << ": " << box.text;
}
