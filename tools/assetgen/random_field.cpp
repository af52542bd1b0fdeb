/*
 * Seeded randomness built from integer hashing. Rng steps a counter and mixes it into 64 random
 * bits, and SeedOf hashes a name into a seed. Lattice hashes a seed and a cell into a value in [0,
 * 1). NoiseField::Value blends the four lattice corners around a point with a smooth fade. Octaves
 * stacks such layers for Fbm and Ridged.
 */
#include "random_field.h"

#include <cmath>

namespace assetgen {

uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Range(double lo, double hi) {
  // The top 53 bits of Next() scaled by 1/2^53 give a fraction in [0, 1), so hi itself is never
  // returned.
  return lo + (hi - lo) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int Rng::Int(int lo, int hiExclusive) {
  // Needs hiExclusive > lo; the result comes from a plain modulo of the 64-bit draw.
  return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiExclusive - lo));
}

uint64_t SeedOf(std::string_view name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : name) {
    h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return h;
}

namespace {

double Lattice(uint64_t seed, int64_t x, int64_t y) {
  // Cell coordinates are multiplied into the seed so neighbouring cells get unrelated values; the
  // same seed and cell always give the same value.
  Rng r(seed ^ (static_cast<uint64_t>(x) * 0x632BE59BD9B4E019ull) ^ (static_cast<uint64_t>(y) * 0x85157AF5ull));
  return static_cast<double>(r.Next() >> 11) * (1.0 / 9007199254740992.0);
}

int64_t Wrap(int64_t v, int period) {
  if (period <= 0) return v;
  // C++ % keeps the sign of v, so negatives are shifted up: Wrap(-1, 4) gives -1, then 3.
  const int64_t m = v % period;
  return m < 0 ? m + period : m;
}

// Quintic fade 6t^5 - 15t^4 + 10t^3, flat at 0 and 1 so cell edges show no creases; Smooth(0.25) =
// 0.015625 * 6.625 = 0.103515625.
double Smooth(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

}  // namespace

double NoiseField::Value(double x, double y) const {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto x0 = static_cast<int64_t>(fx);
  const auto y0 = static_cast<int64_t>(fy);
  const double tx = Smooth(x - fx);
  const double ty = Smooth(y - fy);
  // Wrapping the corner indices makes cell periodX reuse cell 0's values, so the field repeats
  // exactly.
  const int64_t xa = Wrap(x0, periodX), xb = Wrap(x0 + 1, periodX);
  const int64_t ya = Wrap(y0, periodY), yb = Wrap(y0 + 1, periodY);
  const double a = Lattice(seed, xa, ya), b = Lattice(seed, xb, ya);
  const double c = Lattice(seed, xa, yb), d = Lattice(seed, xb, yb);
  const double top = a + (b - a) * tx;
  const double bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

namespace {

// Sums `octaves` layers of `shape(value)`, each at twice the frequency (and period) of the last.
template <typename Shape>
double Octaves(const NoiseField& base, double x, double y, int octaves, double gain, Shape shape) {
  NoiseField layer = base;
  double sum = 0.0, amp = 1.0, norm = 0.0;
  for (int i = 0; i < octaves; ++i) {
    // Each call to shape returns a value in [0, 1].
    sum += amp * shape(layer.Value(x, y));
    norm += amp;
    amp *= gain;
    x *= 2.0;
    y *= 2.0;
    layer.periodX *= 2;
    layer.periodY *= 2;
    // Each layer gets its own seed from one linear congruential step, so its lattice differs from
    // the last.
    layer.seed = layer.seed * 6364136223846793005ull + 1442695040888963407ull;
  }
  // Dividing by the summed amplitudes keeps the result in [0, 1]; with 3 octaves and gain 0.5,
  // norm is 1 + 0.5 + 0.25 = 1.75.
  return sum / norm;
}

}  // namespace

double NoiseField::Fbm(double x, double y, int octaves, double gain) const {
  return Octaves(*this, x, y, octaves, gain, [](double v) { return v; });
}

double NoiseField::Ridged(double x, double y, int octaves) const {
  return Octaves(*this, x, y, octaves, 0.5, [](double v) {
    // The crease lies where v crosses 0.5: v = 0.5 gives 1, and v = 0 or 1 gives 0. Squaring
    // narrows the peak.
    const double ridge = 1.0 - std::fabs(v * 2.0 - 1.0);
    return ridge * ridge;
  });
}

}  // namespace assetgen
