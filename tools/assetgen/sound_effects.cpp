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

// A bright zap: a falling square-ish tone over a click of noise. It restarts every four frames while fire is
// held, so everything that makes it recognisable happens in the first 30 ms and it is gone by 90 ms.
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
  return ToPcm(v, kShotPeak);
}

// An explosion. A boss's defeat and a dying ship restart it on every frame, and the device takes each restart
// at the next block it mixes, so what is heard then is its first 12 to 23 ms over and over. That opening is a
// dense, steady roar: noise at full level from the first sample (the filters run in beforehand), no attack,
// no decay and no tone before 40 ms, so the restarts add neither a gap nor a beat; the soft clip keeps its
// peaks near its body. The thump and the falling rumble come after, and ring out over a second.
std::vector<int16_t> SynthExplosion() {
  constexpr double kSeconds = 1.1;
  constexpr double kSteady = 0.04;    // the roar holds its level this long
  constexpr double kRunIn = 0.05;     // the filters settle on noise before the first sample
  constexpr double kDrive = 2.5;      // soft-clip drive: higher is denser
  constexpr double kOpening = 0.023;  // the longest stretch heard between two restarts
  const int n = static_cast<int>(kSeconds * kEffectRate);
  const int runIn = static_cast<int>(kRunIn * kEffectRate);
  std::vector<double> v(static_cast<size_t>(n));
  Rng rng(SeedOf("BOM"));
  LowPass low{CutoffCoefficient(1350.0)};
  LowPass lower{CutoffCoefficient(180.0)};
  LowPass crackle{CutoffCoefficient(2200.0)};
  double phase = 0.0;
  for (int i = -runIn; i < n; ++i) {
    const double t = std::max(0.0, static_cast<double>(i) / kEffectRate);
    const double after = std::max(0.0, t - kSteady);  // time since the roar began to fade
    const double white = rng.Range(-1.0, 1.0);
    // The cut-off closes as the blast dies, so the tail turns into a rumble.
    low.k = CutoffCoefficient(250.0 + 1100.0 * std::exp(-after / 0.08));
    const double noise = low.Step(white);
    const double rumble = lower.Step(white) * 3.0;
    const double crack = crackle.Step(white) * std::exp(-after / 0.03);
    if (i < 0) continue;
    phase += (38.0 + 90.0 * std::exp(-after / 0.05)) / kEffectRate;
    const double thumpIn = std::clamp((t - kSteady) / 0.02, 0.0, 1.0);
    const double thump = std::sin(kTwoPi * phase) * thumpIn * std::exp(-after / 0.18);
    const double env = 0.65 * std::exp(-after / 0.16) + 0.35 * std::exp(-after / 0.5);
    const double fade = std::min(1.0, (kSeconds - t) / 0.15);
    const double blast = (1.6 * noise + 1.3 * rumble + 0.9 * thump + 0.5 * crack) * env;
    v[static_cast<size_t>(i)] = std::tanh(kDrive * blast) / kDrive * fade;
  }
  // Replayed over and over, the opening's own mean would be a DC offset: it is taken out of the opening, and
  // the correction fades away with the roar.
  const auto opening = static_cast<size_t>(kOpening * kEffectRate);
  double mean = 0.0;
  for (size_t i = 0; i < opening; ++i) mean += v[i] / static_cast<double>(opening);
  for (size_t i = 0; i < v.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    v[i] -= mean * std::clamp(1.0 - (t - kSteady) / 0.02, 0.0, 1.0);
  }
  return ToPcm(v, kExplosionPeak);
}

}  // namespace assetgen
