// The two sound effects, synthesised: the ship's shot and the explosion.
#pragma once
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kEffectRate = 22050;

// The effects' loudest samples, in full scale. The device adds both effects and the music and clamps the sum:
// the two peaks together leave the music's loudest moments (the songs reach about 0.55 in their loudest
// ten-thousandth of samples) room to stay under full scale while fire is held through an explosion.
constexpr double kShotPeak = 0.13;
constexpr double kExplosionPeak = 0.24;

std::vector<int16_t> SynthShot();
std::vector<int16_t> SynthExplosion();

}  // namespace assetgen
