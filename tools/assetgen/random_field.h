// Seeded randomness for the generator: a small generator for scattering things and lattice noise
// for clouds, fire and metal. Everything is a pure function of its seed, so every run writes the
// same bytes.
#pragma once
#include <cstdint>
#include <string_view>

namespace assetgen {

// splitmix64: tiny, fast and the same everywhere.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // Uniform in [lo, hi).
  double Range(double lo, double hi);
  int Int(int lo, int hiExclusive);
  bool Chance(double p) { return Range(0.0, 1.0) < p; }

 private:
  uint64_t state_;
};

// A stable seed from a picture's name, so each picture keeps its look whatever is generated before it.
uint64_t SeedOf(std::string_view name);

// Smooth value noise in [0, 1]. A period of 0 means no wrap; a positive period (in lattice cells)
// makes the field repeat along that axis, which the tiling backdrops need.
struct NoiseField {
  uint64_t seed = 1;
  int periodX = 0;
  int periodY = 0;

  double Value(double x, double y) const;
  // Fractal sum of `octaves` layers, each twice the frequency (and twice the period) of the last.
  double Fbm(double x, double y, int octaves, double gain = 0.5) const;
  // Ridged variant: sharp creases, for rock, cables and fire tongues.
  double Ridged(double x, double y, int octaves) const;
};

}  // namespace assetgen
