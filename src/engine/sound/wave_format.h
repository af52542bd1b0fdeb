// The WAV format record as files and packs hold it, and what of it the mixer can play.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio.h"

namespace zoSound {

constexpr uint16_t kFormatPcm = 1;
// The record: tag, channels, rate, bytes per second, block alignment, bits, extra count (then extra bytes).
constexpr size_t kFormatRecordBytes = 18;
// The part of it that every "fmt " chunk holds.
constexpr size_t kFormatChunkMinimum = 16;

struct WaveFormat {
  uint16_t formatTag = kFormatPcm;
  uint16_t channels = 1;
  uint32_t samplesPerSec = 22050;
  uint32_t avgBytesPerSec = 44100;
  uint16_t blockAlign = 2;
  uint16_t bitsPerSample = 16;
  uint16_t extraSize = 0;
};

// Reads the first 18 bytes of a record (16 are enough; the extra count is then 0). False when shorter.
bool DecodeWaveFormat(std::span<const uint8_t> record, WaveFormat& format);
// The 18-byte record of a format.
std::vector<uint8_t> EncodeWaveFormat(const WaveFormat& format);

// A PCM format the mixer plays: tag 1, 1 or 2 channels, 8 or 16 bits, a rate it can play and the block
// alignment those imply. False for anything else.
bool ToPcmFormat(const WaveFormat& format, plat::PcmFormat& pcm);

}  // namespace zoSound

// The playback format last asked of zoSound::SelectFormat (the mixer itself always plays 16-bit stereo at its
// own rate).
extern zoSound::WaveFormat gPrimaryFormat;
