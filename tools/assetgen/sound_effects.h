// The two sound effects, synthesised: the ship's shot and the explosion.
#pragma once
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kEffectRate = 22050;

std::vector<int16_t> SynthShot();
std::vector<int16_t> SynthExplosion();

}  // namespace assetgen
