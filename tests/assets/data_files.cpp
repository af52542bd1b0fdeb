/*
 * Checks and unpacks three kinds of built data file: 24-bit BMP pictures into top-down RGB rows,
 * PCM WAVE sound into 16-bit samples, and MIDI files into a summary of header, tempo, metre,
 * note-ons and track ends. Each reader takes the whole file as bytes and returns nullopt, with a
 * reason in `why`, at the first check that fails. The little- and big-endian helpers read
 * fixed-width fields without bounds checks of their own, so the readers check sizes before
 * reading.
 */
#include "data_files.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace assets_test {

std::string ProgramDir() { return ZANTOREX_BIN_DIR; }

// A file that cannot be opened gives an empty vector, which each reader then rejects as too short.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

namespace {
// Least significant byte first: bytes 01 02 00 00 read with 4 give 0x0201, that is 513.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}
// Most significant byte first: 00 00 00 06 gives 6, the header length ReadMidi demands.
uint32_t Be(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}
}  // namespace

std::optional<Bitmap> ReadBmp24(const std::vector<uint8_t>& f, std::string& why) {
  // 54 bytes hold the 14-byte file header and the 40-byte info header read below.
  if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') return why = "not a BMP", std::nullopt;
  const uint32_t offset = Le(f, 10, 4);
  const uint32_t infoSize = Le(f, 14, 4);
  const auto w = static_cast<int32_t>(Le(f, 18, 4));
  const auto h = static_cast<int32_t>(Le(f, 22, 4));
  // One plane, 24 bits per pixel and compression 0; larger info headers are accepted.
  if (infoSize < 40 || Le(f, 26, 2) != 1 || Le(f, 28, 2) != 24 || Le(f, 30, 4) != 0) {
    return why = "not an uncompressed 24-bit BMP", std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return why = "bad size", std::nullopt;
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, rounded up to 16.
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
  // Both sizes must match exactly, so trailing bytes after the last row also fail.
  if (Le(f, 2, 4) != f.size() || offset + stride * static_cast<size_t>(h) != f.size()) {
    return why = "sizes in the header do not match the file", std::nullopt;
  }
  Bitmap bmp{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3)};
  for (int y = 0; y < h; ++y) {
    // The file stores the bottom row first and each pixel as B, G, R; both are turned round here.
    const uint8_t* src = &f[offset + stride * static_cast<size_t>(h - 1 - y)];
    for (int x = 0; x < w; ++x) {
      uint8_t* d = &bmp.rgb[(static_cast<size_t>(y) * w + x) * 3];
      d[0] = src[x * 3 + 2];
      d[1] = src[x * 3 + 1];
      d[2] = src[x * 3 + 0];
    }
  }
  return bmp;
}

std::optional<Wave> ReadWave(const std::vector<uint8_t>& f, std::string& why) {
  if (f.size() < 44 || std::memcmp(f.data(), "RIFF", 4) != 0 || std::memcmp(&f[8], "WAVE", 4) != 0) {
    return why = "not a RIFF WAVE", std::nullopt;
  }
  // The RIFF size leaves out its own 8-byte header.
  if (Le(f, 4, 4) + 8 != f.size()) return why = "RIFF size does not match the file", std::nullopt;
  Wave w;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= f.size();) {
    const uint32_t size = Le(f, at + 4, 4);
    if (at + 8 + size > f.size()) return why = "chunk runs past the end", std::nullopt;
    // Format tag at +8, channels at +10, rate at +12, bits per sample at +22 of the chunk.
    if (std::memcmp(&f[at], "fmt ", 4) == 0 && size >= 16) {
      if (Le(f, at + 8, 2) != 1) return why = "not PCM", std::nullopt;
      w.channels = static_cast<int>(Le(f, at + 10, 2));
      w.sampleRate = static_cast<int>(Le(f, at + 12, 4));
      w.bitsPerSample = static_cast<int>(Le(f, at + 22, 2));
      haveFormat = true;
    } else if (std::memcmp(&f[at], "data", 4) == 0 && haveFormat && w.bitsPerSample == 16) {
      // Samples stay interleaved by channel; an odd last byte is dropped.
      for (size_t i = 0; i + 1 < size; i += 2) w.samples.push_back(static_cast<int16_t>(Le(f, at + 8 + i, 2)));
      return w;
    }
    // Chunks are padded to an even length.
    at += 8 + size + (size & 1);
  }
  return why = "no 16-bit data chunk after the format", std::nullopt;
}

std::optional<MidiSummary> ReadMidi(const std::vector<uint8_t>& f, std::string& why) {
  if (f.size() < 14 || std::memcmp(f.data(), "MThd", 4) != 0 || Be(f, 4, 4) != 6) {
    return why = "no MThd header", std::nullopt;
  }
  MidiSummary m;
  m.format = static_cast<int>(Be(f, 8, 2));
  m.trackCount = static_cast<int>(Be(f, 10, 2));
  m.division = static_cast<int>(Be(f, 12, 2));
  size_t at = 14;
  // Exactly trackCount MTrk chunks are walked; bytes after the last are never read.
  for (int t = 0; t < m.trackCount; ++t) {
    if (at + 8 > f.size() || std::memcmp(&f[at], "MTrk", 4) != 0) return why = "missing MTrk", std::nullopt;
    const size_t end = at + 8 + Be(f, at + 4, 4);
    if (end > f.size()) return why = "track runs past the end", std::nullopt;
    size_t p = at + 8;
    int64_t tick = 0;
    uint8_t status = 0;
    bool ended = false;
    // Up to four bytes of 7 bits each, high bit meaning more follow: 0x81 0x00 gives 128.
    auto varLen = [&](uint64_t& v) {
      v = 0;
      for (int i = 0; i < 4 && p < end; ++i) {
        const uint8_t b = f[p++];
        v = (v << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) return true;
      }
      return false;
    };
    while (p < end && !ended) {
      uint64_t delta = 0;
      if (!varLen(delta)) return why = "bad delta time", std::nullopt;
      tick += static_cast<int64_t>(delta);
      if (p >= end) return why = "event cut off", std::nullopt;
      // A byte with the high bit clear is data, and the previous status applies to it.
      if (f[p] & 0x80) status = f[p++];
      if (status == 0xFF) {
        if (p >= end) return why = "meta cut off", std::nullopt;
        const uint8_t type = f[p++];
        uint64_t len = 0;
        if (!varLen(len) || p + len > end) return why = "bad meta length", std::nullopt;
        if (type == 0x2F) {
          ended = true;
          m.trackEnds.push_back(tick);
        } else if (type == 0x51 && len == 3) {
          m.usPerQuarter = Be(f, p, 3);
        } else if (type == 0x58 && len == 4) {
          m.beatsPerBar = f[p];
          // The metre stores the beat unit as a power of two: 2 gives quarter notes, 4.
          m.beatUnit = 1 << f[p + 1];
        }
        p += len;
      } else if (status == 0xF0 || status == 0xF7) {
        uint64_t len = 0;
        if (!varLen(len) || p + len > end) return why = "bad sysex", std::nullopt;
        p += len;
      } else {
        const int kind = status >> 4;
        // Program change and channel pressure take one data byte, other channel events two.
        const size_t args = (kind == 0xC || kind == 0xD) ? 1 : 2;
        if (kind < 8 || p + args > end) return why = "bad channel event", std::nullopt;
        // A note-on with velocity 0 acts as a note-off and is not counted; channel index 9 is the
        // General MIDI drum channel.
        if (kind == 9 && f[p + 1] > 0) {
          ++m.noteOns;
          if ((status & 0x0F) == 9) m.usesDrums = true;
        }
        p += args;
      }
    }
    if (!ended) return why = "track without end-of-track", std::nullopt;
    // Events after end-of-track inside the chunk are skipped by jumping to its end.
    at = end;
  }
  return m;
}

}  // namespace assets_test
