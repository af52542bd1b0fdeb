// The audio callback's cost: one device block of the mix with two effects and a song playing, as a share of
// the block's own length (the percent of one core the callback takes).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/music.h"
#include "platform/platform.h"

namespace {

// Each render fills kBlock frames, and the buffer holds two int16 samples per frame, hence 2 *
// kBlock.
constexpr int kBlock = 512;  // the SDL device's block

// The track of a busy song: four parts of three-note chords and a drum beat, a chord every half second for
// eight seconds.
std::vector<uint8_t> BusyTrack() {
  std::vector<uint8_t> track;
  // Writes one event: first its delta time as a variable-length number (seven bits a byte, most
  // significant group first, 0x80 set on every byte but the last), then the event bytes. Example:
  // 240 splits into groups 0x70 and 0x01 and is written as 0x81 0x70. With room for four groups,
  // deltas must stay below 2^28.
  auto event = [&](uint32_t delta, std::initializer_list<uint8_t> bytes) {
    uint8_t groups[4];
    int n = 0;
    // The do-while makes a delta of 0 still write one 0x00 byte.
    do {
      groups[n++] = delta & 0x7F;
      delta >>= 7;
    } while (delta);
    while (n-- > 0) track.push_back(static_cast<uint8_t>(groups[n] | (n ? 0x80 : 0)));
    track.insert(track.end(), bytes);
  };
  const uint8_t programs[] = {0, 33, 48, 81};
  for (uint8_t ch = 0; ch < 4; ++ch) event(0, {static_cast<uint8_t>(0xC0 | ch), programs[ch]});
  for (int beat = 0; beat < 16; ++beat) {
    for (uint8_t ch = 0; ch < 4; ++ch) {
      for (uint8_t k = 0; k < 3; ++k) {
        // Each channel gets a note-on for three notes, 4 apart, 12 higher per channel and shifted
        // by beat % 5. For example, channel 1, k 2, beat 7 gives 40 + 12 + 8 + 2 = 62.
        event(0, {static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(40 + 12 * ch + 4 * k + beat % 5), 90});
      }
    }
    event(0, {0x99, 36, 110});
    event(0, {0x99, 42, 80});
    // One beat's deltas add up to 240 + 230 + 10 = 480 ticks, one quarter note. There is no tempo
    // event, so the default of 120 a minute makes that half a second, and 16 beats last eight
    // seconds.
    event(240, {0x89, 36, 0});
    for (uint8_t ch = 0; ch < 4; ++ch) {
      for (uint8_t k = 0; k < 3; ++k) {
        // Only the first note-off waits; the other eleven follow at the same tick.
        event(k == 0 && ch == 0 ? 230 : 0,
              {static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(40 + 12 * ch + 4 * k + beat % 5), 0});
      }
    }
    event(10, {0x89, 42, 0});
  }
  // The end-of-track meta event closes the chunk.
  event(0, {0xFF, 0x2F, 0x00});
  return track;
}

// A format-0 file of one track, 480 ticks a quarter note.
void WriteSong(const std::string& path, const std::vector<uint8_t>& track) {
  const auto size = static_cast<uint32_t>(track.size());
  const uint8_t header[] = {'M',
                            'T',
                            'h',
                            'd',
                            0,
                            0,
                            0,
                            6,
                            0,
                            0,
                            0,
                            1,
                            0x01,
                            0xE0,
                            'M',
                            'T',
                            'r',
                            'k',
                            static_cast<uint8_t>(size >> 24),
                            static_cast<uint8_t>(size >> 16),
                            static_cast<uint8_t>(size >> 8),
                            static_cast<uint8_t>(size)};
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // If the file cannot be made, nothing is written and the caller is not told.
  if (!file) return;
  std::fwrite(header, 1, sizeof(header), file);
  std::fwrite(track.data(), 1, track.size(), file);
  std::fclose(file);
}

std::vector<uint8_t> Noise(size_t bytes, uint32_t seed) {
  std::vector<uint8_t> out(bytes);
  for (uint8_t& b : out) {
    // A linear congruential step that wraps modulo 2^32 and keeps bits 16 to 23, so a fixed seed
    // gives the same noise on every run.
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  return out;
}

// state.range(0): 1 the two effects, 2 the song, 3 both.
void BM_AudioCallback(benchmark::State& state) {
  const bool effects = state.range(0) & 1;
  const bool song = state.range(0) & 2;
  plat::Init(plat::Backend::Headless);
  plat::OpenAudio();
  const auto shotData = Noise(22050, 1);
  const auto bomData = Noise(2 * 22050, 2);
  const int shot = plat::CreateVoice({1, 16, 22050}, shotData.data(), shotData.size());
  const int bom = plat::CreateVoice({1, 8, 11025}, bomData.data(), bomData.size());
  if (effects) {
    plat::SetVoiceLevels(shot, -300, -2000);
    plat::StartVoice(shot, true);
    plat::StartVoice(bom, true);
  }
  // The process id in the name keeps two benchmark processes from writing the same file.
  const std::string path = "/tmp/zantorex_bench_song_" + std::to_string(::getpid()) + ".mid";
  if (song) {
    WriteSong(path, BusyTrack());
    if (!plat::music::Open(path)) {
      state.SkipWithError("no soundfont");
      return;
    }
    plat::music::Play();
  }
  std::vector<int16_t> out(2 * kBlock);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    plat::RenderAudio(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    // The song ends after eight seconds; restarting it keeps music in every later block.
    if (song && plat::music::Mode() == "stopped") {
      plat::music::SeekToStart();
      plat::music::Play();
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double audio = static_cast<double>(state.iterations()) * kBlock / plat::kMixRate;
  // The share of one core is 100 × wall seconds spent / seconds of audio rendered. For example,
  // 0.05 s spent on 2.5 s of audio gives 2.
  state.counters["core_percent"] = 100.0 * seconds / audio;
  plat::music::Close();
  plat::ReleaseVoice(shot);
  plat::ReleaseVoice(bom);
  std::remove(path.c_str());
}
// Each Arg is one run: 1 effects only, 2 the song only, 3 both. ArgName puts that argument into
// the run's name.
BENCHMARK(BM_AudioCallback)->Arg(1)->Arg(2)->Arg(3)->ArgName("effects1_song2")->Unit(benchmark::kMicrosecond);

}  // namespace
