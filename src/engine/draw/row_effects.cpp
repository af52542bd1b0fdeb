// The row effects: waves, scrolling tiles, row mosaics and the turning drum.
#include "engine/draw/row_effects.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/draw/blit.h"
#include "engine/draw/surface.h"
#include "engine/random.h"
#include "engine/system.h"

RowBlitFn gRowBlitKeyed = zoDraw::BltKeyed;
RowBlitFn gRowBlitOpaque = zoDraw::BltOpaque;
RowEffectState gRowEffectState;

namespace {

constexpr float kFullTurn = 360.0f;
constexpr double kPi = 3.141592653589793;

// A far coordinate held inside int: it still lies far outside every surface.
int Coord(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// The rows of the picture behind a handle (0 without a picture): rows outside them cannot draw.
int64_t PictureRows(int handle) {
  const Surface* picture = zoDraw::ObjectSurface(handle);
  return picture ? picture->height : 0;
}

void RowBlit(RowBlitFn blit, int64_t x, int64_t y, int handle, int left, int64_t row, int right) {
  blit(Coord(x), Coord(y), handle, left, static_cast<int>(row), right, static_cast<int>(row + 1));
}

// The wave's sideways offset of row index k.
int64_t WaveOffset(float phase, int64_t k, int amplitude) {
  const double angle = (static_cast<double>(std::trunc(phase)) + static_cast<double>(k)) * gTwoPi / 360.0;
  return static_cast<int64_t>(std::cos(angle) * amplitude);
}

int64_t WaveIndex(int64_t row, int divisor) { return divisor == 0 ? row : row / divisor; }

// A value kept inside [low, low + span) by the effects' own one-step wraps; one that a step did not bring back
// (a huge or non-finite speed) is reduced the rest of the way here, so the truncations stay in range.
float Reduced(float value, float low, float span) {
  if (!std::isfinite(value)) return 0.0f;
  if (value >= low && value < low + span) return value;
  value = std::fmod(value - low, span);
  if (value < 0.0f) value += span;
  return value + low;
}

// Advances a wave phase: one wrap at 360 and none below 0, as the waves always ran; beyond a full turn either
// way it is reduced, so a long run of a negative speed cannot drift out of range.
void AdvancePhase(float& phase, float speed) {
  phase += speed * gFrameSeconds;
  if (phase >= kFullTurn) phase -= kFullTurn;
  if (!(phase > -kFullTurn && phase < kFullTurn)) phase = Reduced(phase, 0.0f, kFullTurn);
}

// Scrolls the rows down by speed: the offset stays in [0, h).
void AdvanceScroll(float& scroll, float speed, int64_t h) {
  const auto span = static_cast<float>(h);
  scroll -= speed * gFrameSeconds;
  if (scroll < 0.0f) scroll += span;
  if (scroll >= span) scroll -= span;
  scroll = Reduced(scroll, 0.0f, span);
}

// A tile offset stays in [-size, 0].
void AdvanceTileOffset(float& offset, float speed, int64_t size) {
  const auto span = static_cast<float>(size);
  offset += speed * gFrameSeconds;
  if (offset < -span) offset += span;
  if (offset > 0.0f) offset -= span;
  if (!(offset >= -span && offset <= 0.0f)) offset = Reduced(offset, -span, span);
}

// Tiles a screen row band: i from 0 while i < screen width / w + 2.
int64_t TilesAcross(int64_t w) { return gScreenWidth / w + 2; }

}  // namespace

namespace zoDraw {

void BltWave(int x, int y, int amplitude, int divisor, float speed, int handle, int left, int top, int right,
             int bottom, int alternate) {
  const int64_t first = std::max<int64_t>(top, 0), last = std::min<int64_t>(bottom, PictureRows(handle));
  RowEffectState& state = gRowEffectState;
  for (int64_t r = first; r < last; ++r) {
    int64_t d = WaveOffset(state.wavePhase, WaveIndex(r, divisor), amplitude);
    // The sign flips once for every row of the rectangle, drawn or not.
    if (alternate) d *= (r - top) % 2 == 0 ? state.waveSign : -state.waveSign;
    RowBlit(gRowBlitKeyed, int64_t{x} + d, int64_t{y} + r - top, handle, left, r, right);
  }
  if (alternate && bottom > top && (int64_t{bottom} - top) % 2 != 0) state.waveSign = -state.waveSign;
  AdvancePhase(state.wavePhase, speed);
}

void TileScroll(float speedX, float speedY, int handle, int left, int top, int right, int bottom) {
  const int64_t w = int64_t{right} - left, h = int64_t{bottom} - top;
  if (w < 1 || h < 1) return;
  const auto offsetX = static_cast<int64_t>(gRowEffectState.tileOffsetX);
  const auto offsetY = static_cast<int64_t>(gRowEffectState.tileOffsetY);
  for (int64_t j = 0; j < gScreenHeight / h + 2; ++j) {
    for (int64_t i = 0; i < TilesAcross(w); ++i) {
      gRowBlitKeyed(Coord(w * i + offsetX), Coord(h * j + offsetY), handle, left, top, right, bottom);
    }
  }
  AdvanceTileOffset(gRowEffectState.tileOffsetX, speedX, w);
  AdvanceTileOffset(gRowEffectState.tileOffsetY, speedY, h);
}

void BltWaveScroll(int x, int y, int amplitude, int divisor, float waveSpeed, float scrollSpeed, int handle, int left,
                   int top, int right, int bottom) {
  const int64_t h = int64_t{bottom} - top;
  if (h < 1) return;
  const int64_t rows = PictureRows(handle);
  const auto o = static_cast<int64_t>(gRowEffectState.waveScrollOffset);
  // Row r shows source row r + o, or r + o - h once that passes the bottom; only rows whose source row lies in
  // the picture are visited, in order.
  auto drawRows = [&](int64_t from, int64_t to, int64_t sourceShift) {
    from = std::max({from, int64_t{top}, -sourceShift});
    to = std::min({to, int64_t{bottom}, rows - sourceShift});
    for (int64_t r = from; r < to; ++r) {
      const int64_t d = WaveOffset(gRowEffectState.waveScrollPhase, WaveIndex(r, divisor), amplitude);
      RowBlit(gRowBlitKeyed, int64_t{x} + d, int64_t{y} + r - top, handle, left, r + sourceShift, right);
    }
  };
  drawRows(top, int64_t{bottom} - o, o);
  drawRows(int64_t{bottom} - o, bottom, o - h);
  AdvancePhase(gRowEffectState.waveScrollPhase, waveSpeed);
  AdvanceScroll(gRowEffectState.waveScrollOffset, scrollSpeed, h);
}

void TileWaveBand(int bandTop, int bandBottom, int amplitude, int divisor, float waveSpeed, float scrollSpeed,
                  int handle, int left, int top, int right, int bottom) {
  const int64_t w = int64_t{right} - left, h = int64_t{bottom} - top;
  if (w < 1 || h < 1) return;
  const auto o0 = static_cast<int64_t>(gRowEffectState.bandOffset);
  // Only lines on the back buffer can show.
  const int64_t first = std::max<int64_t>(0, -int64_t{bandTop});
  const int64_t last = std::min<int64_t>(int64_t{bandBottom} - bandTop, int64_t{gScreenHeight} - bandTop);
  for (int64_t line = first; line < last; ++line) {
    int64_t o = line % h + o0;
    if (o > h - 1) o -= h;
    const int64_t d = WaveOffset(gRowEffectState.bandPhase, WaveIndex(line, divisor), amplitude);
    for (int64_t i = 0; i < TilesAcross(w); ++i) {
      RowBlit(gRowBlitKeyed, w * i + d - amplitude, int64_t{bandTop} + line, handle, left, top + o, right);
    }
  }
  AdvancePhase(gRowEffectState.bandPhase, waveSpeed);
  AdvanceScroll(gRowEffectState.bandOffset, scrollSpeed, h);
}

void BltRowBlocks(int x, int y, int n, int handle, int left, int top, int right, int bottom) {
  if (n < 1) return;
  const int64_t last = std::min<int64_t>(bottom, PictureRows(handle));
  // Blocks start at top, top + n, ...; the first one whose source row lies in the picture.
  int64_t r = top >= 0 ? top : top + (-int64_t{top} + n - 1) / n * n;
  for (; r < last; r += n) {
    // Its n destination rows, those on the back buffer.
    const int64_t from = std::max<int64_t>(r, int64_t{top} - y);
    const int64_t to = std::min<int64_t>(r + n, int64_t{top} - y + gScreenHeight);
    for (int64_t k = from; k < to; ++k) RowBlit(gRowBlitKeyed, x, int64_t{y} + k - top, handle, left, r, right);
  }
}

void BltRowSkip(int x, int y, int n, int handle, int left, int top, int right, int bottom) {
  const int64_t last = std::min<int64_t>(bottom, PictureRows(handle));
  if (n > 0) {
    int64_t r = int64_t{top} + n;
    if (r < 0) r += (-r + n - 1) / n * n;
    for (; r < last; r += n) RowBlit(gRowBlitKeyed, x, int64_t{y} + r - top, handle, left, r, right);
  } else if (n < 0) {
    const int64_t m = -int64_t{n};
    // The random walk starts at the picture's first row at the latest.
    const int64_t start = std::max<int64_t>(top, 0);
    for (int64_t r = start + Rand() % m + 1; r < last; r += Rand() % m + 1) {
      RowBlit(gRowBlitKeyed, x, int64_t{y} + r - top, handle, left, r, right);
    }
  }
}

void BltRowJitter(int x, int y, int n, int handle, int left, int top, int right, int bottom) {
  if (n <= 0) {
    gRowBlitKeyed(x, y, handle, left, top, right, bottom);
    return;
  }
  const int64_t first = std::max<int64_t>(top, 0), last = std::min<int64_t>(bottom, PictureRows(handle));
  for (int64_t r = first; r < last; ++r) {
    const int64_t shift = Rand() % (2 * int64_t{n}) - n;
    RowBlit(gRowBlitKeyed, x + shift, int64_t{y} + r - top, handle, left, r, right);
  }
}

void BltDrum(int x, int y, int reverse, float speed, int handle, int left, int top, int right, int bottom) {
  const int64_t h = int64_t{bottom} - top;
  // The drum's shape comes from all its rows, so they must all lie in the picture.
  if (h < 2 || top < 0 || bottom > PictureRows(handle)) return;
  const int64_t half = h / 2;
  int64_t next = 0;
  for (int64_t r = 0; r < h; ++r) {
    const float turned = static_cast<float>(r) + gRowEffectState.drumPhase;
    const auto e = static_cast<int64_t>(std::cos(turned * 2 * kPi / static_cast<double>(h - 1)) *
                                            static_cast<double>(half) +
                                        static_cast<double>(half));
    for (int64_t k = next; k <= e; ++k) RowBlit(gRowBlitOpaque, x, int64_t{y} + k, handle, left, top + r, right);
    next = e + 1;
  }
  const auto span = static_cast<float>(h);
  if (reverse == 0) {
    gRowEffectState.drumPhase -= speed * gFrameSeconds;
    if (gRowEffectState.drumPhase < 0.0f) gRowEffectState.drumPhase += span;
  } else {
    gRowEffectState.drumPhase += speed * gFrameSeconds;
    if (gRowEffectState.drumPhase >= span) gRowEffectState.drumPhase -= span;
  }
  gRowEffectState.drumPhase = Reduced(gRowEffectState.drumPhase, 0.0f, span);
}

}  // namespace zoDraw
