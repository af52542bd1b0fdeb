// The one window, its events and the present of a finished frame.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

enum class EventType {
  KeyDown,     // key (vk code); repeat is true for auto-repeat presses
  KeyUp,       // key
  SysKeyDown,  // key pressed with Alt held, Alt itself or F10
  MouseMove,   // x, y in 800x600 frame coordinates, clamped to the frame
  LButtonDown,
  LButtonUp,
  LDoubleClick,  // the second press of a double-click arrives as this instead of a button-down
  RButtonDown,
  RButtonUp,
  RDoubleClick,
  Activate,  // the window became the active one (also sent once after OpenWindow)
  Deactivate,
  CloseRequest,  // the user or the game asks the window to close
  Destroyed,     // the window is gone (after DestroyWindow)
  Quit,          // the message loop should end (after PostQuit)
  SongEnded,     // the music service finished a song (posted from any thread)
  RaiseRequest,  // another copy of the program asked this one to come to the front
};

struct Event {
  EventType type = EventType::Quit;
  int key = 0;
  bool repeat = false;
  int x = 0;
  int y = 0;
};

// Opens the one window: borderless desktop full screen, the 800x600 frame scaled with its aspect kept.
// Queues an Activate event, as a freshly shown window is the active one. False when no window can be made.
bool OpenWindow(const std::string& title);

// Destroys the window; queues Destroyed. Safe without a window.
void DestroyWindow();

// Takes the oldest pending event. Returns false when none is pending. Keeps the key table of IsKeyDown
// in step with the events taken, so a key reads as down from the moment its KeyDown is taken.
bool PollEvent(Event& event);

// Blocks until an event is pending.
void WaitEvent();

// Returns when an event is pending or Counter() has reached ticks, whichever is first.
void WaitEventUntil(int64_t ticks);

// Queues an event from the game thread (close requests, the quit message).
void PostEvent(const Event& event);

// Queues SongEnded; safe from any thread.
void PostSongEnded();

// Whether the key (vk code) is down, as of the events taken so far.
bool IsKeyDown(int key);

// How the frame reaches the screen, in words for tools and logs: the way it is drawn, the window's size and
// where the frame lies in it.
std::string DescribePresent();

// Shows an 800x600 RGB565 frame; pitch is in pixels. The window keeps a copy for Expose.
void PresentFrame(const uint16_t* pixels, int pitch);

// Waits for the display's vertical blank at each present when on.
void SetVSync(bool on);

void RaiseWindow();
void MinimizeWindow();
void SetCursorVisible(bool visible);
// Keeps the pointer inside the window while on.
void ConfineCursor(bool on);
// Moves the pointer to frame coordinates.
void WarpMouse(int x, int y);

}  // namespace plat
