/*
 * Measure computes level figures over every interleaved sample (mean, RMS in dB, count of
 * full-scale samples, the ten-thousandth-from-the-top magnitude and the peak), then a mean power
 * spectrum of the channels' mean over half-overlapping Hann windows. The spectrum is split into
 * the kBandEdges bands and reduced to a centroid. ShareBelow and ShareAbove only read the band
 * shares that Measure filled in.
 */
#include "support/audio_figures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace audio_figures {
namespace {

// Must be a power of two for Fft; at 22050 Hz each bin spans 22050/4096, about 5.4 Hz.
constexpr size_t kWindow = 4096;

// In-place iterative radix-2 transform: a bit-reversal reorder, then butterflies of doubling
// length. The size must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1.0;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

}  // namespace

double Figures::ShareBelow(double hz) const {
  double share = 0;
  // Only whole bands whose upper edge is at or below hz count, so ShareBelow(250) sums the bands
  // below 60 and 60 to 250 Hz.
  for (size_t band = 0; band < kBandEdges.size() && kBandEdges[band] <= hz; ++band) share += bandShare[band];
  return share;
}

double Figures::ShareAbove(double hz) const { return 1.0 - ShareBelow(hz); }

Figures Measure(std::span<const int16_t> samples, int channels, int rate) {
  Figures f;
  // Empty input returns all zeros, before any division by the count or nth_element on an empty
  // range.
  if (samples.empty()) return f;
  double sum = 0, squares = 0;
  std::vector<int> magnitudes;
  magnitudes.reserve(samples.size());
  for (int16_t s : samples) {
    const double x = s / 32768.0;
    sum += x;
    squares += x * x;
    magnitudes.push_back(std::abs(static_cast<int>(s)));
    if (s == INT16_MAX || s == INT16_MIN) ++f.fullScale;
  }
  const auto n = static_cast<double>(samples.size());
  f.dc = sum / n;
  f.rmsDb = 20.0 * std::log10(std::max(std::sqrt(squares / n), 1e-9));
  // With 1,000,000 samples the index is 999,900, so 100 magnitudes lie at or beyond it;
  // nth_element puts them after it for the peak search.
  const auto loud = magnitudes.begin() + static_cast<std::ptrdiff_t>(magnitudes.size() * 9999 / 10000);
  std::nth_element(magnitudes.begin(), loud, magnitudes.end());
  f.loud = *loud / 32768.0;
  f.peak = *std::max_element(loud, magnitudes.end()) / 32768.0;

  // The mean power spectrum over Hann windows that overlap by half.
  const auto stride = static_cast<size_t>(channels);
  const size_t frames = samples.size() / stride;
  std::vector<double> power(kWindow / 2, 0.0);
  std::vector<std::complex<double>> buffer(kWindow);
  // A trailing partial window is skipped; under 4096 frames leaves the power at zero.
  for (size_t start = 0; start + kWindow <= frames; start += kWindow / 2) {
    for (size_t i = 0; i < kWindow; ++i) {
      double mean = 0;
      for (size_t c = 0; c < stride; ++c) mean += samples[(start + i) * stride + c] / 32768.0;
      const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kWindow);
      buffer[i] = (mean / static_cast<double>(stride) - f.dc) * hann;
    }
    Fft(buffer);
    for (size_t k = 1; k < kWindow / 2; ++k) power[k] += std::norm(buffer[k]);
  }
  double total = 0, weighted = 0;
  for (size_t k = 1; k < kWindow / 2; ++k) {
    const double hz = static_cast<double>(k) * rate / kWindow;
    size_t band = 0;
    while (band < kBandEdges.size() && hz >= kBandEdges[band]) ++band;
    f.bandShare[band] += power[k];
    total += power[k];
    weighted += power[k] * hz;
  }
  // A silent or too-short input keeps shares and centroid at zero.
  if (total > 0) {
    for (double& share : f.bandShare) share /= total;
    f.centroidHz = weighted / total;
  }
  return f;
}

}  // namespace audio_figures
