// libFuzzer target of the picture-pack reader: whatever the file holds, a search ends, and an entry it finds
// and reads lies wholly inside the file with a picture of a size the object table can hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/draw/bmp.h"
#include "engine/draw/picture_pack.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const MemoryFile input(data, size);
  std::FILE* file = input.file;
  if (!file) return 0;
  for (const std::string name : {"ZBAK1B.BMP", "A.BMP", ""}) {
    PicturePackEntry entry;
    if (!zoDraw::FindPictureEntry(file, name, entry)) continue;
    Check(entry.pixelsOffset + uint64_t{2} * entry.width * entry.height <= size);
    std::vector<uint16_t> stored;
    if (!zoDraw::ReadPictureEntry(file, entry, stored)) {
      Check(stored.empty() &&
            (entry.width == 0 || entry.height == 0 || int64_t{entry.width} * entry.height > kMaxPicturePixels));
      continue;
    }
    Check(stored.size() == static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height));
    for (const uint16_t pixel : stored) Check((zoDraw::UnpackPixel(pixel) & 0x0020) == 0);
  }
  return 0;
}
