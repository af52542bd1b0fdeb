// The platform layer: the only code that talks to the operating system.
// Game code includes these headers and nothing of SDL, FreeType or fluidsynth.
#pragma once

namespace plat {

enum class Backend {
  Sdl,       // a real window, keyboard, mouse and audio device
  Headless,  // no window or device: a virtual clock, scripted input, captured frames
};

// Chooses the backend for the rest of the run. Sdl may fail (no display); the caller decides what then.
// Headless always succeeds and switches the clock to its virtual time.
bool Init(Backend backend);

// Releases whatever Init took. Safe to call twice.
void Shutdown();

Backend CurrentBackend();

}  // namespace plat
