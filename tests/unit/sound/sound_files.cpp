/*
 * Builds test inputs as bytes in memory: RIFF WAVE files, the bare format record, pack records and
 * standard MIDI files, plus whole-file write and read helpers. MakeWave puts FormatRecord into a
 * "fmt " chunk and may add a "data" chunk, then wraps both in a RIFF header. MakeMidi hands its
 * single track to MakeMidiTracks, which writes an MThd header and then one MTrk chunk per track.
 * MIDI numbers are written big-endian through PutBig and delta times as variable-length quantities
 * through PutVlq; WAV and pack fields go through Put16 and Put32.
 */
#include "sound_files.h"
#include "engine/byte_writer.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace soundtest {
namespace {

// Writes the low `bytes` bytes of v, most significant first; for example v = 6 with bytes = 4
// gives 00 00 00 06.
void PutBig(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Appends by resize and copy: GCC 12 sees false overflows in vector::insert after push_back.
void PutBytes(std::vector<uint8_t>& out, const void* bytes, size_t count) {
  // An empty vector's data() may be null, and memcpy from a null pointer is undefined even for a
  // count of zero.
  if (count == 0) return;
  const size_t at = out.size();
  out.resize(at + count);
  std::memcpy(out.data() + at, bytes, count);
}
void PutAll(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) { PutBytes(out, bytes.data(), bytes.size()); }
void PutId(std::vector<uint8_t>& out, const char* id) { PutBytes(out, id, 4); }
// Cuts v into 7-bit groups and writes them most significant first, with the high bit set on every
// byte except the last. For 480: groups[0] = 0x60 and groups[1] = 0x03, so the output is 0x83
// 0x60. Zero still writes one 0x00 byte because of the do-while, and five groups hold any 32-bit
// value.
void PutVlq(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = v & 0x7F;
    v >>= 7;
  } while (v);
  while (n-- > 0) out.push_back(static_cast<uint8_t>(groups[n] | (n ? 0x80 : 0)));
}

// A negative blockAlign means it is derived. Mono 16-bit gives 1 * 2 = 2; bits are divided down to
// whole bytes first.
int BlockAlign(const WaveRecipe& s) { return s.blockAlign >= 0 ? s.blockAlign : s.channels * (s.bits / 8); }

}  // namespace

// Writes 18 bytes plus the extra bytes, because the extra-size field is written even when it is
// zero.
std::vector<uint8_t> FormatRecord(const WaveRecipe& s) {
  std::vector<uint8_t> f;
  Put16(f, s.tag);
  Put16(f, s.channels);
  Put32(f, s.rate);
  // The rate is widened to 64 bits before the multiply; 22050 * 2 gives 44100.
  Put32(f, static_cast<uint32_t>(s.avgBytesPerSec >= 0 ? s.avgBytesPerSec : int64_t{s.rate} * BlockAlign(s)));
  Put16(f, static_cast<uint32_t>(BlockAlign(s)));
  Put16(f, s.bits);
  Put16(f, static_cast<uint32_t>(s.extra.size()));
  PutAll(f, s.extra);
  return f;
}

std::vector<uint8_t> MakeWave(const WaveRecipe& s) {
  std::vector<uint8_t> fmt = FormatRecord(s);
  if (s.tag == 1 && s.extra.empty()) fmt.resize(16);  // PCM files carry the bare 16 bytes
  std::vector<uint8_t> body;
  PutId(body, "WAVE");
  PutId(body, "fmt ");
  // The chunk size leaves out the pad byte that follows an odd-sized chunk.
  Put32(body, static_cast<uint32_t>(fmt.size()));
  PutAll(body, fmt);
  if (fmt.size() & 1) body.push_back(0);
  if (s.withData) {
    PutId(body, "data");
    Put32(body, static_cast<uint32_t>(s.data.size()));
    PutAll(body, s.data);
    if (s.data.size() & 1) body.push_back(0);
  }
  std::vector<uint8_t> file;
  PutId(file, "RIFF");
  // The RIFF size counts everything after this field: the "WAVE" id and every chunk.
  Put32(file, static_cast<uint32_t>(body.size()));
  PutAll(file, body);
  return file;
}

std::vector<uint8_t> Ramp16(size_t frames) {
  std::vector<uint8_t> data;
  // Values run 1..32767 and then wrap back to 1, so no sample is ever 0.
  for (size_t i = 0; i < frames; ++i) Put16(data, static_cast<uint32_t>(1 + i % 32767));
  return data;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// dataSize is passed in on its own, so a caller can write a size that disagrees with the data.
std::vector<uint8_t> PackRecordBytes(uint32_t dataSize, const std::string& name, const std::vector<uint8_t>& format,
                                     const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out;
  Put32(out, dataSize);
  // The +1 writes the NUL that ends c_str() into the record.
  PutBytes(out, name.c_str(), name.size() + 1);
  Put32(out, static_cast<uint32_t>(format.size()));
  PutAll(out, format);
  PutAll(out, data);
  return out;
}

std::vector<uint8_t> MakeMidiTracks(const std::vector<std::vector<MidiStep>>& tracks, uint16_t division) {
  std::vector<uint8_t> file;
  PutId(file, "MThd");
  PutBig(file, 6, 4);
  // Format 1 is used for more than one track; otherwise format 0.
  PutBig(file, tracks.size() > 1 ? 1 : 0, 2);
  PutBig(file, static_cast<uint32_t>(tracks.size()), 2);
  PutBig(file, division, 2);
  for (const auto& steps : tracks) {
    std::vector<uint8_t> track;
    for (const MidiStep& step : steps) {
      PutVlq(track, step.delta);
      PutAll(track, step.bytes);
    }
    PutId(file, "MTrk");
    PutBig(file, static_cast<uint32_t>(track.size()), 4);
    PutAll(file, track);
  }
  return file;
}

std::vector<uint8_t> MakeMidi(const std::vector<MidiStep>& steps, uint16_t division) {
  return MakeMidiTracks({steps}, division);
}

std::vector<uint8_t> FourQuarterNotes() {
  std::vector<MidiStep> steps = {{0, {0xC0, 0}}};
  for (int i = 0; i < 4; ++i) {
    // The keys are 60, 64, 68 and 72.
    const uint8_t key = static_cast<uint8_t>(60 + 4 * i);
    steps.push_back({0, {0x90, key, 100}});
    // Each note lasts 480 ticks, one quarter at the default division, so the song has 1920 ticks
    // in all.
    steps.push_back({480, {0x80, key, 0}});
  }
  // The end-of-track meta event comes at delta 0, right on the last note-off.
  steps.push_back({0, {0xFF, 0x2F, 0x00}});
  return MakeMidi(steps);
}

}  // namespace soundtest
