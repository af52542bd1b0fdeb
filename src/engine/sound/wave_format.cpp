/*
 * Converts the WAV format record between its bytes and WaveFormat, and decides whether a format is
 * one the mixer plays. DecodeWaveFormat reads little-endian fields at fixed offsets.
 * EncodeWaveFormat writes the same seven fields in the same order and widths. ToPcmFormat works on
 * the decoded struct and writes its plat::PcmFormat only when every check passes.
 */
#include "engine/sound/wave_format.h"
#include "engine/byte_writer.h"

namespace zoSound {
namespace {

// Low byte first, and U32 is two U16 halves: the bytes 0x44 0xAC 0x00 0x00 read as 44100.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return U16(p) | (static_cast<uint32_t>(U16(p + 2)) << 16); }

}  // namespace

bool DecodeWaveFormat(std::span<const uint8_t> record, WaveFormat& format) {
  if (record.size() < kFormatChunkMinimum) return false;
  const uint8_t* p = record.data();
  format.formatTag = U16(p);
  format.channels = U16(p + 2);
  format.samplesPerSec = U32(p + 4);
  format.avgBytesPerSec = U32(p + 8);
  format.blockAlign = U16(p + 12);
  format.bitsPerSample = U16(p + 14);
  // A record of only the 16 bytes every "fmt " chunk holds gets an extra count of 0 instead of a
  // read past the span.
  format.extraSize = record.size() >= kFormatRecordBytes ? U16(p + 16) : 0;
  return true;
}

std::vector<uint8_t> EncodeWaveFormat(const WaveFormat& format) {
  std::vector<uint8_t> out;
  out.reserve(kFormatRecordBytes);
  Put16(out, format.formatTag);
  Put16(out, format.channels);
  Put32(out, format.samplesPerSec);
  Put32(out, format.avgBytesPerSec);
  Put16(out, format.blockAlign);
  Put16(out, format.bitsPerSample);
  Put16(out, format.extraSize);
  return out;
}

bool ToPcmFormat(const WaveFormat& format, plat::PcmFormat& pcm) {
  if (format.formatTag != kFormatPcm) return false;
  plat::PcmFormat candidate;
  candidate.channels = format.channels;
  candidate.bitsPerSample = format.bitsPerSample;
  // A rate above plat::kMaxVoiceRate becomes 0 rather than going through the int cast, and
  // Playable then judges the candidate with that 0.
  candidate.rate = format.samplesPerSec > static_cast<uint32_t>(plat::kMaxVoiceRate)
                       ? 0
                       : static_cast<int>(format.samplesPerSec);
  // On any failure pcm is left as it was.
  if (!plat::Playable(candidate) || format.blockAlign != candidate.FrameBytes()) return false;
  pcm = candidate;
  return true;
}

}  // namespace zoSound
