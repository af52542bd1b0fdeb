/*
 * Sizes and positions go through fseeko and ftello with off_t instead of long. OpenRegularFile
 * checks the descriptor it has just opened, and the folder listing is sorted so that its order
 * does not depend on the directory.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <filesystem>

namespace plat {

bool FileSize(std::FILE* file, uint64_t& size) {
  if (fseeko(file, 0, SEEK_END) != 0) return false;
  const off_t end = ftello(file);
  if (end < 0) return false;
  size = static_cast<uint64_t>(end);
  return true;
}

bool SeekTo(std::FILE* file, uint64_t offset) {
  // A larger value would turn negative in the cast to off_t.
  if (offset > static_cast<uint64_t>(INT64_MAX)) return false;
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

std::FILE* OpenRegularFile(const std::string& path) {
  if (path.empty()) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  struct stat info {};
  // fstat checks the very file fopen opened, and a folder or device that fopen opened is closed
  // again before returning null.
  if (file && (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

std::vector<std::string> RegularFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    // An entry whose type cannot be read is skipped; an error while reading the folder ends the
    // loop, keeping the names gathered so far.
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace plat
