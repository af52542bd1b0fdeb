// The SDL window and its present, shared by the SDL backend's files. Not for game code.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/frame_fit.h"

namespace plat::detail::sdl {

// The one window; null while none is open.
SDL_Window* Window();

// Where the frame lies in the window, in window points (the units of SDL's mouse events).
Viewport WindowViewport();

// A copy of the frame on the screen now (800x600, pitch 800).
std::vector<uint16_t> ShownFrame();

// Whether the desktop has a window manager to grant full screen (true when that cannot be told).
bool WindowManagerPresent(SDL_Window* window);

// Shows the last frame again: after an expose, and at the window's new size after a resize.
void RepresentLast();

}  // namespace plat::detail::sdl
