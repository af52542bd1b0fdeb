// The music service: one MIDI song at a time, sequenced by us and synthesised with the General MIDI
// soundfont inside the audio device's mix. The game drives it as a sequencer: open, seek to start, play,
// stop, close, and a mode query. Every command takes effect at the next mixed frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace plat::music {

// Opens the song in the MIDI file at path (any characters, blanks included), stopped at its start; the song
// that was open is closed first. False, with no song open, when there is no audio device or synthesiser or
// the file cannot be read as a MIDI file.
bool Open(const std::string& path);

// Stops the song if it plays and puts it back at its start.
void SeekToStart();

// Plays the open song from where it stands. When its last event has played, the song stops and the service
// posts SongEnded to the main loop (plat::PostSongEnded). A Play that follows the song's own end and a
// SeekToStart within kLoopCatchUpFrames keeps the beat: the song restarts from the frame its end was reached,
// and the events that fell due meanwhile play at once.
void Play();

// Stops the song where it stands; the notes sounding are released.
void Stop();

// Stops and closes the song.
void Close();

// The song's mode as a word: "playing" or "stopped"; empty when no song is open.
std::string Mode();

// How late a restart may come for the loop to keep the beat: 100 ms of frames at the mix rate.
constexpr int64_t kLoopCatchUpFrames = 4410;

// ---- The synthesiser ----

// What the service asks of a synthesiser. Messages reach it at the exact frame of the mix they belong to:
// the service renders up to each event, then sends it.
class Synth {
 public:
  virtual ~Synth() = default;
  // One channel message: status byte and its one or two data bytes.
  virtual void Message(const uint8_t* bytes, int length) = 0;
  // A system exclusive message, its body without the leading F0.
  virtual void SystemExclusive(const uint8_t* body, int length) = 0;
  // Releases every sounding note (a stop).
  virtual void NotesOff() = 0;
  // Back to the power-on state: silence, default programs and controllers (a new song).
  virtual void Reset() = 0;
  // Writes frames of interleaved stereo in the range -1 to 1.
  virtual void Render(float* stereo, int frames) = 0;
};

// The soundfont's synthesiser (fluid_synth.cpp); null when the soundfont cannot be loaded.
std::unique_ptr<Synth> MakeSoundfontSynth(int rate);

}  // namespace plat::music
