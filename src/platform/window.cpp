/*
 * Routes every window call to either the headless backend or the SDL backend, chosen on each call
 * by detail::Headless(). OpenWindow and DestroyWindow also put Activate and Destroyed into the
 * shared detail event queue. PollEvent and the two waits read that same queue. They pump SDL only
 * when the queue is empty, so queued events are always taken before new ones are read.
 */
#include "platform/window.h"

#include "platform/clock.h"
#include "platform/detail.h"
#include "platform/headless.h"

namespace plat {

bool OpenWindow(const std::string& title) {
  bool ok = true;
  if (detail::Headless()) {
    detail::headless::SetWindowOpen(true);
  } else {
    ok = detail::sdl::OpenWindow(title.c_str());
  }
  // Activate is queued only when the window was made, so a failed open leaves the queue untouched.
  if (ok) {
    Event event;
    event.type = EventType::Activate;
    detail::Enqueue(event);
  }
  return ok;
}

void DestroyWindow() {
  if (detail::Headless()) {
    detail::headless::SetWindowOpen(false);
  } else {
    detail::sdl::DestroyWindow();
  }
  // Destroyed is queued in both modes, whether or not a window existed.
  Event event;
  event.type = EventType::Destroyed;
  detail::Enqueue(event);
}

bool PollEvent(Event& event) {
  if (!detail::Headless() && detail::QueueEmpty()) detail::sdl::Pump();
  return detail::Dequeue(event);
}

void WaitEvent() {
  if (detail::Headless()) {
    // In headless mode Idle runs at most once, and the call returns whether or not an event has
    // arrived.
    if (detail::QueueEmpty()) detail::headless::Idle();
    return;
  }
  while (detail::QueueEmpty()) {
    // Wake now and then for the instance socket, which SDL does not watch.
    detail::sdl::Wait(100);
    detail::sdl::Pump();
  }
}

void WaitEventUntil(int64_t ticks) {
  if (detail::Headless()) {
    if (detail::QueueEmpty()) SleepUntil(ticks);
    return;
  }
  for (;;) {
    detail::sdl::Pump();
    if (!detail::QueueEmpty()) return;
    const int64_t left = ticks - Counter();
    if (left <= 0) return;
    // perMs is counter ticks per millisecond. With a 1,000,000 Hz counter it is 1000, so 5,500
    // ticks left gives Wait(4), and the loop then pumps and checks again. Within the last 2 ms
    // SleepUntil takes over, since a millisecond SDL wait could overshoot the deadline.
    const int64_t perMs = CounterFrequency() / 1000;
    if (left > 2 * perMs) {
      detail::sdl::Wait(static_cast<int>(left / perMs) - 1);
    } else {
      SleepUntil(ticks);
      return;
    }
  }
}

void PresentFrame(const uint16_t* pixels, int pitch) {
  if (detail::Headless()) {
    detail::headless::Present(pixels, pitch);
  } else {
    detail::sdl::Present(pixels, pitch);
  }
}

std::string DescribePresent() {
  if (detail::Headless()) return plat::headless::WindowOpen() ? "headless" : "no window";
  return detail::sdl::DescribePresent();
}

void SetVSync(bool on) {
  if (detail::Headless()) {
    detail::headless::SetVSync(on);
  } else {
    detail::sdl::SetVSync(on);
  }
}

void RaiseWindow() {
  if (!detail::Headless()) detail::sdl::Raise();
}

void MinimizeWindow() {
  if (!detail::Headless()) detail::sdl::Minimize();
}

void SetCursorVisible(bool visible) {
  if (detail::Headless()) {
    detail::headless::SetCursorVisible(visible);
  } else {
    detail::sdl::SetCursorVisible(visible);
  }
}

void ConfineCursor(bool on) {
  if (!detail::Headless()) detail::sdl::Confine(on);
}

void WarpMouse(int x, int y) {
  if (!detail::Headless()) detail::sdl::Warp(x, y);
}

}  // namespace plat
