/*
 * Prepares and cleans up each sound test. SetUp starts the headless backend with an audio device
 * present, initialises sound and MIDI, empties the object table and the pack path, and makes a
 * folder for the test. TearDown stops MIDI, clears the objects and the music hooks, drains pending
 * events and deletes that folder. The helpers write WAV files into the folder and pull the mix
 * from the headless audio.
 */
#include "sound_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "engine/sound/sound.h"
#include "engine/system.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/music.h"
#include "platform/platform.h"
#include "platform/system_info.h"

void SoundTest::SetUp() {
  plat::Init(plat::Backend::Headless);
  plat::SetAudioDeviceMissing(false);
  ASSERT_EQ(zoSound::Init(), 1);
  zoSound::ResetObjects();
  zoSound::InitMidi();
  gSoundPackPath.clear();
  // Short: loaders keep names of at most 30 characters, folder included.
  folder_ = "st" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(plat::ProgramDir() + folder_);
  plat::headless::ClearBoxes();
}

void SoundTest::TearDown() {
  zoSound::StopMidi();
  zoSound::ResetObjects();
  plat::music::UseSynth(nullptr);
  plat::music::TraceCommands(false);
  plat::Event event;
  // Drains queued events so that none of them reach the next test.
  while (plat::PollEvent(event)) {
  }
  std::filesystem::remove_all(plat::ProgramDir() + folder_);
}

std::string SoundTest::Path(const std::string& file) const { return plat::ProgramDir() + folder_ + file; }

std::string SoundTest::Wave(const std::string& file, const soundtest::WaveRecipe& recipe) {
  soundtest::WriteFile(Path(file), soundtest::MakeWave(recipe));
  return Name(file);
}

std::vector<std::string> SoundTest::TakeBoxes() {
  std::vector<std::string> texts;
  for (const auto& box : plat::headless::Boxes()) texts.push_back(box.text);
  plat::headless::ClearBoxes();
  return texts;
}

std::vector<int16_t> SoundTest::Render(int frames) {
  // Two samples per frame, because the mix is interleaved stereo.
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  plat::RenderAudio(out.data(), frames);
  return out;
}

void SoundTest::RunFrame() {
  // At a 44100 mix rate this is 735 frames.
  constexpr int kFramesPerGameFrame = plat::kMixRate / 60;
  Render(kFramesPerGameFrame);
  gFrameSeconds = 1.0f / 60.0f;
}
