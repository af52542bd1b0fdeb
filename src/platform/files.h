// Files as the pack readers and builders need them: sizes and positions past 2 GB, a check that a path names a
// regular file, and the regular files of a folder. Everything else about files is the C library's.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// The file's size in bytes, leaving the position at the end; false when it cannot be told.
bool FileSize(std::FILE* file, uint64_t& size);

// Moves to the byte offset from the start; false when the file cannot seek there.
bool SeekTo(std::FILE* file, uint64_t offset);

// Opens path for reading in binary when it names a regular file; nullptr for a folder, a device, a missing or
// unreadable file (the caller closes what it gets with std::fclose).
std::FILE* OpenRegularFile(const std::string& path);

// The names (without the folder) of the regular files directly in folder, sorted by byte value, so that the
// same folder always lists the same way; empty when the folder cannot be read.
std::vector<std::string> RegularFilesIn(const std::string& folder);

}  // namespace plat
