/*
 * Tests the software mixer: voices over 8-bit or 16-bit PCM are mixed into an interleaved stereo
 * float buffer, and that float sum is then converted to 16-bit samples. Each test sets a voice's
 * format, step, gains and loop flag, mixes a few frames and compares every value, so the expected
 * lists hold a left and a right number per frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio.h"

namespace {

// The voice points into data without copying it, so data must outlive the voice; frames is the
// byte count over the format's frame size, and the step for the format's own rate plays it at its
// native speed.
plat::Voice MakeVoice(const std::vector<uint8_t>& data, plat::PcmFormat format) {
  plat::Voice v;
  v.data = data.data();
  v.frames = data.size() / static_cast<size_t>(format.FrameBytes());
  v.format = format;
  v.step = plat::StepForFrequency(format.rate);
  v.playing = true;
  return v;
}

// Lays each value out little-endian, low byte first, so -200 gives 0x38 then 0xFF.
std::vector<uint8_t> Samples16(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  return out;
}

std::vector<float> Mix(plat::Voice& v, int frames) {
  // Two floats per frame, zeroed first so the output holds only this voice.
  std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
  plat::MixVoices({&v, 1}, out.data(), frames);
  return out;
}

}  // namespace

TEST(Mixer, AVoiceAtTheMixRateAndFullLevelPlaysItsSamplesUnchangedThenStopsRewound) {
  const auto data = Samples16({100, -200, 32767, -32768});
  plat::Voice v = MakeVoice(data, {1, 16, plat::kMixRate});
  const auto out = Mix(v, 6);
  // Each of the four mono frames comes out on both sides; the last two of the six frames are
  // silent, after which the voice has stopped and its position is back at 0.
  const std::vector<float> expect = {100, 100, -200, -200, 32767, 32767, -32768, -32768, 0, 0, 0, 0};
  EXPECT_EQ(out, expect);
  EXPECT_FALSE(v.playing);
  EXPECT_EQ(v.position, 0u);
}

TEST(Mixer, FormatsLevelsAndRates) {
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
    plat::PcmFormat format;
    int volume, pan, frequency;
    bool loop;
    std::vector<float> expect;  // 4 frames, left and right
  };
  // Volume and pan are in hundredths of a decibel, so -600 is -6 dB, an amplitude of 10^(-6/20),
  // about 0.501.
  const float minus6dB = static_cast<float>(std::pow(10.0, -600 / 2000.0));
  // clang-format off
  const std::vector<Case> cases = {
      {"8-bit is centred on 128", {128, 255, 0, 192}, {1, 8, plat::kMixRate}, 0, 0, plat::kMixRate, false,
       {0, 0, 32512, 32512, -32768, -32768, 16384, 16384}},
      {"stereo keeps its sides", Samples16({1, 2, 3, 4, 5, 6, 7, 8}), {2, 16, plat::kMixRate}, 0, 0,
       plat::kMixRate, false, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"volume is in hundredths of a dB", Samples16({1000, 1000, 1000, 1000}), {1, 16, plat::kMixRate}, -600, 0,
       plat::kMixRate, false, {1000 * minus6dB, 1000 * minus6dB, 1000 * minus6dB, 1000 * minus6dB,
                               1000 * minus6dB, 1000 * minus6dB, 1000 * minus6dB, 1000 * minus6dB}},
      {"the bottom of the volume is silence", Samples16({1000, 1000, 1000, 1000}), {1, 16, plat::kMixRate},
       -10000, 0, plat::kMixRate, false, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"a pan right turns the left down", Samples16({1000, 1000, 1000, 1000}), {1, 16, plat::kMixRate}, 0, 600,
       plat::kMixRate, false, {1000 * minus6dB, 1000, 1000 * minus6dB, 1000, 1000 * minus6dB, 1000,
                               1000 * minus6dB, 1000}},
      {"full left silences the right", Samples16({1000, 1000, 1000, 1000}), {1, 16, plat::kMixRate}, 0, -10000,
       plat::kMixRate, false, {1000, 0, 1000, 0, 1000, 0, 1000, 0}},
      {"twice the rate takes every other frame", Samples16({10, 20, 30, 40, 50, 60, 70, 80}),
       {1, 16, plat::kMixRate}, 0, 0, 2 * plat::kMixRate, false, {10, 10, 30, 30, 50, 50, 70, 70}},
      {"half the rate interpolates", Samples16({0, 100, 200}), {1, 16, plat::kMixRate}, 0, 0,
       plat::kMixRate / 2, false, {0, 0, 50, 50, 100, 100, 150, 150}},
      {"a loop wraps to its start", Samples16({1, 2, 3}), {1, 16, plat::kMixRate}, 0, 0, plat::kMixRate, true,
       {1, 1, 2, 2, 3, 3, 1, 1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    plat::Voice v = MakeVoice(c.data, c.format);
    // The step set by MakeVoice is replaced, so the case's frequency rather than the format's rate
    // sets the speed.
    v.step = plat::StepForFrequency(c.frequency);
    v.looping = c.loop;
    plat::LevelsToGains(c.volume, c.pan, v.gainLeft, v.gainRight);
    const auto out = Mix(v, 4);
    ASSERT_EQ(out.size(), c.expect.size()) << c.what;
    for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], c.expect[i]) << c.what << " sample " << i;
  }
}

TEST(Mixer, TheSameVoicesGiveTheSameSamplesEveryTime) {
  std::vector<uint8_t> data;
  // Voice a reads these 5000 bytes as 2500 stereo 8-bit frames looping at 11025, voice b as 2500
  // mono 16-bit frames at 31999, so 3000 output frames cover resampling, a loop and a voice
  // running out.
  for (int i = 0; i < 5000; ++i) data.push_back(static_cast<uint8_t>((i * 37) & 0xFF));
  auto run = [&] {
    plat::Voice a = MakeVoice(data, {2, 8, 11025});
    plat::Voice b = MakeVoice(data, {1, 16, 31999});
    a.looping = true;
    plat::LevelsToGains(-350, 1234, a.gainLeft, a.gainRight);
    plat::Voice voices[] = {a, b};
    std::vector<float> mix(2 * 3000, 0.0f);
    plat::MixVoices(voices, mix.data(), 3000);
    std::vector<int16_t> out(mix.size());
    plat::MixToPcm16(mix.data(), out.data(), static_cast<int>(mix.size()));
    return out;
  };
  EXPECT_EQ(run(), run());
}

TEST(Mixer, TheSumIsClampedTo16Bits) {
  // Values past the 16-bit range are clamped, and halves round as 1.5 to 2 and -2.5 to -2.
  const float mix[] = {40000.0f, -40000.0f, 1.5f, -2.5f};
  int16_t out[4];
  plat::MixToPcm16(mix, out, 4);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
  EXPECT_EQ(out[2], 2);
  EXPECT_EQ(out[3], -2);
}
