// The General MIDI synthesiser: libfluidsynth with the TimGM6mb soundfont.
#include <fluidsynth.h>

#include <cstdio>
#include <memory>

#include "platform/music.h"

namespace plat::music {
namespace {

// The first soundfont found is used; Debian's default-GM link points at whichever GM font is installed.
constexpr const char* kSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};
// fluidsynth's own default of 0.2 leaves the music far below the effects.
constexpr double kSynthGain = 0.5;
// The soundfont layers several voices per note and keeps release tails sounding: a busy passage reaches 140
// voices. 64 keeps such a passage under 3 % of a core; the quietest releasing voices are the ones given up.
constexpr int kPolyphony = 64;

class SoundfontSynth final : public Synth {
 public:
  SoundfontSynth(fluid_settings_t* settings, fluid_synth_t* synth) : settings_(settings), synth_(synth) {}
  ~SoundfontSynth() override {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }
  SoundfontSynth(const SoundfontSynth&) = delete;
  SoundfontSynth& operator=(const SoundfontSynth&) = delete;

  void Message(const uint8_t* bytes, int length) override {
    const int channel = bytes[0] & 0x0F;
    const int a = length > 1 ? bytes[1] : 0;
    const int b = length > 2 ? bytes[2] : 0;
    switch (bytes[0] & 0xF0) {
      case 0x80: fluid_synth_noteoff(synth_, channel, a); break;
      case 0x90: fluid_synth_noteon(synth_, channel, a, b); break;  // velocity 0 is a note-off there too
      case 0xA0: fluid_synth_key_pressure(synth_, channel, a, b); break;
      case 0xB0: fluid_synth_cc(synth_, channel, a, b); break;
      case 0xC0: fluid_synth_program_change(synth_, channel, a); break;
      case 0xD0: fluid_synth_channel_pressure(synth_, channel, a); break;
      case 0xE0: fluid_synth_pitch_bend(synth_, channel, a | (b << 7)); break;
      default: break;
    }
  }

  void SystemExclusive(const uint8_t* body, int length) override {
    // fluidsynth wants the body without the closing F7 as well.
    if (length > 0 && body[length - 1] == 0xF7) --length;
    if (length > 0) {
      fluid_synth_sysex(synth_, reinterpret_cast<const char*>(body), length, nullptr, nullptr, nullptr, 0);
    }
  }

  void NotesOff() override { fluid_synth_all_notes_off(synth_, -1); }

  void Reset() override { fluid_synth_system_reset(synth_); }

  void Render(float* stereo, int frames) override {
    fluid_synth_write_float(synth_, frames, stereo, 0, 2, stereo, 1, 2);
  }

 private:
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
};

}  // namespace

std::unique_ptr<Synth> MakeSoundfontSynth(int rate) {
  // The service says in one line when there is no soundfont; the synthesiser's own chatter stays off.
  fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);

  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return nullptr;
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
  // Rendered inside our own callback under our own lock: no threads of its own, no locking of its own.
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    return nullptr;
  }
  for (const char* path : kSoundfonts) {
    if (fluid_synth_sfload(synth, path, 1) != FLUID_FAILED) {
      return std::make_unique<SoundfontSynth>(settings, synth);
    }
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return nullptr;
}

}  // namespace plat::music
