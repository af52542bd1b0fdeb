// A review sheet: every generated picture on one PNG, labelled with its name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct SheetItem {
  std::string name;
  int width;
  int height;
  std::vector<uint8_t> rgb;  // top row first
};

// The key colour shows as a dark slate background so transparent areas are visible.
void WriteContactSheet(const std::string& path, const std::vector<SheetItem>& items, double scale);

}  // namespace assetgen
