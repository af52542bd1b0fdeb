// The real backend: SDL2 window, renderer, keyboard, mouse and message boxes.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/detail.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window.h"

namespace plat::detail::sdl {
namespace {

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

// Window coordinates to frame coordinates, clamped: the frame lies letterboxed in the window.
void ToFrame(int wx, int wy, int& fx, int& fy) { WindowToFrame(WindowViewport(), wx, wy, fx, fy); }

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
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The window is not the size it was made at (a window manager's doing): the frame follows it.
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
    const std::string why = NoDisplayText(nullptr, SDL_GetError());
    std::fprintf(stderr, "zantorex: %s\n", why.c_str());
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (RefuseVideoDriver(driver ? driver : "", SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    // The game would run unseen for ever, and hold the one-copy lock against a start on the real desktop.
    const std::string why = NoDisplayText(driver, nullptr);
    std::fprintf(stderr, "zantorex: %s\n", why.c_str());
    std::fflush(stderr);
    SDL_Quit();
    // A box, where some display can still show one.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZANTOREX", why.c_str(), nullptr);
    }
    return false;
  }
  return true;
}

void Shutdown() {
  DestroyWindow();
  SDL_Quit();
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

void Raise() {
  if (Window()) SDL_RaiseWindow(Window());
}

void Minimize() {
  if (Window()) SDL_MinimizeWindow(Window());
}

void SetCursorVisible(bool visible) {
  static int shown = -1;
  if (shown == (visible ? 1 : 0)) return;
  shown = visible ? 1 : 0;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Confine(bool on) {
  if (Window()) SDL_SetWindowGrab(Window(), on ? SDL_TRUE : SDL_FALSE);
}

void Warp(int x, int y) {
  if (!Window()) return;
  int wx = 0, wy = 0;
  FrameToWindow(WindowViewport(), x, y, wx, wy);
  SDL_WarpMouseInWindow(Window(), wx, wy);
}

namespace {

// The box drawn in the window waits here for its answer. Presses that do not answer it are the box's; releases,
// the pointer's moves and the window's own events reach the game as ever, so that no key stays down for it.
int AnswerBoxInWindow(BoxKind kind, const std::vector<BoxButton>& buttons) {
  for (;;) {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, 100)) {
      PollInstanceSocket();
      continue;
    }
    switch (e.type) {
      case SDL_KEYDOWN:
        if (const int answer = BoxAnswerForKey(kind, KeyFromScancode(e.key.keysym.scancode)); answer >= 0) {
          return answer;
        }
        break;
      case SDL_MOUSEBUTTONDOWN: break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          int x = 0, y = 0;
          ToFrame(e.button.x, e.button.y, x, y);
          if (const int answer = BoxAnswerForClick(buttons, x, y); answer >= 0) return answer;
        }
        break;
      case SDL_QUIT:
        // Closing the window answers No; the game then hears of the close as ever.
        Translate(e);
        return 0;
      default: Translate(e); break;
    }
  }
}

}  // namespace

int ShowBox(const BoxRequest& request) {
  SDL_Window* window = Window();
  if (window) {
    const std::vector<uint16_t> under = ShownFrame();
    std::vector<uint16_t> boxed = under;
    std::vector<BoxButton> buttons;
    if (PaintBox(request, boxed, buttons)) {
      Present(boxed.data(), kFrameWidth);
      const int answer = AnswerBoxInWindow(request.kind, buttons);
      Present(under.data(), kFrameWidth);
      return answer;
    }
  }
  // Before the window exists: the system's box, which needs no font of ours.
  const char* caption = request.caption.c_str();
  std::string body = request.text;
  if (!request.file.empty()) body += "\n" + request.file;
  const char* text = body.c_str();
  if (request.kind == BoxKind::Question) {
    const SDL_MessageBoxButtonData boxButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData data = {SDL_MESSAGEBOX_INFORMATION, window, caption, text, 2, boxButtons, nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&data, &answer) != 0) return 0;
    return answer == 1 ? 1 : 0;
  }
  const Uint32 flags = request.kind == BoxKind::Error ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  SDL_ShowSimpleMessageBox(flags, caption, text, window);
  return 0;
}

int DesktopBits() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 32;
  const int bits = SDL_BITSPERPIXEL(mode.format);
  return bits == 24 ? 32 : bits;
}

}  // namespace plat::detail::sdl
