/*
 * Tests the sound object table through zoSound calls against the headless mixer. It covers the
 * load limits (mix counts, table size, name length, formats the mixer refuses), the order in which
 * plays use duplicates, and that bad handles are ignored. It also covers value clamps, decibel
 * volume, echoes, pause, release and restore, format selection, synchronous play and running
 * without a device. The test sounds are ramps whose samples count 1, 2, 3 and so on, so a rendered
 * value shows the play position. Obj and Voice read the global table directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/random.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "engine/sound/wave_format.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "sound_fixture.h"

namespace {

// A second of 16-bit mono at the mix rate: samples 1, 2, 3, ...
soundtest::WaveRecipe Ramp() {
  soundtest::WaveRecipe recipe;
  // At the mix rate each source frame becomes exactly one output frame, so rendered values equal
  // the ramp values.
  recipe.rate = plat::kMixRate;
  recipe.data = soundtest::Ramp16(plat::kMixRate);
  return recipe;
}

constexpr const char* kBufferBox = "zoSound::LoadObject : サウンドバッファが生成できません";

const zoSound::SoundObject& Obj(int handle) { return gSoundObjects[handle]; }

// The platform voice id of one duplicate; the tests expect -1 once buffers are released.
int Voice(int handle, int duplicate) { return Obj(handle).buffers[duplicate]; }

}  // namespace

using SoundObjects = SoundTest;

TEST_F(SoundObjects, MixCountsUpToTenAreAcceptedAndAboveRefused) {
  const std::string name = Wave("a.wav", Ramp());
  struct Case {
    int mix;
    int handle;  // -1: refused
    uint32_t duplicates;
    int echo;
  };
  // Expected results: 10 gives ten duplicates with echo 0, and 11 is refused. -3 gives three
  // duplicates with echo -1, while 0 and 1 each give one duplicate with echo -1. 2 gives two
  // duplicates with echo 0, and INT_MIN is refused. Handles count up only for accepted loads,
  // because a refused load takes no slot.
  const Case cases[] = {{10, 0, 10, 0}, {11, -1, 0, 0}, {-3, 1, 3, -1},     {0, 2, 1, -1},
                        {1, 3, 1, -1},  {2, 4, 2, 0},   {INT_MIN, -1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(zoSound::LoadObject(name, c.mix), c.handle) << c.mix;
    if (c.handle < 0) {
      EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"zoSound::LoadObject : ミックス数が多過ぎます"}) << c.mix;
      continue;
    }
    EXPECT_EQ(Obj(c.handle).mixCount, c.duplicates) << c.mix;
    EXPECT_EQ(Obj(c.handle).echo, c.echo) << c.mix;
    for (uint32_t j = 0; j < c.duplicates; ++j) EXPECT_GE(Voice(c.handle, static_cast<int>(j)), 0) << c.mix;
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(SoundObjects, The71stLoadIsRefusedAndAReleasedHandleIsTakenAgain) {
  const std::string name = Wave("a.wav", Ramp());
  // Fills every one of the kObjectCount slots before the load that goes one over.
  for (int i = 0; i < zoSound::kObjectCount; ++i) ASSERT_EQ(zoSound::LoadObject(name, 1), i);
  EXPECT_EQ(zoSound::LoadObject(name, 1), -1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"zoSound::LoadObject : オブジェクト数が多過ぎます"});
  // Releasing slot 5 frees it, and the next load is given that same slot.
  zoSound::ReleaseObject(5);
  EXPECT_EQ(Obj(5).loaded, 0u);
  EXPECT_EQ(zoSound::LoadObject(name, 1), 5);
}

TEST_F(SoundObjects, NamesOfThirtyCharactersAreKeptLongerOnesRefusedAfterTheLoad) {
  // The name is the folder prefix, then enough 'n's, then ".wav", for exactly 30 characters. With
  // an 8-character folder such as "st12345/", that is 18 n's.
  const std::string thirty = Wave(std::string(30 - Name("").size() - 4, 'n') + ".wav", Ramp());
  ASSERT_EQ(thirty.size(), 30u);
  EXPECT_EQ(zoSound::LoadObject(thirty, 1), 0);
  EXPECT_EQ(Obj(0).name, thirty);
  const std::string longer = Wave(std::string(31 - Name("").size() - 4, 'n') + ".wav", Ramp());
  // The 31-character name still loads into slot 1, but the call returns -1 and the slot keeps an
  // empty name.
  EXPECT_EQ(zoSound::LoadObject(longer, 1), -1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"zoSound::LoadObject : ファイル名またはリソース名が長すぎます"});
  EXPECT_EQ(Obj(1).loaded, 1u) << "the object stays loaded, without a name";
  EXPECT_TRUE(Obj(1).name.empty());
}

TEST_F(SoundObjects, FilesTheMixerCannotPlayAreRefusedWithTheBufferBox) {
  auto recipe = [](auto change) {
    soundtest::WaveRecipe s = Ramp();
    change(s);
    return s;
  };
  // Each recipe changes one field of a playable ramp: tag 3, 24 bits, 3 channels, rate 0, a very
  // high rate, a block alignment of 4 where mono 16-bit needs 2, and no data.
  const std::vector<soundtest::WaveRecipe> bad = {
      recipe([](auto& s) { s.tag = 3; }),        recipe([](auto& s) { s.bits = 24; }),
      recipe([](auto& s) { s.channels = 3; }),   recipe([](auto& s) { s.rate = 0; }),
      recipe([](auto& s) { s.rate = 5000000; }), recipe([](auto& s) { s.blockAlign = 4; }),
      recipe([](auto& s) { s.data.clear(); }),
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    // The same file name is rewritten for each case. Slot 0 stays empty because every load is
    // refused.
    EXPECT_EQ(zoSound::LoadObject(Wave("bad.wav", bad[i]), 1), -1) << i;
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{kBufferBox}) << i;
    EXPECT_EQ(Obj(0).loaded, 0u) << i;
  }
  EXPECT_EQ(zoSound::LoadObject(Name("missing.wav"), 1), -1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"zoSound::LoadObject : WAVEリソースが見つかりません"});
}

TEST_F(SoundObjects, APlayOfOneDuplicateRestartsItFromItsStart) {
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 1);
  zoSound::Play(h, -1);
  auto out = Render(1000);
  EXPECT_EQ(out[0], 1);
  // Mono is copied to both channels, so frame 999's left sample sits at index 1998. The position
  // 2000 is in bytes: 1000 frames of 2 bytes.
  EXPECT_EQ(out[2 * 999], 1000);
  EXPECT_EQ(zoSound::GetPosition(h), 2000u);
  zoSound::Play(h, -1);
  EXPECT_EQ(zoSound::GetPosition(h), 0u);
  out = Render(3);
  // After the restart both channels begin again at 1, 2, 3.
  EXPECT_EQ(out, (std::vector<int16_t>{1, 1, 2, 2, 3, 3}));
  // -2 on one duplicate plays the same way and starts no echo.
  Render(10);
  zoSound::Play(h, -2);
  EXPECT_EQ(Obj(h).echo, -1);
  EXPECT_EQ(Render(1)[0], 1);
}

TEST_F(SoundObjects, PlaysInTurnUseTheDuplicatesOneAfterTheOther) {
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 3);
  std::vector<uint32_t> used;
  for (int i = 0; i < 4; ++i) {
    // Records the duplicate that each play is about to use.
    used.push_back(Obj(h).nextBuffer);
    zoSound::Play(h, -1);
    Render(100);
  }
  EXPECT_EQ(used, (std::vector<uint32_t>{0, 1, 2, 0}));
  // Duplicate 0 was restarted by the fourth play; 1 and 2 go on overlapping it.
  EXPECT_EQ(plat::VoicePosition(Voice(h, 0)), 200u);
  EXPECT_EQ(plat::VoicePosition(Voice(h, 1)), 600u);
  EXPECT_EQ(plat::VoicePosition(Voice(h, 2)), 400u);
  for (int j = 0; j < 3; ++j) EXPECT_TRUE(plat::VoicePlaying(Voice(h, j)));
}

TEST_F(SoundObjects, HandlesAndDuplicatesThatNameNothingAreIgnored) {
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 1);
  const int none = zoSound::LoadObject(Name("missing.wav"), 1);  // as gSndShot after a failed load
  ASSERT_EQ(none, -1);
  // Covers -1, indexes at and beyond the table, a negative index, and 1: an index in range with
  // nothing loaded.
  for (int handle : {none, 70, 1000, -5, 1}) {
    zoSound::Play(handle, -1);
    zoSound::PlayLoop(handle, 0);
    zoSound::Stop(handle, -1);
    zoSound::Pause(handle, -1);
    zoSound::SetVolume(handle, -5, -1);
    zoSound::SetFrequency(handle, 5, 0);
    zoSound::UpdateEcho(handle, 1, 1, 1);
    zoSound::ReleaseObject(handle);
    EXPECT_EQ(zoSound::GetPosition(handle), 0u);
  }
  // Duplicate indexes 1, 9 and 3 do not exist on a one-duplicate object, so nothing plays and
  // pan[0] stays 0.
  zoSound::Play(h, 1);
  zoSound::Play(h, 9);
  zoSound::SetPan(h, 50, 3);
  EXPECT_FALSE(plat::VoicePlaying(Voice(h, 0)));
  EXPECT_EQ(Obj(h).pan[0], 0);
}

TEST_F(SoundObjects, FrequencyPanAndVolumeAreHeldInTheirRanges) {
  const int h = zoSound::LoadObject(Wave("a.wav",
                                         [] {
                                           soundtest::WaveRecipe s = Ramp();
                                           s.rate = 22050;
                                           return s;
                                         }()),
                                    3);
  // Volume is kept in hundredths of a decibel, and -150 dB is held at the floor of -10000.
  zoSound::SetVolume(h, -150, -1);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(Obj(h).volume[j], -10000);
  zoSound::AddFrequency(h, -1000, -1);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(Obj(h).frequency[j], 100u);
  zoSound::ResetFrequency(h, -1);
  // One step of frequency is 100 Hz, so 10 on duplicate 1 gives 22050 + 1000. Duplicate 0 keeps
  // the default.
  zoSound::SetFrequency(h, 10, 1);
  EXPECT_EQ(Obj(h).frequency[1], 23050u);
  EXPECT_EQ(Obj(h).frequency[0], 22050u);
  // The widest arguments are computed without overflow, then held.
  zoSound::SetFrequency(h, INT_MAX, -1);
  EXPECT_EQ(Obj(h).frequency[2], 100000u);
  zoSound::AddVolume(h, INT_MIN, -1);
  EXPECT_EQ(Obj(h).volume[0], -10000);
  zoSound::AddPan(h, INT_MAX, -1);
  EXPECT_EQ(Obj(h).pan[0], 10000);
  // PanLeft sets full left, -10000, on duplicate 0 only.
  zoSound::PanLeft(h, 0);
  EXPECT_EQ(Obj(h).pan[0], -10000);
  zoSound::ResetPan(h, -1);
  // -2 changes only the duplicate the next play in turn will use.
  zoSound::Play(h, -1);
  ASSERT_EQ(Obj(h).nextBuffer, 1u);
  // After one play nextBuffer is 1, so only pan[1] changes: 5 steps of 100 give 500.
  zoSound::SetPan(h, 5, -2);
  EXPECT_EQ(Obj(h).pan[0], 0);
  EXPECT_EQ(Obj(h).pan[1], 500);
  EXPECT_EQ(Obj(h).pan[2], 0);
}

TEST_F(SoundObjects, TheVolumeIsHeardInDecibels) {
  const int h = zoSound::LoadObject(Wave("a.wav",
                                         [] {
                                           soundtest::WaveRecipe s = Ramp();
                                           s.data = soundtest::Ramp16(0);
                                           for (int i = 0; i < 100; ++i)
                                             s.data.insert(s.data.end(), {0x10, 0x27});  // 10000
                                           return s;
                                         }()),
                                    1);
  // -20 dB is stored as -2000, and 10000 * 10^(-2000/2000) = 1000.
  zoSound::SetVolume(h, -20, -1);  // -20 dB: a tenth
  zoSound::PanRight(h, -1);
  zoSound::Play(h, -1);
  const auto out = Render(2);
  EXPECT_EQ(out[0], 0) << "left";
  EXPECT_EQ(out[1], 1000) << "right";
}

TEST_F(SoundObjects, AnEchoPlaysCountMoreTimesIntervalApartEachStepQuieter) {
  // Seeding makes the random part of the echo repeat from run to run.
  SeedRand(1);
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 4);
  zoSound::Play(h, -2);
  EXPECT_EQ(Obj(h).echo, 1);
  std::vector<int> playFrames;
  std::vector<int32_t> volumes;
  uint32_t next = Obj(h).nextBuffer;
  for (int frame = 1; frame <= 120; ++frame) {
    RunFrame();
    // Repeats every 200 ms, 3 times, each 6 dB quieter than the one before.
    zoSound::UpdateEcho(h, 200, 3, 6);
    // A change of nextBuffer means the echo played again, on the duplicate at `next`.
    if (Obj(h).nextBuffer != next) {
      playFrames.push_back(frame);
      volumes.push_back(Obj(h).volume[next]);
      EXPECT_TRUE(plat::VoicePlaying(Voice(h, static_cast<int>(next))));
      next = Obj(h).nextBuffer;
    }
  }
  ASSERT_EQ(playFrames.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const int since = playFrames[i] - (i ? playFrames[i - 1] : 0);
    // 200 ms is 12 frames of 1/60 s, so the gap is 12 or 13 frames depending on rounding.
    EXPECT_TRUE(since == 12 || since == 13) << "200 ms in whole frames, echo " << i;
  }
  // The volumes step down by 600 hundredths of a decibel, which is 6 dB, for each echo.
  EXPECT_EQ(volumes, (std::vector<int32_t>{-600, -1200, -1800}));
  EXPECT_EQ(Obj(h).echo, 0) << "over";
  // Stop with -1 ends a running echo as well.
  zoSound::Play(h, -2);
  zoSound::Stop(h, -1);
  EXPECT_EQ(Obj(h).echo, 0);
  for (int j = 0; j < 4; ++j) EXPECT_FALSE(plat::VoicePlaying(Voice(h, j)));
}

TEST_F(SoundObjects, AnEchoSweepWandersWithinThirtyHundredsOfPan) {
  SeedRand(3);
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 2);
  // -2 with PlayLoop starts a looping echo, which sets echoLoop.
  zoSound::PlayLoop(h, -2);
  EXPECT_EQ(Obj(h).echoLoop, 1u);
  for (int frame = 0; frame < 200; ++frame) {
    RunFrame();
    zoSound::UpdateEchoSweep(h, 10, 100, 1, 400);
    // echoPan is held within ±30 and each duplicate's pan within ±3000, which is 100 times that.
    EXPECT_LE(std::abs(Obj(h).echoPan), 30.0f);
    for (int j = 0; j < 2; ++j) EXPECT_LE(std::abs(Obj(h).pan[j]), 3000);
  }
  EXPECT_TRUE(Obj(h).looping);
}

TEST_F(SoundObjects, PauseSavesThePositionAndResumesThere) {
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 1);
  zoSound::PlayLoop(h, 0);
  Render(50);
  zoSound::Pause(h, -1);
  EXPECT_FALSE(plat::VoicePlaying(Voice(h, 0)));
  // 50 mono 16-bit frames make 100 bytes.
  EXPECT_EQ(Obj(h).pausePosition[0], 100u);
  Render(50);
  // The second Pause resumes. The next sample is 51 because the 50 frames rendered while paused
  // did not move the position.
  zoSound::Pause(h, -1);
  EXPECT_EQ(Render(1)[0], 51);
}

TEST_F(SoundObjects, ReleaseKeepsTheTableAndRestoreRebuildsItWithItsSettings) {
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 2);
  zoSound::SetVolume(h, -10, 1);
  zoSound::Release();
  // Release frees the voices but keeps the loaded flag and the settings, so Restore can rebuild
  // them.
  EXPECT_EQ(Voice(h, 0), -1);
  zoSound::Play(h, -1);  // nothing to play: no effect
  EXPECT_EQ(Obj(h).loaded, 1u);
  zoSound::Restore();
  EXPECT_GE(Voice(h, 1), 0);
  EXPECT_EQ(Obj(h).volume[1], -1000);
  zoSound::Play(h, 1);
  // Duplicate 1 kept -1000, that is -10 dB, so the 1000th sample is heard as round(1000 * 10^-0.5)
  // = 316.
  EXPECT_EQ(Render(1000)[2 * 999], static_cast<int16_t>(std::lrint(1000 * std::pow(10.0, -1000 / 2000.0))));
}

TEST_F(SoundObjects, SelectFormatAsksForTheRecordItNamesAndReloads) {
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 1);
  // Two channels at 22 (22050 Hz) and 16 bits give a block alignment of 4 and 88200 bytes per
  // second. The loaded object gets its voice back.
  EXPECT_EQ(zoSound::SelectFormat(2, 22, 16), 1);
  EXPECT_EQ(gPrimaryFormat.samplesPerSec, 22050u);
  EXPECT_EQ(gPrimaryFormat.channels, 2);
  EXPECT_EQ(gPrimaryFormat.bitsPerSample, 16);
  EXPECT_EQ(gPrimaryFormat.blockAlign, 4);
  EXPECT_EQ(gPrimaryFormat.avgBytesPerSec, 4u * 22050);
  EXPECT_GE(Voice(h, 0), 0);
  // 12 bits is refused. Sound returns 0 and the objects are left without buffers, so the Play that
  // follows must do nothing.
  EXPECT_EQ(zoSound::SelectFormat(2, 22, 12), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"zoSound::SelectFormat : 再生フォーマットを変更できません"});
  EXPECT_EQ(Obj(h).loaded, 1u);
  EXPECT_EQ(Voice(h, 0), -1) << "refused: the objects stay without buffers";
  zoSound::Play(h, -1);
}

TEST_F(SoundObjects, PlayWaveSyncWaitsTheSoundsLengthAndRestoresTheObjects) {
  const int h = zoSound::LoadObject(Wave("a.wav", Ramp()), 1);
  const uint32_t before = plat::Millis();
  zoSound::PlayWaveSync(Path("a.wav"));
  // The ramp is one second at the mix rate, so the clock moves by exactly 1000 ms.
  EXPECT_EQ(plat::Millis() - before, 1000u);
  EXPECT_GE(Voice(h, 0), 0);
}

TEST_F(SoundObjects, WithoutADeviceTheGameRunsSilentAndShowsNothing) {
  const std::string name = Wave("a.wav", Ramp());
  plat::SetAudioDeviceMissing(true);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(zoSound::Init(), 0);
  EXPECT_EQ(zoSound::Init(), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(zoSound::LoadObject(name, 1), -1);
  EXPECT_EQ(zoSound::LoadObject(name, 20), -1);
  zoSound::Play(0, -1);
  // Without a device SelectFormat reports success and shows no box.
  EXPECT_EQ(zoSound::SelectFormat(9, 9, 9), 1);
  EXPECT_TRUE(TakeBoxes().empty());
  plat::SetAudioDeviceMissing(false);
}
