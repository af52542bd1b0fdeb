// The clip-rectangle wipe: the clip rectangle of every blit opens from a line or a point to its saved size, or
// closes down to nothing, a few pixels a frame.
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/draw/transition.h"
#include "engine/random.h"
#include "engine/system.h"

// Wipe state, one of the enum values below: -1 closed, 0 idle, 1 opening, 2 closing. Only 1 and 2
// make UpdateClipWipe do any work.
int32_t gClipWipeActive = 0;
// The clip rectangle as left, top, right, bottom, taken when a wipe starts or when CloseClip runs.
// An opening wipe grows back to it, and a closing wipe shrinks from it.
int32_t gSavedClip[4] = {0, 0, 0, 0};
// A direction of 0 opens and any other value closes. Kind is 1..9 (see Collapsed). Size is the
// length of the segment that kinds 8 and 9 start from or end at.
int32_t gClipWipeDirection = 0, gClipWipeKind = 0, gClipWipeSize = 0;
// Multiplied by gFrameSeconds, this gives the whole pixels an edge moves in a frame, before the
// extra pixel UpdateClipWipe adds.
float gClipWipeSpeed = 0.0f;

namespace {

constexpr int kWipeKinds = 9;
// kClosed means the live clip is collapsed and the real rectangle sits in gSavedClip, so the next
// start must restore it first.
enum : int { kClosed = -1, kIdle = 0, kOpening = 1, kClosing = 2 };

struct Rect {
  int32_t left, top, right, bottom;
};

Rect Clip() { return {gClipLeft, gClipTop, gClipRight, gClipBottom}; }
void SetClip(const Rect& r) { zoDraw::SetClip(r.left, r.top, r.right, r.bottom); }
Rect Saved() { return {gSavedClip[0], gSavedClip[1], gSavedClip[2], gSavedClip[3]}; }
void Save(const Rect& r) {
  gSavedClip[0] = r.left, gSavedClip[1] = r.top, gSavedClip[2] = r.right, gSavedClip[3] = r.bottom;
}
bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// One edge towards its target; true once there.
bool MoveEdge(int32_t& edge, int32_t target, int32_t d) {
  // Steps by d but stops at the target, so the edge never passes it. Example: edge 10, target 3, d
  // 4 gives 6, then 3.
  edge = edge < target ? std::min(edge + d, target) : std::max(edge - d, target);
  return edge == target;
}

// A pair of edges apart until either reaches its target, then both are set there.
bool OpenPair(int32_t& lo, int32_t& hi, int32_t targetLo, int32_t targetHi, int32_t d) {
  // Checked before moving, because OpenStep calls this with d 0 just to test whether a pair is
  // done.
  if (lo == targetLo && hi == targetHi) return true;
  lo -= d;
  hi += d;
  // Only when both edges are still strictly inside their targets does the step stop here. Example:
  // 50..50 opening to 0..100 with d 30 gives 20..80 (false), then -10..110, which snaps to 0..100.
  if (lo > targetLo && hi < targetHi) return false;
  lo = targetLo;
  hi = targetHi;
  return true;
}

// A pair of edges together until they are no further apart than the band they close to, then set to it.
bool ClosePair(int32_t& lo, int32_t& hi, int32_t bandLo, int32_t bandHi, int32_t d) {
  if (lo == bandLo && hi == bandHi) return true;
  lo += d;
  hi -= d;
  // Compares the gap between the edges, not their positions. Example: 0..100 closing to the band
  // 50..50 with d 30 gives 30..70 (gap 40, false), then 60..40 (gap -20), which snaps to 50..50.
  if (hi - lo > bandHi - bandLo) return false;
  lo = bandLo;
  hi = bandHi;
  return true;
}

// The rectangle an opening wipe starts from. Kinds 1-4 are a zero-thickness line at the bottom,
// top, right or left edge. Kinds 5 and 6 are a line through the middle. Kind 7 is the centre
// point. Kinds 8 and 9 are a segment of the given size through the centre. Any other kind leaves
// the saved rectangle, so the wipe is already done.
Rect Collapsed(const Rect& s, int kind, int size) {
  // Integer midpoints. For example, 0..639 gives 319. CloseStep uses the same formula, so closing
  // ends where opening begins.
  const int32_t midX = (s.left + s.right) / 2, midY = (s.top + s.bottom) / 2;
  Rect r = s;
  switch (kind) {
    case 1: r.top = s.bottom; break;
    case 2: r.bottom = s.top; break;
    case 3: r.left = s.right; break;
    case 4: r.right = s.left; break;
    case 5: r.top = r.bottom = midY; break;
    case 6: r.left = r.right = midX; break;
    case 7: r = {midX, midY, midX, midY}; break;
    case 8: r = {midX - size / 2, midY, midX + size / 2, midY}; break;
    case 9: r = {midX, midY - size / 2, midX, midY + size / 2}; break;
    default: break;
  }
  return r;
}

// One step of opening; true once the saved rectangle is reached.
bool OpenStep(Rect& r, const Rect& s, int kind, int32_t d) {
  // Each edge step's own result is ignored; the step is finished only when the whole rectangle
  // equals the saved one.
  switch (kind) {
    case 1: MoveEdge(r.top, s.top, d); break;
    case 2: MoveEdge(r.bottom, s.bottom, d); break;
    case 3: MoveEdge(r.left, s.left, d); break;
    case 4: MoveEdge(r.right, s.right, d); break;
    case 5: OpenPair(r.top, r.bottom, s.top, s.bottom, d); break;
    case 6: OpenPair(r.left, r.right, s.left, s.right, d); break;
    case 7:
      OpenPair(r.top, r.bottom, s.top, s.bottom, d);
      OpenPair(r.left, r.right, s.left, s.right, d);
      break;
    // Kind 8 first opens the rows to full height, then widens the columns. Kind 9 does the
    // reverse. Each checks with d 0 whether the first pair is done.
    case 8:
      if (OpenPair(r.top, r.bottom, s.top, s.bottom, 0))
        OpenPair(r.left, r.right, s.left, s.right, d);
      else
        OpenPair(r.top, r.bottom, s.top, s.bottom, d);
      break;
    case 9:
      if (OpenPair(r.left, r.right, s.left, s.right, 0))
        OpenPair(r.top, r.bottom, s.top, s.bottom, d);
      else
        OpenPair(r.left, r.right, s.left, s.right, d);
      break;
    // An unknown kind jumps straight to the saved rectangle.
    default: r = s; break;
  }
  return r == s;
}

// One step of closing; true once closed.
bool CloseStep(Rect& r, const Rect& s, int kind, int32_t d, int32_t size) {
  const int32_t midX = (s.left + s.right) / 2, midY = (s.top + s.bottom) / 2;
  switch (kind) {
    // Kind 1 moves the top edge down to the saved bottom, so the picture vanishes upwards into the
    // bottom edge. Kinds 2-4 mirror this for the other edges.
    case 1: return MoveEdge(r.top, s.bottom, d);
    case 2: return MoveEdge(r.bottom, s.top, d);
    case 3: return MoveEdge(r.left, s.right, d);
    case 4: return MoveEdge(r.right, s.left, d);
    case 5: return ClosePair(r.top, r.bottom, midY, midY, d);
    case 6: return ClosePair(r.left, r.right, midX, midX, d);
    case 7: {
      const bool rows = ClosePair(r.top, r.bottom, midY, midY, d);
      const bool columns = ClosePair(r.left, r.right, midX, midX, d);
      return rows && columns;
    }
    // The reverse of the opening order: the columns first close to a band size wide around the
    // middle, then the rows close to the middle line.
    case 8:
      if (!ClosePair(r.left, r.right, midX - size / 2, midX + size / 2, d)) return false;
      return ClosePair(r.top, r.bottom, midY, midY, d);
    case 9:
      if (!ClosePair(r.top, r.bottom, midY - size / 2, midY + size / 2, d)) return false;
      return ClosePair(r.left, r.right, midX, midX, d);
    default: return true;
  }
}

}  // namespace

namespace zoDraw {

// Returns 0 while a wipe is opening or closing. From idle or closed, it starts a new wipe and
// returns 1.
int StartClipWipe(int direction, int kind, float speed, int size) {
  if (gClipWipeActive > kIdle) return 0;
  // After a close, the live clip is the collapsed one, so the saved rectangle is put back before
  // it is saved again.
  if (gClipWipeActive == kClosed) SetClip(Saved());
  Save(Clip());
  // A kind of 0 picks one at random from 1..9.
  if (kind == 0) kind = Rand() % kWipeKinds + 1;
  gClipWipeDirection = direction;
  gClipWipeKind = kind;
  gClipWipeSpeed = speed;
  gClipWipeSize = size;
  // Opening starts at once from the collapsed shape. Closing starts from the present clip on the
  // next update.
  if (direction == 0) {
    gClipWipeActive = kOpening;
    SetClip(Collapsed(Saved(), kind, size));
  } else {
    gClipWipeActive = kClosing;
  }
  return 1;
}

// Saves the clip, then shrinks it to its top-left point with no animation. The closed state makes
// the next StartClipWipe restore the saved rectangle.
int CloseClip() {
  Save(Clip());
  zoDraw::SetClip(gClipLeft, gClipTop, gClipLeft, gClipTop);
  gClipWipeActive = kClosed;
  return 1;
}

// Meant once per frame. Returns 0 when no wipe is running, otherwise moves the clip one step and
// sets it.
int UpdateClipWipe() {
  if (gClipWipeActive <= kIdle) return 0;
  const float distance = gFrameSeconds * gClipWipeSpeed;
  // The step is always at least 1 pixel, so every wipe finishes. A negative, NaN or huge distance
  // falls back to 1. Example: 0.016 s × 600 = 9.6, truncated to 9, plus 1 gives 10.
  const int32_t d = (distance >= 0.0f && distance < 1e6f ? static_cast<int32_t>(distance) : 0) + 1;
  Rect r = Clip();
  if (gClipWipeActive == kOpening) {
    if (OpenStep(r, Saved(), gClipWipeKind, d)) gClipWipeActive = kIdle;
  } else if (CloseStep(r, Saved(), gClipWipeKind, d, gClipWipeSize)) {
    // The clip stays collapsed after closing. gSavedClip keeps the rectangle for the next start.
    gClipWipeActive = kClosed;
  }
  SetClip(r);
  return 1;
}

}  // namespace zoDraw
