// The file formats the game reads: 24-bit BMP pictures and 16-bit PCM WAV sounds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// rgb: top row first, 3 bytes per pixel in R, G, B order. Written bottom-up, rows padded to 4 bytes.
std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb);
// 16-bit PCM with the canonical 44-byte header; stereo samples interleaved left, right.
std::vector<uint8_t> EncodeWav16(int sampleRate, int channels, const std::vector<int16_t>& samples);

// Writes the bytes, creating the folder if needed; throws std::runtime_error on failure.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace assetgen
