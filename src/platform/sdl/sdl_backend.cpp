// The real backend: SDL2 window, renderer, keyboard, mouse and message boxes.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/detail.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace plat::detail::sdl {
namespace {

SDL_Window* gWindow = nullptr;
SDL_Renderer* gRenderer = nullptr;
SDL_Texture* gTexture = nullptr;
bool gVSync = false;

int KeyFromScancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return vk::kA + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return vk::k0 + 1 + (sc - SDL_SCANCODE_1);
  if (sc == SDL_SCANCODE_0) return vk::k0;
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return vk::kF1 + (sc - SDL_SCANCODE_F1);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return vk::kNumpad0 + 1 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_KP_0: return vk::kNumpad0;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return vk::kEnter;
    case SDL_SCANCODE_ESCAPE: return vk::kEscape;
    case SDL_SCANCODE_SPACE: return vk::kSpace;
    case SDL_SCANCODE_BACKSPACE: return vk::kBackspace;
    case SDL_SCANCODE_TAB: return vk::kTab;
    case SDL_SCANCODE_LEFT: return vk::kLeft;
    case SDL_SCANCODE_UP: return vk::kUp;
    case SDL_SCANCODE_RIGHT: return vk::kRight;
    case SDL_SCANCODE_DOWN: return vk::kDown;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return vk::kShift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return vk::kControl;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return vk::kAlt;
    case SDL_SCANCODE_PAUSE: return vk::kPause;
    case SDL_SCANCODE_PAGEUP: return vk::kPageUp;
    case SDL_SCANCODE_PAGEDOWN: return vk::kPageDown;
    case SDL_SCANCODE_END: return vk::kEnd;
    case SDL_SCANCODE_HOME: return vk::kHome;
    case SDL_SCANCODE_PRINTSCREEN: return vk::kPrintScreen;
    case SDL_SCANCODE_INSERT: return vk::kInsert;
    case SDL_SCANCODE_DELETE: return vk::kDelete;
    default: return 0;
  }
}

// Window coordinates to frame coordinates, clamped: the renderer's logical size letterboxes the frame.
void ToFrame(int wx, int wy, int& fx, int& fy) {
  float lx = static_cast<float>(wx);
  float ly = static_cast<float>(wy);
  if (gRenderer) SDL_RenderWindowToLogical(gRenderer, wx, wy, &lx, &ly);
  fx = std::clamp(static_cast<int>(lx), 0, kFrameWidth - 1);
  fy = std::clamp(static_cast<int>(ly), 0, kFrameHeight - 1);
}

bool OnSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  return std::strstr(text, "llvmpipe") || std::strstr(text, "softpipe") || std::strstr(text, "Software Rasterizer");
}

void RepresentLast() {
  if (!gTexture) return;
  SDL_RenderClear(gRenderer);
  SDL_RenderCopy(gRenderer, gTexture, nullptr, nullptr);
  SDL_RenderPresent(gRenderer);
}

void Translate(const SDL_Event& e) {
  Event out;
  switch (e.type) {
    case SDL_KEYDOWN: {
      out.key = KeyFromScancode(e.key.keysym.scancode);
      if (out.key == 0) return;
      out.repeat = e.key.repeat != 0;
      const bool system = out.key == vk::kAlt || out.key == vk::Function(10) || (e.key.keysym.mod & KMOD_ALT);
      out.type = system ? EventType::SysKeyDown : EventType::KeyDown;
      break;
    }
    case SDL_KEYUP:
      out.key = KeyFromScancode(e.key.keysym.scancode);
      if (out.key == 0) return;
      out.type = EventType::KeyUp;
      break;
    case SDL_MOUSEMOTION:
      out.type = EventType::MouseMove;
      ToFrame(e.motion.x, e.motion.y, out.x, out.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const bool twice = down && e.button.clicks == 2;
      if (e.button.button == SDL_BUTTON_LEFT) {
        out.type = twice ? EventType::LDoubleClick : down ? EventType::LButtonDown : EventType::LButtonUp;
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        out.type = twice ? EventType::RDoubleClick : down ? EventType::RButtonDown : EventType::RButtonUp;
      } else {
        return;
      }
      ToFrame(e.button.x, e.button.y, out.x, out.y);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = EventType::Activate; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.type = EventType::Deactivate; break;
        case SDL_WINDOWEVENT_EXPOSED:
          // A paused stage presents nothing, so the window shows its last frame again by itself.
          RepresentLast();
          return;
        default: return;
      }
      break;
    case SDL_QUIT: out.type = EventType::CloseRequest; break;
    default: return;
  }
  Enqueue(out);
}

}  // namespace

bool Init() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "zantorex: cannot start the video system: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

void Shutdown() {
  DestroyWindow();
  SDL_Quit();
}

bool OpenWindow(const char* title) {
  gWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kFrameWidth, kFrameHeight,
                             SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
  if (!gWindow) {
    std::fprintf(stderr, "zantorex: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  gRenderer = SDL_CreateRenderer(gWindow, -1, 0);
  if (gRenderer && OnSoftwareGl(gRenderer)) {
    // A GL rasteriser on the processor costs several threads and far more time than SDL's own software
    // renderer for our one streamed picture.
    SDL_DestroyRenderer(gRenderer);
    gRenderer = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!gRenderer) {
    std::fprintf(stderr, "zantorex: cannot draw to the window: %s\n", SDL_GetError());
    SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
    return false;
  }
  SDL_RenderSetLogicalSize(gRenderer, kFrameWidth, kFrameHeight);
  gTexture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kFrameWidth,
                               kFrameHeight);
  SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
  SDL_RenderClear(gRenderer);
  SDL_RenderPresent(gRenderer);
  return gTexture != nullptr;
}

void DestroyWindow() {
  if (gTexture) SDL_DestroyTexture(gTexture);
  if (gRenderer) SDL_DestroyRenderer(gRenderer);
  if (gWindow) SDL_DestroyWindow(gWindow);
  gTexture = nullptr;
  gRenderer = nullptr;
  gWindow = nullptr;
}

void Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e);
  PollInstanceSocket();
}

void Wait(int timeoutMs) {
  if (timeoutMs < 0) {
    SDL_WaitEvent(nullptr);
  } else {
    SDL_WaitEventTimeout(nullptr, timeoutMs);
  }
}

void Present(const uint16_t* pixels, int pitch) {
  if (!gTexture) return;
  if (pixels) SDL_UpdateTexture(gTexture, nullptr, pixels, pitch * 2);
  RepresentLast();
}

void SetVSync(bool on) {
  if (on == gVSync) return;
  gVSync = on;
  if (gRenderer) SDL_RenderSetVSync(gRenderer, on ? 1 : 0);
}

void Raise() {
  if (gWindow) SDL_RaiseWindow(gWindow);
}

void Minimize() {
  if (gWindow) SDL_MinimizeWindow(gWindow);
}

void SetCursorVisible(bool visible) {
  static int shown = -1;
  if (shown == (visible ? 1 : 0)) return;
  shown = visible ? 1 : 0;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Confine(bool on) {
  if (gWindow) SDL_SetWindowGrab(gWindow, on ? SDL_TRUE : SDL_FALSE);
}

void Warp(int x, int y) {
  if (!gWindow || !gRenderer) return;
  // Frame coordinates to window coordinates through the renderer's scale and letterbox.
  SDL_Rect viewport;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(gRenderer, &viewport);
  SDL_RenderGetScale(gRenderer, &sx, &sy);
  SDL_WarpMouseInWindow(gWindow, static_cast<int>((x + viewport.x) * sx), static_cast<int>((y + viewport.y) * sy));
}

int ShowBox(int kind, const char* caption, const char* text) {
  if (!gWindow) return 0;
  const auto boxKind = static_cast<BoxKind>(kind);
  if (boxKind == BoxKind::Question) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData data = {SDL_MESSAGEBOX_INFORMATION, gWindow, caption, text, 2, buttons, nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&data, &answer) != 0) return 0;
    return answer == 1 ? 1 : 0;
  }
  const Uint32 flags = boxKind == BoxKind::Error ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  SDL_ShowSimpleMessageBox(flags, caption, text, gWindow);
  return 0;
}

int DesktopBits() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 32;
  const int bits = SDL_BITSPERPIXEL(mode.format);
  return bits == 24 ? 32 : bits;
}

}  // namespace plat::detail::sdl
