// The tunnel: all the trigonometry is spent once on the table; drawing is a table read and a copy a pixel.
#include "engine/draw/tunnel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/draw/surface.h"

// One u, v pair per view pixel, stored row after row with the view's width as the stride.
TunnelEntry gTunnelTable[kTunnelTableEntries];
// A view width of 0 means there is no table, and DrawTunnel then draws nothing.
int32_t gTunnelTexWidth = 0, gTunnelTexHeight = 0, gTunnelWidth = 0, gTunnelHeight = 0;

namespace {

constexpr double kPi = 3.141592653589793;
// Texels are read as signed 16-bit numbers.
constexpr int kMaxTextureSide = 32767;
constexpr int kDefaultSides = 8;
constexpr int kLastDistanceMode = 6;
constexpr int kLastDepthMode = 5;

enum CentreMode { kCentreRises = 1, kCentreMirrors = 2, kCentreMovesLeft = 3, kCentreMovesRight = 4 };

// Modes 0 to 5 are the straight-line distance, the larger, the mean, the smaller, |dx| and |dy|.
// Mode 6 ignores the pixel and gives the centre's x.
float Distance(int mode, double dx, double dy, double cx) {
  const double ax = std::fabs(dx), ay = std::fabs(dy);
  switch (mode) {
    case 0: return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    case 1: return static_cast<float>(std::max(ax, ay));
    case 2: return static_cast<float>((ax + ay) / 2);
    case 3: return static_cast<float>(std::min(ax, ay));
    case 4: return static_cast<float>(ax);
    case 5: return static_cast<float>(ay);
    default: return static_cast<float>(cx);
  }
}

// Mode 0 is the same everywhere (k / 32); the others can divide by zero near the centre lines, and
// Wrapped turns the infinite result into 0.
float DepthScale(int mode, double k, double dx, double dy) {
  const double ax = std::fabs(dx), ay = std::fabs(dy);
  double scale = 0;
  switch (mode) {
    case 0: scale = k / 32; break;
    case 1: scale = k / ((ay + 1) / 10); break;
    case 2: scale = k / ((ax + 1) / 10); break;
    case 3: scale = k / std::max(ax, ay); break;
    case 4: scale = k / ((ax + ay) / 2); break;
    default: scale = k / std::min(ax, ay); break;
  }
  return static_cast<float>(std::fabs(scale));
}

// A truncated coordinate wrapped into 0 .. size - 1; a depth that divided by zero is 0.
uint16_t Wrapped(double value, int size) {
  // Also catches NaN, which 0 / 0 depths produce.
  if (!std::isfinite(value)) return 0;
  double wrapped = std::fmod(std::trunc(value), size);
  // Negative remainders are moved up: -1 with size 256 gives 255.
  if (wrapped < 0) wrapped += size;
  return static_cast<uint16_t>(wrapped);
}

int64_t PositiveRemainder(int64_t value, int64_t size) {
  // -5 with size 3 gives -2 + 3 = 1.
  const int64_t r = value % size;
  return r < 0 ? r + size : r;
}

}  // namespace

namespace zoDraw {

void MakeTunnelTable(int texWidth, int texHeight, int viewWidth, int viewHeight, int centreX, int centreY, int n,
                     int centreMode, int distanceMode, int depthMode) {
  // Cleared first, so a refused call leaves no table and DrawTunnel draws nothing.
  gTunnelTexWidth = gTunnelTexHeight = gTunnelWidth = gTunnelHeight = 0;
  // The area is computed in 64 bits so a large view cannot overflow the test against the table's
  // size.
  const bool sensible = viewWidth >= 1 && viewHeight >= 1 && int64_t{viewWidth} * viewHeight <= kTunnelTableEntries &&
                        texWidth >= 1 && texWidth <= kMaxTextureSide && texHeight >= 1 &&
                        texHeight <= kMaxTextureSide && distanceMode >= 0 && distanceMode <= kLastDistanceMode &&
                        depthMode >= 0 && depthMode <= kLastDepthMode;
  if (!sensible) return;
  gTunnelTexWidth = texWidth;
  gTunnelTexHeight = texHeight;
  gTunnelWidth = viewWidth;
  gTunnelHeight = viewHeight;
  // -1 puts the centre in the middle of the view.
  int64_t cx = centreX == -1 ? viewWidth / 2 : centreX;
  int64_t cy = centreY == -1 ? viewHeight / 2 : centreY;
  // -1 gives 8 sides; any value below 2 is taken as 2.
  const double sides = n == -1 ? kDefaultSides : std::max(n, 2);
  // For 8 sides and texture height 256: 2 * tan(pi / 16) ≈ 0.398, so k ≈ 643.5.
  const double k = texHeight / (2 * std::tan(kPi / (2 * sides)));
  // The moving modes start the centre one step outside, because it is moved before each row is
  // filled.
  if (centreMode == kCentreRises) cy = viewHeight;
  if (centreMode == kCentreMovesLeft) cx = viewWidth;
  if (centreMode == kCentreMovesRight) cx = 0;
  for (int y = 0; y < viewHeight; ++y) {
    switch (centreMode) {
      // Row y uses cy = viewHeight - 1 - y.
      case kCentreRises: cy -= 1; break;
      // Reset each row and decremented before each pixel, so pixel x uses cx = viewWidth - 1 - x.
      case kCentreMirrors: cx = viewWidth; break;
      // Row y uses max(viewWidth - 1 - y, 0).
      case kCentreMovesLeft: cx = std::max<int64_t>(cx - 1, 0); break;
      // Row y uses min(y + 1, viewWidth).
      case kCentreMovesRight: cx = std::min<int64_t>(cx + 1, viewWidth); break;
      default: break;
    }
    TunnelEntry* row = gTunnelTable + static_cast<ptrdiff_t>(y) * viewWidth;
    for (int x = 0; x < viewWidth; ++x) {
      if (centreMode == kCentreMirrors) cx -= 1;
      const auto dx = static_cast<double>(x - cx), dy = static_cast<double>(y - cy);
      const auto fcx = static_cast<double>(cx), fcy = static_cast<double>(cy);
      const float distance = Distance(distanceMode, dx, dy, fcx);
      const float scale = DepthScale(depthMode, k, dx, dy);
      // atan2 spans -pi to pi, which gives u in -texWidth / 2 to texWidth / 2 before wrapping.
      const double u = std::atan2(dy, dx) * texWidth / (2 * kPi);
      // At distance 0 the division gives an infinite or NaN value, and Wrapped stores it as 0.
      const double v = (std::sqrt(fcx * fcx + fcy * fcy) - distance) * scale / distance;
      row[x] = {Wrapped(u, texWidth), Wrapped(v, texHeight)};
    }
  }
}

int DrawTunnel(int x, int y, int uOffset, int vOffset, int handle) {
  const Surface* texture = ObjectSurface(handle);
  // Returns 0 when the texture or the back buffer is missing.
  if (!texture || texture->pixels.empty() || gBackBuffer.pixels.empty()) return 0;
  // With no table built it returns 1 and draws nothing.
  if (gTunnelWidth == 0) return 1;
  const int texW = gTunnelTexWidth, texH = gTunnelTexHeight;
  // A texture smaller than the one the table was made for returns 0, since the table's u, v would
  // read past it.
  if (texture->width < texW || texture->height < texH) return 0;
  // Offsets are brought into 0 to size - 1: -10 with width 256 gives 246.
  const auto u0 = static_cast<int>(PositiveRemainder(uOffset, texW));
  const auto v0 = static_cast<int>(PositiveRemainder(vOffset, texH));
  // The part of the view on the back buffer.
  const int64_t firstC = std::max<int64_t>(0, -int64_t{x});
  const int64_t lastC = std::min<int64_t>(gTunnelWidth, int64_t{gBackBuffer.width} - x);
  const int64_t firstR = std::max<int64_t>(0, -int64_t{y});
  const int64_t lastR = std::min<int64_t>(gTunnelHeight, int64_t{gBackBuffer.height} - y);
  for (int64_t r = firstR; r < lastR; ++r) {
    const TunnelEntry* entries = gTunnelTable + r * gTunnelWidth;
    uint16_t* dst = gBackBuffer.Row(static_cast<int>(y + r));
    for (int64_t c = firstC; c < lastC; ++c) {
      // Both parts are below the size, so one subtraction is enough: u = 200 + 100 with width 256
      // gives 300 - 256 = 44.
      int u = entries[c].u + u0, v = entries[c].v + v0;
      u -= u >= texW ? texW : 0;
      v -= v >= texH ? texH : 0;
      // Unkeyed: every visited pixel is overwritten, including with 0.
      dst[x + c] = texture->Row(v)[u];
    }
  }
  return 1;
}

}  // namespace zoDraw
