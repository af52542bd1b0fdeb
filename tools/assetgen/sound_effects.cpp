#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "random_field.h"

namespace assetgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One-pole low-pass, the cheapest way to colour noise.
struct LowPass {
  double k;
  double y = 0.0;
  double Step(double x) { return y += k * (x - y); }
};

double CutoffCoefficient(double hz) { return 1.0 - std::exp(-kTwoPi * hz / kEffectRate); }

std::vector<int16_t> ToPcm(const std::vector<double>& v, double peak) {
  double max = 1e-9;
  for (double s : v) max = std::max(max, std::fabs(s));
  std::vector<int16_t> out(v.size());
  for (size_t i = 0; i < v.size(); ++i) out[i] = static_cast<int16_t>(std::lround(v[i] / max * peak * 32767.0));
  return out;
}

}  // namespace

// A bright zap: a falling square-ish tone over a click of noise. It restarts every few frames, so
// everything that makes it recognisable happens in the first 30 ms and it is gone by 90 ms.
std::vector<int16_t> SynthShot() {
  constexpr double kSeconds = 0.09;
  const int n = static_cast<int>(kSeconds * kEffectRate);
  std::vector<double> v(static_cast<size_t>(n));
  Rng rng(SeedOf("SHOT"));
  LowPass hiss{CutoffCoefficient(6000.0)};
  double phase = 0.0, phase2 = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    const double freq = 380.0 + 1500.0 * std::exp(-t / 0.018);
    phase += freq / kEffectRate;
    phase2 += freq * 1.503 / kEffectRate;
    const double square = std::tanh(4.0 * std::sin(kTwoPi * phase));
    const double body = 0.7 * square + 0.3 * std::sin(kTwoPi * phase2);
    const double click = hiss.Step(rng.Range(-1.0, 1.0)) * std::exp(-t / 0.004);
    const double attack = std::min(1.0, t / 0.0015);
    const double env = attack * std::exp(-t / 0.028);
    v[static_cast<size_t>(i)] = body * env + 1.6 * click;
  }
  return ToPcm(v, 0.8);
}

// An explosion: its first 17 ms is a thick burst of low noise and a falling thump (what is heard
// when it restarts every frame, so it rumbles rather than buzzes), then it rings out for a second.
std::vector<int16_t> SynthExplosion() {
  constexpr double kSeconds = 1.1;
  const int n = static_cast<int>(kSeconds * kEffectRate);
  std::vector<double> v(static_cast<size_t>(n));
  Rng rng(SeedOf("BOM"));
  LowPass low{CutoffCoefficient(900.0)};
  LowPass lower{CutoffCoefficient(180.0)};
  LowPass crackle{CutoffCoefficient(2200.0)};
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    const double white = rng.Range(-1.0, 1.0);
    // The cut-off closes as the blast dies, so the tail turns into a rumble.
    low.k = CutoffCoefficient(250.0 + 1100.0 * std::exp(-t / 0.08));
    const double noise = low.Step(white);
    const double rumble = lower.Step(white) * 3.0;
    phase += (38.0 + 90.0 * std::exp(-t / 0.05)) / kEffectRate;
    const double thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.18);
    const double crack = crackle.Step(white) * std::exp(-t / 0.012);
    const double attack = std::min(1.0, t / 0.001);
    const double env = attack * (0.65 * std::exp(-t / 0.16) + 0.35 * std::exp(-t / 0.5));
    const double fade = std::min(1.0, (kSeconds - t) / 0.15);
    v[static_cast<size_t>(i)] = (1.6 * noise + 1.3 * rumble + 0.9 * thump) * env * fade + 0.3 * crack;
  }
  return ToPcm(v, 0.9);
}

}  // namespace assetgen
