// Reading RIFF WAVE files: the format record and the sample data.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zoSound {

// Files larger than this are not read.
constexpr size_t kMaxWaveFileBytes = size_t{256} << 20;

// The bytes of a whole WAV file read as zoSound::ReadWave reads a file: 0 on success, 1 on failure (both
// outputs then empty).
int ParseWave(std::span<const uint8_t> file, std::vector<uint8_t>& format, std::vector<uint8_t>& data);

// A whole file read into bytes; false when it cannot be opened or is larger than limit.
bool ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes);

}  // namespace zoSound
