// The sound pack file: records one after the other, each a data size (u32), a zero-terminated name, a format
// size (u32), the format record and the sample data, numbers little-endian; nothing before, between or after.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace zoSound {

// Names are read into 128-byte buffers: a name of more bytes than this matches nothing.
constexpr size_t kPackNameLimit = 127;
// The largest format record: 18 bytes and the most extra bytes a 16-bit count announces.
constexpr uint32_t kMaxPackFormatBytes = 18 + 0xFFFF;

struct PackRecord {
  uint32_t dataSize = 0;
  uint32_t formatSize = 0;
  uint64_t formatOffset = 0;  // file offset of the format record
  uint64_t DataOffset() const { return formatOffset + formatSize; }
};

// Finds the first record named name (byte for byte) from the start of the file. Records before it are
// skipped by their own format and data sizes; the search ends without a match at the first record whose
// sizes run past the end of the file.
bool FindPackRecord(std::FILE* file, const std::string& name, PackRecord& record);

// Reads a found record's format record; false when it is shorter than 18 bytes, longer than
// kMaxPackFormatBytes, or the record's format and data run past the end of the file.
bool ReadPackFormat(std::FILE* file, const PackRecord& record, std::vector<uint8_t>& format);

// Reads count bytes of the file from offset; false when they are not all there.
bool ReadPackBytes(std::FILE* file, uint64_t offset, uint8_t* out, size_t count);

// Appends one record.
void WritePackRecord(std::FILE* file, const std::string& name, const std::vector<uint8_t>& format,
                     const std::vector<uint8_t>& data);

}  // namespace zoSound
