// The polygon scanner of raster.h.
#include <algorithm>
#include <cmath>

namespace zoDraw::raster {

template <class Span>
void ScanPolygon(const PointF* points, int count, const Box& clip, Span&& span) {
  if (count < 3 || count > kMaxPolygonPoints || clip.Empty()) return;
  double minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  const int rowBegin = static_cast<int>(std::max<double>(clip.top, std::floor(minY - 0.5)));
  const int rowEnd = static_cast<int>(std::min<double>(clip.bottom, std::ceil(maxY + 0.5)));
  static double crossings[kMaxPolygonPoints];
  for (int y = rowBegin; y < rowEnd; ++y) {
    const double centre = y + 0.5;
    int n = 0;
    for (int i = 0; i < count; ++i) {
      const PointF& a = points[i];
      const PointF& b = points[(i + 1) % count];
      if ((a.y <= centre && centre < b.y) || (b.y <= centre && centre < a.y)) {
        crossings[n++] = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
      }
    }
    std::sort(crossings, crossings + n);
    for (int k = 0; k + 1 < n; k += 2) {
      const double x0 = std::max<double>(clip.left, std::ceil(crossings[k] - 0.5));
      const double x1 = std::min<double>(clip.right, std::ceil(crossings[k + 1] - 0.5));
      if (x0 < x1) span(y, static_cast<int>(x0), static_cast<int>(x1));
    }
  }
}

}  // namespace zoDraw::raster
