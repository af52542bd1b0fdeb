// zantorex-sound-demo: plays an effect, restarts it while it sounds, then loops a short song three times, on
// the real audio device. With SDL's disk writer the recording can be checked afterwards:
//
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/demo.raw xvfb-run build/bin/zantorex-sound-demo
//   build/bin/zantorex-sound-demo --check /tmp/demo.raw
//
// --check reads a recording (16-bit stereo at 44.1 kHz) and prints the effect's loudness every 20 ms from
// its start, and the onset of every beat of the song with the distance from the one before: a seamless
// loop keeps the song's 250 ms grid across every restart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sound/sound.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/system_info.h"
#include "platform/window.h"
#include "shell/input.h"

namespace {

constexpr int kRate = plat::kMixRate;
constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kEffectAt = 300, kRestartAt = 420, kSongAt = 1000, kEndAt = 5800;  // ms
constexpr int kBeats = 6;           // wood-block hits a quarter note apart
constexpr int kTicksPerBeat = 120;  // at 240 beats a minute: 250 ms a beat, 1.5 s a pass

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes, bool big = false) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * (big ? bytes - 1 - i : i))));
}

// 300 ms of 880 Hz fading to nothing, 16-bit mono.
std::vector<uint8_t> Blip() {
  const int frames = kRate * 3 / 10;
  std::vector<uint8_t> wav;
  for (const char* id : {"RIFF"}) wav.insert(wav.end(), id, id + 4);
  Put(wav, 36 + 2 * frames, 4);
  for (const char* id : {"WAVE", "fmt "}) wav.insert(wav.end(), id, id + 4);
  for (uint32_t v :
       {16u, 1u | (1u << 16), static_cast<uint32_t>(kRate), static_cast<uint32_t>(2 * kRate), 2u | (16u << 16)}) {
    Put(wav, v, 4);
  }
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  Put(wav, 2 * frames, 4);
  for (int i = 0; i < frames; ++i) {
    const double fade = 1.0 - static_cast<double>(i) / frames;
    Put(wav, static_cast<uint16_t>(static_cast<int16_t>(20000 * fade * std::sin(2 * kPi * 880 * i / kRate))), 2);
  }
  return wav;
}

std::vector<uint8_t> WoodBlocks() {
  std::vector<uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90};  // 250000 us a quarter
  // Each hit on its beat, let go half a beat (60 ticks) later; the end a full beat after the last hit.
  for (int beat = 0; beat < kBeats; ++beat) {
    track.insert(track.end(), {static_cast<uint8_t>(beat ? 60 : 0), 0x99, 76, 120});
    track.insert(track.end(), {60, 0x89, 76, 0});
  }
  track.insert(track.end(), {60, 0xFF, 0x2F, 0x00});
  std::vector<uint8_t> mid = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
  Put(mid, kTicksPerBeat, 2, true);
  mid.insert(mid.end(), {'M', 'T', 'r', 'k'});
  Put(mid, static_cast<uint32_t>(track.size()), 4, true);
  mid.insert(mid.end(), track.begin(), track.end());
  return mid;
}

void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

int Play() {
  if (!plat::Init(plat::Backend::Sdl)) return 1;
  const std::string folder = "sound_demo/";
  std::filesystem::create_directories(plat::ProgramDir() + folder);
  Write(plat::ProgramDir() + folder + "BLIP.WAV", Blip());
  Write(plat::ProgramDir() + folder + "LOOP.MID", WoodBlocks());
  if (!zoSound::Init()) return 1;
  zoSound::ResetObjects();
  zoSound::InitMidi();
  const int blip = zoSound::LoadObject(folder + "BLIP.WAV", 1);
  const uint32_t start = plat::Millis();
  bool effect = false, restart = false, song = false;
  int ends = 0;
  for (;;) {
    const uint32_t now = plat::Millis() - start;
    if (!effect && now >= kEffectAt) effect = true, zoSound::Play(blip, -1);
    if (!restart && now >= kRestartAt) restart = true, zoSound::Play(blip, -1);
    if (!song && now >= kSongAt) song = true, zoSound::PlayMidi(folder + "LOOP.MID", 1);
    if (now >= kEndAt) break;
    plat::Event event;
    while (plat::PollEvent(event)) {
      if (event.type == plat::EventType::SongEnded) std::printf("song end %d seen at %u ms\n", ++ends, now);
      WindowProc(event);
    }
    plat::SleepMs(1);
  }
  zoSound::StopMidi();
  plat::Shutdown();
  return 0;
}

// Loudness of each 1 ms of the recording: the largest sample of either side.
std::vector<int> Envelope(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<int16_t> samples;
  int16_t pair[2];
  while (in.read(reinterpret_cast<char*>(pair), sizeof(pair)))
    samples.push_back(std::max(std::abs(pair[0]), std::abs(pair[1])));
  std::vector<int> ms;
  for (size_t at = 0; at + kRate / 1000 <= samples.size(); at += kRate / 1000) {
    ms.push_back(*std::max_element(samples.begin() + static_cast<ptrdiff_t>(at),
                                   samples.begin() + static_cast<ptrdiff_t>(at + kRate / 1000)));
  }
  return ms;
}

int Check(const std::string& path) {
  const std::vector<int> env = Envelope(path);
  if (env.empty()) return 1;
  // The effect: from the first sound on, until the song begins.
  const auto first = std::find_if(env.begin(), env.end(), [](int v) { return v > 2000; });
  if (first == env.end()) return 1;
  const auto effectStart = static_cast<size_t>(first - env.begin());
  std::printf("effect starts at %zu ms; loudness every 20 ms:", effectStart);
  for (size_t t = effectStart; t < effectStart + 420 && t < env.size(); t += 20) std::printf(" %d", env[t]);
  std::printf("\n");
  // The beats: a rise above a quarter of the loudest hit after 100 ms below it.
  const size_t songFrom = effectStart + 500;
  const int peak = *std::max_element(env.begin() + static_cast<ptrdiff_t>(songFrom), env.end());
  size_t quietSince = songFrom, last = 0;
  int beat = 0;
  for (size_t t = songFrom; t < env.size(); ++t) {
    if (env[t] < peak / 4) continue;
    if (t - quietSince >= 100) {
      ++beat;
      std::printf("beat %2d at %5zu ms%s", beat, t, beat % kBeats == 1 && beat > 1 ? " (the loop restarts)" : "");
      if (last) std::printf("  +%zu ms", t - last);
      std::printf("\n");
      last = t;
    }
    quietSince = t;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return Check(argv[2]);
  return Play();
}
