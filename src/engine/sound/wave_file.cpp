#include "engine/sound/wave_file.h"

#include <algorithm>
#include <cstdio>

#include "engine/sound/sound.h"
#include "engine/sound/wave_format.h"

namespace zoSound {
namespace {

constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kFormTypeBytes = 4;

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

bool IdIs(const uint8_t* p, const char (&id)[5]) {
  return p[0] == id[0] && p[1] == id[1] && p[2] == id[2] && p[3] == id[3];
}

struct Chunk {
  size_t body = 0;  // offset of the chunk's first byte after its header
  uint64_t size = 0;
};

// Looks for the chunk id among the chunks from begin to end (each padded to an even size).
bool FindChunk(std::span<const uint8_t> file, size_t begin, size_t end, const char (&id)[5], Chunk& chunk) {
  uint64_t pos = begin;
  while (pos + kChunkHeaderBytes <= end) {
    const uint8_t* header = file.data() + pos;
    const uint64_t size = U32(header + 4);
    if (IdIs(header, id)) {
      chunk = {static_cast<size_t>(pos + kChunkHeaderBytes), size};
      return true;
    }
    pos += kChunkHeaderBytes + size + (size & 1);
  }
  return false;
}

int Fail(std::vector<uint8_t>& format, std::vector<uint8_t>& data) {
  format.clear();
  data.clear();
  return 1;
}

}  // namespace

int ParseWave(std::span<const uint8_t> file, std::vector<uint8_t>& format, std::vector<uint8_t>& data) {
  format.clear();
  data.clear();
  const size_t riffHeader = kChunkHeaderBytes + kFormTypeBytes;
  if (file.size() < riffHeader || !IdIs(file.data(), "RIFF") || !IdIs(file.data() + 8, "WAVE")) {
    return Fail(format, data);
  }
  // The RIFF chunk holds the others; a size that claims more than the file is cut to the file.
  const uint64_t riffEnd = std::min<uint64_t>(kChunkHeaderBytes + uint64_t{U32(file.data() + 4)}, file.size());
  const size_t end = static_cast<size_t>(riffEnd);

  Chunk fmt;
  if (!FindChunk(file, riffHeader, end, "fmt ", fmt) || fmt.size < kFormatChunkMinimum) return Fail(format, data);
  const uint64_t fmtEnd = std::min<uint64_t>(fmt.body + fmt.size, file.size());
  if (fmt.body + kFormatChunkMinimum > fmtEnd) return Fail(format, data);
  WaveFormat wave;
  DecodeWaveFormat(file.subspan(fmt.body, kFormatChunkMinimum), wave);
  // Only a format other than PCM announces extra bytes, in a 16-bit count behind the 16 bytes.
  uint16_t extra = 0;
  if (wave.formatTag != kFormatPcm) {
    if (fmt.body + kFormatRecordBytes > fmtEnd) return Fail(format, data);
    extra = static_cast<uint16_t>(file[fmt.body + 16] | (file[fmt.body + 17] << 8));
    if (fmt.body + kFormatRecordBytes + extra > fmtEnd) return Fail(format, data);
  }
  format.assign(file.begin() + static_cast<ptrdiff_t>(fmt.body),
                file.begin() + static_cast<ptrdiff_t>(fmt.body + kFormatChunkMinimum));
  format.push_back(static_cast<uint8_t>(extra));
  format.push_back(static_cast<uint8_t>(extra >> 8));
  const auto extraBegin = file.begin() + static_cast<ptrdiff_t>(fmt.body + kFormatRecordBytes);
  format.insert(format.end(), extraBegin, extraBegin + extra);

  Chunk chunk;
  if (!FindChunk(file, riffHeader, end, "data", chunk)) return Fail(format, data);
  // The whole chunk must be there: a file cut short inside its data does not read.
  if (chunk.body + chunk.size > file.size()) return Fail(format, data);
  const auto dataBegin = file.begin() + static_cast<ptrdiff_t>(chunk.body);
  data.assign(dataBegin, dataBegin + static_cast<ptrdiff_t>(chunk.size));
  return 0;
}

bool ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
  bytes.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(file) : -1;
  ok = ok && size >= 0 && static_cast<unsigned long>(size) <= limit && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  std::fclose(file);
  if (!ok) bytes.clear();
  return ok;
}

int ReadWave(const std::string& path, std::vector<uint8_t>& format, std::vector<uint8_t>& data) {
  std::vector<uint8_t> file;
  if (!ReadWholeFile(path, kMaxWaveFileBytes, file)) {
    format.clear();
    data.clear();
    return 1;
  }
  return ParseWave(file, format, data);
}

}  // namespace zoSound
