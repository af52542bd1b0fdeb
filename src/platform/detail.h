// Shared state of the two backends. Not for game code.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "platform/dialog.h"
#include "platform/joystick.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace plat::detail {

bool Headless();

// The event queue both backends feed; thread-safe.
void Enqueue(const Event& event);
bool Dequeue(Event& event);
bool QueueEmpty();
void ClearQueue();
void ClearKeys();

// Clock.
void UseVirtualClock(bool on);
bool VirtualClock();
void VirtualAdvanceTicks(int64_t ticks);
void VirtualReset();

// Whether the game refuses the video driver SDL chose: its invisible drivers ("offscreen", "dummy") are
// refused unless asked (the SDL_VIDEODRIVER setting names that driver alone).
bool RefuseVideoDriver(std::string_view driver, const char* asked);
// The line that tells the player why no window can be shown; driver is the invisible driver SDL fell back on,
// error SDL's own reason (either may be null).
std::string NoDisplayText(const char* driver, const char* error);

// A box as ShowBox was asked for it.
struct BoxRequest {
  BoxKind kind;
  const std::string& caption;
  const std::string& text;
  const std::string& file;
};
// The box drawn by the engine's painter over frame (which holds the frame under it); false, with frame
// untouched, when no painter is set.
bool PaintBox(const BoxRequest& request, std::vector<uint16_t>& frame, std::vector<BoxButton>& buttons);
// The answer a key (vk code) or a click on a frame pixel gives to a box drawn in the window; -1 for none.
int BoxAnswerForKey(BoxKind kind, int key);
int BoxAnswerForClick(const std::vector<BoxButton>& buttons, int x, int y);

// SDL backend.
namespace sdl {
bool Init();
void Shutdown();
bool OpenWindow(const char* title);
void DestroyWindow();
void Pump();
void Wait(int timeoutMs);  // waits for an SDL event (not taking it); timeoutMs < 0: forever
void Present(const uint16_t* pixels, int pitch);
void SetVSync(bool on);
void Raise();
void Minimize();
void SetCursorVisible(bool visible);
void Confine(bool on);
void Warp(int x, int y);
int ShowBox(const BoxRequest& request);
int DesktopBits();
std::string DescribePresent();
void RescanPads();
bool ReadPad(int pad, PadReading& reading);  // pad 0 or 1
}  // namespace sdl

// Headless backend.
namespace headless {
void Present(const uint16_t* pixels, int pitch);
void SetVSync(bool on);
void SetCursorVisible(bool visible);
void SetWindowOpen(bool open);
int ShowBox(const BoxRequest& request);
bool OtherCopyRunning();
void Idle();
void NoteRaiseSent();
bool ReadPad(int pad, PadReading& reading);  // pad 0 or 1
void ResetPads();
}  // namespace headless

// Instance socket: polled by the SDL backend's pump.
void PollInstanceSocket();

}  // namespace plat::detail
