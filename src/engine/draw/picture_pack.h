// zoDraw: picture packs, many pictures in one file of our own, loaded by name.
//
// The file is entries one after the other, with nothing before, between or after them: width (u16), height (u16),
// the picture's file name without any folder, in upper case, up to and including its 0 byte, then width x height
// pixels (u16, 0RRRRRGGGGGBBBBB) in rows from the top. Numbers are little-endian.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The pack that LoadPack and SwapPack read: the program folder and the name given to SetPackFile.
extern std::string gPackPath;

// Entry names are read into 128-byte buffers: an entry whose name has more bytes ends the search.
constexpr size_t kPackEntryNameLimit = 127;

struct PicturePackEntry {
  int width = 0;
  int height = 0;
  uint64_t pixelsOffset = 0;  // file offset of the first pixel
};

namespace zoDraw {

void SetPackFile(const std::string& name);
// The named picture (found by its upper-case name) in a new object. Handle, or 0 after the error box.
int LoadPack(const std::string& name, int mode);
// The named picture into the given object in place of its picture; the object keeps its old picture when the
// pack or the entry cannot be read. The handle, or 0.
int SwapPack(const std::string& name, int handle, int mode);
// Appends every BMP file of the folder (in the program folder) to the pack, in name order; restart first
// deletes the pack. 1, or 0 after the error box: the pictures must be read at full colour.
int Convert(const std::string& packName, const std::string& folder, int restart);
// Appends one BMP file (relative to the program folder) as one entry named by its file name in upper case.
// Writes nothing when the picture cannot be loaded or the pack cannot be opened.
void AppendToPack(const std::string& packName, const std::string& fileName);

// The writer's pixel rule: pure black stays 0 (the usual colour key); any other colour keeps the top five bits of
// each channel, and a colour that would then be black becomes blue level 1, so it never turns into the key.
uint16_t PackPixel(uint32_t colorref);
// A stored pixel in the display's format: each 5-bit level at the top of its channel.
uint16_t UnpackPixel(uint16_t stored);

// Finds the first entry named name (byte for byte) from the start of the file. False when there is none, or the
// file ends inside an entry before it or inside its name or its pixels.
bool FindPictureEntry(std::FILE* file, const std::string& name, PicturePackEntry& entry);
// The found entry's stored pixels; false for an empty picture or one larger than a picture can be.
bool ReadPictureEntry(std::FILE* file, const PicturePackEntry& entry, std::vector<uint16_t>& stored);
void WritePictureEntry(std::FILE* file, const std::string& name, int width, int height,
                       const std::vector<uint16_t>& stored);

}  // namespace zoDraw
