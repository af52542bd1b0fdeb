// Shared by the fuzz targets: a failed check ends the run as a crash, and the input as a stdio file for the
// readers that take one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The input as a read-only file; file is null for an empty input.
class MemoryFile {
 public:
  MemoryFile(const uint8_t* data, size_t size) : bytes_(data, data + size) {
    if (!bytes_.empty()) file = fmemopen(bytes_.data(), bytes_.size(), "rb");
  }
  ~MemoryFile() {
    if (file) std::fclose(file);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  std::FILE* file = nullptr;

 private:
  std::vector<uint8_t> bytes_;
};
