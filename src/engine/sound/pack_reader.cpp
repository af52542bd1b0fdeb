/*
 * Walks the pack from offset 0 record by record, reading each record's little-endian sizes and
 * name, then either matches the wanted name or seeks past the format and data to the next record.
 * A found record is kept as offsets, and every read shares the file position, so ReadPackFormat
 * and ReadPackBytes seek back to it before reading. Writing appends the same layout at the current
 * position.
 */
#include "engine/sound/pack_reader.h"

#include <sys/types.h>

#include "engine/sound/wave_format.h"
#include "platform/files.h"

namespace zoSound {
namespace {

bool ReadU32(std::FILE* file, uint32_t& value) {
  uint8_t b[4];
  if (std::fread(b, 1, 4, file) != 4) return false;
  // Assembled byte by byte, so the value is little-endian whatever the host's order; bytes 0x10,
  // 0, 0, 0 give 16.
  value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
          (static_cast<uint32_t>(b[3]) << 24);
  return true;
}

void WriteU32(std::FILE* file, uint32_t value) {
  const uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                        static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  std::fwrite(b, 1, 4, file);
}

// Reads a name up to its zero; false when the file ends first. Only the first kPackNameLimit bytes are kept.
bool ReadName(std::FILE* file, std::string& name, bool& overlong) {
  name.clear();
  overlong = false;
  for (;;) {
    const int c = std::fgetc(file);
    if (c == EOF) return false;
    if (c == 0) return true;
    // A longer name is still read to its zero so the position lands on the format size, but it is
    // flagged and matches nothing.
    if (name.size() < kPackNameLimit) {
      name += static_cast<char>(c);
    } else {
      overlong = true;
    }
  }
}

}  // namespace

bool FindPackRecord(std::FILE* file, const std::string& name, PackRecord& record) {
  uint64_t size = 0;
  if (!plat::FileSize(file, size) || !plat::SeekTo(file, 0)) return false;
  const bool wantable = name.size() <= kPackNameLimit;
  std::string found;
  for (;;) {
    uint32_t dataSize = 0;
    uint32_t formatSize = 0;
    bool overlong = false;
    if (!ReadU32(file, dataSize) || !ReadName(file, found, overlong) || !ReadU32(file, formatSize)) return false;
    const off_t here = ftello(file);
    if (here < 0) return false;
    const auto formatOffset = static_cast<uint64_t>(here);
    // Sizes are added in 64 bits: a record claiming more than the file holds ends the search.
    const uint64_t recordEnd = formatOffset + formatSize + dataSize;
    if (wantable && !overlong && found == name) {
      record = {dataSize, formatSize, formatOffset};
      return true;
    }
    // A match returns before this check, so a found record may still run past the end;
    // ReadPackFormat checks that.
    if (recordEnd > size || !plat::SeekTo(file, recordEnd)) return false;
  }
}

bool ReadPackFormat(std::FILE* file, const PackRecord& record, std::vector<uint8_t>& format) {
  format.clear();
  uint64_t size = 0;
  if (record.formatSize < kFormatRecordBytes || record.formatSize > kMaxPackFormatBytes) return false;
  // DataOffset is formatOffset + formatSize, so this checks that the format and the data both fit
  // in the file.
  if (!plat::FileSize(file, size) || record.DataOffset() + record.dataSize > size) return false;
  format.resize(record.formatSize);
  if (!ReadPackBytes(file, record.formatOffset, format.data(), format.size())) {
    format.clear();
    return false;
  }
  return true;
}

bool ReadPackBytes(std::FILE* file, uint64_t offset, uint8_t* out, size_t count) {
  if (!plat::SeekTo(file, offset)) return false;
  return std::fread(out, 1, count, file) == count;
}

void WritePackRecord(std::FILE* file, const std::string& name, const std::vector<uint8_t>& format,
                     const std::vector<uint8_t>& data) {
  WriteU32(file, static_cast<uint32_t>(data.size()));
  // The extra byte writes the terminating zero that ReadName stops at.
  std::fwrite(name.c_str(), 1, name.size() + 1, file);
  WriteU32(file, static_cast<uint32_t>(format.size()));
  std::fwrite(format.data(), 1, format.size(), file);
  std::fwrite(data.data(), 1, data.size(), file);
}

}  // namespace zoSound
