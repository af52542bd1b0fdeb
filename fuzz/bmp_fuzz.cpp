// libFuzzer target of the BMP reader: any input is refused or read within the reader's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/draw/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BmpImage image;
  if (zoDraw::DecodeBmp({data, size}, image)) {
    const bool sane = image.width > 0 && image.height > 0 && image.width <= kMaxPictureSide &&
                      image.height <= kMaxPictureSide &&
                      image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (!sane) std::abort();
  } else if (!image.pixels.empty()) {
    std::abort();
  }
  return 0;
}
