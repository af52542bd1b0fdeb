// Picture packs in the object table: loading a picture by name, reloading it in place, and building packs from
// BMP files.
#include "engine/draw/picture_pack.h"

#include <algorithm>
#include <cstdio>

#include "engine/draw/bmp.h"
#include "engine/draw/surface.h"
#include "engine/system.h"
#include "platform/files.h"

std::string gPackPath;

namespace {

constexpr const char* kNoPackFile = "パックファイル名が指定されていません";
constexpr const char* kCannotReadBmp = "BMPファイルを読み込めません";

// Only ASCII a to z change; every other byte, including those of multibyte names, passes through
// as it is.
std::string UpperCase(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

// The file name after its folder, either separator.
std::string WithoutFolder(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Owns the pack's FILE, so each early return in ReadPackPicture closes it; copying is deleted so
// the file is never closed twice.
struct PackFile {
  std::FILE* file = nullptr;
  explicit PackFile(const std::string& path) : file(plat::OpenRegularFile(path)) {}
  ~PackFile() { Close(); }
  PackFile(const PackFile&) = delete;
  PackFile& operator=(const PackFile&) = delete;
  // Nulling the pointer makes a later Close, or the destructor, do nothing.
  void Close() {
    if (file) std::fclose(file);
    file = nullptr;
  }
};

// A picture read from the pack, in the display's format, before any object is touched.
struct PackPicture {
  std::string name;  // upper case
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;
};

// Steps shared by LoadPack and SwapPack: the pack, the entry and its pixels. 0 after the error box.
int ReadPackPicture(const char* label, const std::string& name, PackPicture& picture) {
  PackFile pack(gPackPath);
  if (!pack.file) return zoSystem::ShowError(label, kNoPackFile);
  // Entries are stored with upper-case names and matched byte for byte, so the lookup name is
  // upper-cased first.
  picture.name = UpperCase(name);
  PicturePackEntry entry;
  std::vector<uint16_t> stored;
  // A name longer than kMaxObjectName is refused before any search, with the same load error as a
  // missing or unreadable entry.
  if (picture.name.size() > kMaxObjectName || !zoDraw::FindPictureEntry(pack.file, picture.name, entry) ||
      !zoDraw::ReadPictureEntry(pack.file, entry, stored)) {
    return zoSystem::ShowLoadError(label, kCannotReadBmp, gPackPath + " : " + picture.name);
  }
  picture.width = entry.width;
  picture.height = entry.height;
  picture.pixels.resize(stored.size());
  // Each stored pixel is converted to the display format here, so StorePicture only moves the
  // finished pixels.
  std::transform(stored.begin(), stored.end(), picture.pixels.begin(), zoDraw::UnpackPixel);
  return 1;
}

// The record takes the picture as one loaded from the pack, keyed as every load is.
void StorePicture(SurfaceRecord& record, PackPicture& picture) {
  // Assigning the new unique_ptr frees the record's previous surface; the pixels are moved, so the
  // picture's vector is no longer used afterwards.
  auto surface = std::make_unique<Surface>();
  surface->Adopt(std::move(picture.pixels), picture.width, picture.height);
  record.surface = std::move(surface);
  record.name = picture.name;
  record.fromPack = 1;
  record.reloadMode = kReloadMode;
  record.width = static_cast<uint16_t>(picture.width);
  record.height = static_cast<uint16_t>(picture.height);
  // In corner-key mode kCornerKey is stored; otherwise the key last passed to SetLoadColorKey is
  // used.
  record.colorKey = gLoadCornerKey ? kCornerKey : gLoadColorKey;
  zoDraw::SetColorKey(record.surface.get(), record.colorKey);
}

bool EndsWithBmp(const std::string& name) {
  // Compares the last four characters without regard to case: "a.Bmp" matches, and a name shorter
  // than four characters never does.
  return name.size() >= 4 && UpperCase(name.substr(name.size() - 4)) == ".BMP";
}

}  // namespace

namespace zoDraw {

// An empty name clears the path; otherwise the name is taken relative to the program folder.
void SetPackFile(const std::string& name) { gPackPath = name.empty() ? std::string() : zoSystem::GetAppPath(0) + name; }

// The entry is read before CreateObject, so a missing or bad entry creates no object; a failed
// CreateObject returns 0 without storing anything.
int LoadPack(const std::string& name, int mode) {
  PackPicture picture;
  if (!ReadPackPicture("zoDraw::LoadPack", name, picture)) return 0;
  const int handle = CreateObject(picture.width, picture.height, mode);
  if (handle == 0) return 0;
  StorePicture(gObjects[handle], picture);
  return handle;
}

// Only the handle's range is checked; the record at that index is overwritten as it stands.
int SwapPack(const std::string& name, int handle, int) {
  if (handle < 0 || handle >= kObjectCount) return 0;
  PackPicture picture;
  if (!ReadPackPicture("zoDraw::SwapPack", name, picture)) return 0;
  StorePicture(gObjects[handle], picture);
  return handle;
}

int Convert(const std::string& packName, const std::string& folder, int restart) {
  if (zoSystem::GetColorDepth() <= 16) return zoSystem::ShowError("zoDraw::Convert", "画面をフルカラーにして下さい");
  const std::string root = zoSystem::GetAppPath(0);
  // Without restart, entries are appended to the existing pack, so running twice adds each picture
  // again, and lookups find the first copy.
  if (restart) std::remove((root + packName).c_str());
  for (const std::string& found : plat::RegularFilesIn(root + folder)) {
    // With an empty folder the bare file name is used; otherwise folder and name are joined with
    // '/'.
    if (EndsWithBmp(found)) AppendToPack(packName, folder.empty() ? found : folder + "/" + found);
  }
  return 1;
}

void AppendToPack(const std::string& packName, const std::string& fileName) {
  // The picture must load as an object before anything is written; the object is released at the
  // end whether or not an entry was written.
  const int handle = LoadObject(fileName, 1);
  if (handle == 0) return;
  BmpColours picture;
  if (ReadBmpColoursFile(zoSystem::GetAppPath(0) + fileName, picture)) {
    if (std::FILE* pack = std::fopen((zoSystem::GetAppPath(0) + packName).c_str(), "ab")) {
      std::vector<uint16_t> stored(picture.colours.size());
      std::transform(picture.colours.begin(), picture.colours.end(), stored.begin(), PackPixel);
      // The entry name drops any folder, so files with the same name in different folders end up
      // under the same name.
      WritePictureEntry(pack, UpperCase(WithoutFolder(fileName)), picture.width, picture.height, stored);
      std::fclose(pack);
    }
  }
  ReleaseObject(handle);
}

}  // namespace zoDraw
