/*
 * A deque under a mutex carries events from the backends, PostEvent and PostSongEnded to the game.
 * Key counts change only as Dequeue hands an event out, so IsKeyDown follows the events the game
 * has already taken, not those still waiting.
 */
#include <array>
#include <deque>
#include <mutex>

#include "platform/detail.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace plat {
namespace {
std::mutex gQueueMutex;
std::deque<Event> gQueue;
// How many physical keys hold each vk code down (both Shift keys are vk 16).
std::array<int, vk::kCount> gKeyDown{};

bool ValidKey(int key) { return key >= 0 && key < vk::kCount; }

void TrackKeys(const Event& event) {
  if (!ValidKey(event.key)) return;
  switch (event.type) {
    case EventType::KeyDown:
    case EventType::SysKeyDown:
      // Repeats are not counted, so one press needs one release; with both Shift keys down the
      // count is 2, and releasing one leaves vk 16 still down.
      if (!event.repeat) ++gKeyDown[event.key];
      break;
    case EventType::KeyUp:
      // Never below zero, so a release whose press was cleared by ClearKeys does nothing.
      if (gKeyDown[event.key] > 0) --gKeyDown[event.key];
      break;
    default: break;
  }
}
}  // namespace

namespace detail {
void Enqueue(const Event& event) {
  std::lock_guard lock(gQueueMutex);
  gQueue.push_back(event);
}
bool Dequeue(Event& event) {
  {
    std::lock_guard lock(gQueueMutex);
    if (gQueue.empty()) return false;
    event = gQueue.front();
    gQueue.pop_front();
  }
  // Runs after the lock is released, on the thread that dequeues.
  TrackKeys(event);
  return true;
}
bool QueueEmpty() {
  std::lock_guard lock(gQueueMutex);
  return gQueue.empty();
}
void ClearQueue() {
  std::lock_guard lock(gQueueMutex);
  gQueue.clear();
}
// Resets the counts only; the queue is left as it is.
void ClearKeys() { gKeyDown.fill(0); }
}  // namespace detail

bool IsKeyDown(int key) { return ValidKey(key) && gKeyDown[key] > 0; }

void PostEvent(const Event& event) { detail::Enqueue(event); }

void PostSongEnded() {
  Event event;
  event.type = EventType::SongEnded;
  detail::Enqueue(event);
}

}  // namespace plat
