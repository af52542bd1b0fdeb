// Small helpers of the pack readers over stdio files larger than 2 GB.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <cstdio>

// The file's size in bytes (the position is left at the end); false when it cannot be told.
inline bool FileSize(std::FILE* file, uint64_t& size) {
  if (fseeko(file, 0, SEEK_END) != 0) return false;
  const off_t end = ftello(file);
  if (end < 0) return false;
  size = static_cast<uint64_t>(end);
  return true;
}

inline bool SeekTo(std::FILE* file, uint64_t offset) {
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}
