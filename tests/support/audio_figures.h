// What a listener calls loud, bright, clipped or off-centre, measured on a stretch of 16-bit audio.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace audio_figures {

// Upper edges of the bands the power is split into, in Hz; the last band runs to half the rate.
inline constexpr std::array<double, 4> kBandEdges = {60.0, 250.0, 1000.0, 4000.0};

struct Figures {
  double rmsDb = 0;    // RMS of every sample, in dB of full scale
  double peak = 0;     // the largest magnitude, in full scale
  double loud = 0;     // the magnitude that only a ten-thousandth of the samples pass
  long fullScale = 0;  // samples at either end of the 16-bit range: what the clamp made of a louder sum
  double dc = 0;       // the mean, in full scale
  std::array<double, kBandEdges.size() + 1> bandShare{};  // shares of the power (without DC), summing to 1
  double centroidHz = 0;                                  // the power-weighted mean frequency
  double ShareBelow(double hz) const;
  double ShareAbove(double hz) const;
};

// Interleaved samples of `channels` channels at `rate`; the spectrum is the channels' mean.
Figures Measure(std::span<const int16_t> samples, int channels, int rate);

}  // namespace audio_figures
