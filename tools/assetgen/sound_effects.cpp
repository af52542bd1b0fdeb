#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio.h"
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

// The mean of the first `seconds` of v.
double MeanOf(const std::vector<double>& v, double seconds) {
  const auto n = static_cast<size_t>(seconds * kEffectRate);
  double sum = 0.0;
  for (size_t i = 0; i < n; ++i) sum += v[i];
  return sum / static_cast<double>(n);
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
  constexpr double kSteady = 0.04;  // the roar holds its level this long
  constexpr double kRunIn = 0.05;   // the filters settle on noise before the first sample
  constexpr double kDrive = 2.5;    // soft-clip drive: higher is denser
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
  // Replayed over and over, the opening's own mean would become a DC offset. The device's blocks cut it after
  // one or two blocks (11.6 or 23.2 ms): a straight line taken out of the opening zeroes its mean over both,
  // and what the line leaves at the second fades out over the next 20 ms.
  const double shortCut = static_cast<double>(plat::kDeviceBlockFrames) / plat::kMixRate, longCut = 2.0 * shortCut;
  const double shortMean = MeanOf(v, shortCut), longMean = MeanOf(v, longCut);
  const double slope = 2.0 * (longMean - shortMean) / (longCut - shortCut);
  const double base = shortMean - slope * shortCut / 2.0;
  for (size_t i = 0; i < v.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    const double line = base + slope * std::min(t, longCut);
    v[i] -= line * std::clamp(1.0 - (t - longCut) / 0.02, 0.0, 1.0);
  }
  // The ring-out's rumble has a mean of its own too, heard as an offset while enemies burst one after another:
  // it is taken out under a window that rises after the opening and falls with the fade.
  std::vector<double> window(v.size());
  double sum = 0.0, weight = 0.0;
  for (size_t i = 0; i < v.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    window[i] = std::clamp((t - longCut) / 0.02, 0.0, 1.0) * std::min(1.0, (kSeconds - t) / 0.15);
    sum += v[i];
    weight += window[i];
  }
  for (size_t i = 0; i < v.size(); ++i) v[i] -= sum / weight * window[i];
  return ToPcm(v, kExplosionPeak);
}

}  // namespace assetgen
