// The music service: our own sequencer over a parsed MIDI song, run inside the device's mix so that every
// event plays at its exact frame and the song's end is seen when its last event has played.
#include "platform/music.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/headless.h"
#include "platform/midi_file.h"

namespace plat::music {
namespace {

// The synthesiser renders this many frames at a time into its own buffer.
constexpr int kSynthChunk = 512;
// The synthesiser's full scale (1.0) in the mix's 16-bit steps.
constexpr float kSynthScale = 32768.0f;

struct Sequencer {
  std::unique_ptr<MidiSong> song;
  bool playing = false;
  size_t next = 0;        // the next event to send
  int64_t songFrame = 0;  // where the song stands, in frames from its start
  int64_t clock = 0;      // frames mixed since start-up
  bool endedByItself = false;
  int64_t endClock = 0;  // the clock at the frame where the song last reached its end by itself
};

// The soundfont's synthesiser is made once per run, at start-up on a thread of its own or at the first song.
enum class SynthLoad { NotTried, Loading, Done };

Sequencer gSeq;
std::unique_ptr<Synth> gSynth;
SynthLoad gSynthLoad = SynthLoad::NotTried;
std::thread gSynthLoader;
bool gTrace = false;
std::string gTraceText;
float gSynthBuffer[kSynthChunk * kMixChannels];

void Note(const char* command) {
  if (!gTrace) return;
  if (!gTraceText.empty()) gTraceText += ' ';
  gTraceText += command;
}

void Send(const MidiSong& song, const MidiEvent& e) {
  if (e.bytes[0] == 0xF0) {
    gSynth->SystemExclusive(song.sysex.data() + e.sysexOffset, static_cast<int>(e.sysexLength));
  } else {
    gSynth->Message(e.bytes, e.length);
  }
}

void RenderSynth(float* mix, int frames) {
  while (frames > 0) {
    const int n = std::min(frames, kSynthChunk);
    gSynth->Render(gSynthBuffer, n);
    for (int i = 0; i < n * kMixChannels; ++i) mix[i] += gSynthBuffer[i] * kSynthScale;
    mix += n * kMixChannels;
    frames -= n;
  }
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size <= 0 || static_cast<uint64_t>(size) > kMaxMidiFileBytes) return false;
  bytes.resize(static_cast<size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

// Stops the sequencer; the synthesiser releases what sounds. Under the device lock.
void Halt() {
  if (gSeq.playing && gSynth) gSynth->NotesOff();
  gSeq.playing = false;
}

void CloseSong() {
  std::unique_ptr<MidiSong> closed;  // freed after the lock is let go
  std::lock_guard lock(detail::AudioMutex());
  if (!gSeq.song) return;
  Halt();
  gSeq.endedByItself = false;
  closed = std::move(gSeq.song);
}

}  // namespace

bool Open(const std::string& path) {
  Note("open");
  CloseSong();
  if (!AudioOpen() || !detail::StartMusicSynth()) return false;
  std::vector<uint8_t> bytes;
  auto song = std::make_unique<MidiSong>();
  if (!ReadFile(path, bytes) || !ParseMidiFile(bytes, kMixRate, *song)) {
    std::fprintf(stderr, "zantorex: cannot play the song %s: the music stays silent\n", path.c_str());
    return false;
  }
  if (song->cutShort) {
    std::fprintf(stderr, "zantorex: the song %s is cut short: it plays as far as it goes\n", path.c_str());
  }
  std::lock_guard lock(detail::AudioMutex());
  gSeq.song = std::move(song);
  gSeq.playing = false;
  gSeq.next = 0;
  gSeq.songFrame = 0;
  gSeq.endedByItself = false;
  if (gSynth) gSynth->Reset();
  return true;
}

void SeekToStart() {
  Note("seek");
  std::lock_guard lock(detail::AudioMutex());
  if (!gSeq.song) return;
  Halt();
  gSeq.next = 0;
  gSeq.songFrame = 0;
}

void Play() {
  Note("play");
  std::lock_guard lock(detail::AudioMutex());
  if (!gSeq.song || gSeq.playing) return;
  if (gSeq.endedByItself && gSeq.next == 0 && gSeq.songFrame == 0) {
    // The restart of a loop: the game heard of the end a little late; start the song where it would stand
    // had it started at the very frame of the end.
    const int64_t late = gSeq.clock - gSeq.endClock;
    if (late < kLoopCatchUpFrames && late < gSeq.song->endFrame) gSeq.songFrame = late;
  }
  gSeq.endedByItself = false;
  gSeq.playing = true;
}

void Stop() {
  Note("stop");
  std::lock_guard lock(detail::AudioMutex());
  if (!gSeq.song) return;
  Halt();
  gSeq.endedByItself = false;
}

void Close() {
  Note("close");
  CloseSong();
}

std::string Mode() {
  std::lock_guard lock(detail::AudioMutex());
  if (!gSeq.song) return "";
  return gSeq.playing ? "playing" : "stopped";
}

void UseSynth(std::unique_ptr<Synth> synth) {
  std::lock_guard lock(detail::AudioMutex());
  gSynth.swap(synth);
  gSynthLoad = gSynth != nullptr ? SynthLoad::Done : SynthLoad::NotTried;
}

void TraceCommands(bool on) {
  gTrace = on;
  gTraceText.clear();
}

std::string TakeTrace() {
  std::string trace;
  trace.swap(gTraceText);
  return trace;
}

}  // namespace plat::music

namespace plat::detail {

namespace {

std::unique_ptr<plat::music::Synth> LoadSynth() {
  std::unique_ptr<plat::music::Synth> made = plat::music::MakeSoundfontSynth(kMixRate);
  if (!made) std::fprintf(stderr, "zantorex: no General MIDI soundfont could be loaded: the music stays silent\n");
  return made;
}

void InstallSynth(std::unique_ptr<plat::music::Synth> made) {
  using namespace plat::music;
  std::lock_guard lock(AudioMutex());
  if (!gSynth) gSynth = std::move(made);
  gSynthLoad = SynthLoad::Done;
}

}  // namespace

bool StartMusicSynth() {
  using namespace plat::music;
  {
    std::lock_guard lock(AudioMutex());
    // While the loader runs, a song may open: it waits, silent and still, for the synthesiser.
    if (gSynthLoad == SynthLoad::Loading) return true;
    if (gSynthLoad == SynthLoad::Done) return gSynth != nullptr;
    gSynthLoad = SynthLoad::Loading;
  }
  // Loading the soundfont takes a while: not under the lock, which the mix needs meanwhile.
  InstallSynth(LoadSynth());
  std::lock_guard lock(AudioMutex());
  return gSynth != nullptr;
}

void StartMusicSynthInBackground() {
  using namespace plat::music;
  {
    std::lock_guard lock(AudioMutex());
    if (gSynthLoad != SynthLoad::NotTried) return;
    gSynthLoad = SynthLoad::Loading;
  }
  gSynthLoader = std::thread([] { InstallSynth(LoadSynth()); });
}

void FinishMusicSynthLoad() {
  if (plat::music::gSynthLoader.joinable()) plat::music::gSynthLoader.join();
}

bool RenderMusic(float* mix, int frames) {
  using namespace plat::music;
  if (!gSynth) {
    gSeq.clock += frames;
    return false;
  }
  bool ended = false;
  int done = 0;
  while (done < frames) {
    int until = frames;
    if (gSeq.song && gSeq.playing) {
      const MidiSong& song = *gSeq.song;
      while (gSeq.next < song.events.size() && song.events[gSeq.next].frame <= gSeq.songFrame) {
        Send(song, song.events[gSeq.next++]);
      }
      if (gSeq.songFrame >= song.endFrame) {
        gSeq.playing = false;
        gSeq.endedByItself = true;
        gSeq.endClock = gSeq.clock + done;
        ended = true;
      } else {
        int64_t due = song.endFrame;
        if (gSeq.next < song.events.size()) due = std::min(due, song.events[gSeq.next].frame);
        until = static_cast<int>(std::min<int64_t>(frames, done + (due - gSeq.songFrame)));
      }
    }
    RenderSynth(mix + done * kMixChannels, until - done);
    if (gSeq.playing) gSeq.songFrame += until - done;
    done = until;
  }
  gSeq.clock += frames;
  return ended;
}

}  // namespace plat::detail
