// The picture loaders and the colour keys of the object table.
#include "engine/draw/bmp.h"
#include "engine/draw/pixel_format.h"
#include "engine/draw/surface.h"
#include "engine/system.h"

namespace {

constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
constexpr const char* kTooManyObjects = "オブジェクト数が多過ぎます";
constexpr const char* kCannotReadBmp = "BMPファイルを読み込めません";

// The first free record from 4 up, taken under the name; 0 when every record is taken.
int TakeRecord(const std::string& name) {
  // A record is free when its name is empty. Internal records are skipped by the loop's start
  // anyway.
  for (int handle = kInternalObjects; handle < kObjectCount; ++handle) {
    SurfaceRecord& record = gObjects[handle];
    if (!record.name.empty()) continue;
    record.name = name;
    record.fromPack = 0;
    record.reloadMode = kReloadMode;
    return handle;
  }
  return 0;
}

// The picture file into the record's surface; false when it cannot be read.
bool LoadBitmap(SurfaceRecord& record, const std::string& name) {
  BmpImage image;
  // The name is read relative to GetAppPath(0).
  if (!zoDraw::ReadBmpFile(zoSystem::GetAppPath(0) + name, image)) return false;
  record.surface = std::make_unique<Surface>();
  // The decoded pixels move into the surface without a copy.
  record.surface->Adopt(std::move(image.pixels), image.width, image.height);
  record.width = static_cast<uint16_t>(image.width);
  record.height = static_cast<uint16_t>(image.height);
  return true;
}

// The key for a picture just loaded: its top-left pixel after SetLoadCornerKey, else the load colour key.
void TakeLoadKey(SurfaceRecord& record) {
  // kCornerKey makes ColorMatch take the picture's pixel 0 at this moment.
  record.colorKey = gLoadCornerKey ? kCornerKey : gLoadColorKey;
  zoDraw::SetColorKey(record.surface.get(), record.colorKey);
}

}  // namespace

namespace zoDraw {

int LoadObject(const std::string& name, int) {
  constexpr const char* kLabel = "zoDraw::LoadObject";
  // A name that is too long is refused before any record is taken.
  if (name.size() > kMaxObjectName) return zoSystem::ShowLoadError(kLabel, kNameTooLong, name);
  const int handle = TakeRecord(name);
  // Handle 0 signals a full table. It can never be a loaded picture, because loading starts at
  // kInternalObjects.
  if (handle == 0) return zoSystem::ShowError(kLabel, kTooManyObjects);
  SurfaceRecord& record = gObjects[handle];
  if (!LoadBitmap(record, name)) {
    return zoSystem::ShowLoadError(kLabel, kCannotReadBmp, zoSystem::GetAppPath(0) + name);
  }
  TakeLoadKey(record);
  return handle;
}

int SwapObject(const std::string& name, int handle, int) {
  constexpr const char* kLabel = "zoDraw::SwapObject";
  if (name.size() > kMaxObjectName) return zoSystem::ShowLoadError(kLabel, kNameTooLong, name);
  // Only the range of the handle is checked. The old surface is freed before the new file is read.
  if (handle < 0 || handle >= kObjectCount) return 0;
  SurfaceRecord& record = gObjects[handle];
  record.surface.reset();
  record.name = name;
  record.fromPack = 0;
  record.reloadMode = kReloadMode;
  if (!LoadBitmap(record, name)) {
    return zoSystem::ShowLoadError(kLabel, kCannotReadBmp, zoSystem::GetAppPath(0) + name);
  }
  TakeLoadKey(record);
  return 1;
}

int CreateObject(int width, int height, int) {
  constexpr const char* kLabel = "zoDraw::CreateObject";
  const int handle = TakeRecord(kCreatedName);
  if (handle == 0) return zoSystem::ShowError(kLabel, kTooManyObjects);
  // The picture must have positive sides within kMaxPictureSide and an area within
  // kMaxPicturePixels. The area is computed in 64 bits so it cannot overflow.
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      int64_t{width} * height > kMaxPicturePixels) {
    return zoSystem::ShowError(kLabel, "スプライトを作成できません");
  }
  SurfaceRecord& record = gObjects[handle];
  record.surface = std::make_unique<Surface>();
  record.surface->Allocate(width, height);
  record.width = static_cast<uint16_t>(width);
  record.height = static_cast<uint16_t>(height);
  // The new surface takes the same key rules as a loaded picture.
  TakeLoadKey(record);
  return handle;
}

void ReleaseObject(int handle) {
  if (!ObjectSurface(handle)) return;
  // Clearing the name makes the record free for TakeRecord again.
  gObjects[handle] = SurfaceRecord{};
}

void SetLoadColorKey(uint32_t colorref) {
  gLoadColorKey = colorref;
  // Turns off corner keying, which SetLoadCornerKey leaves on until this call.
  gLoadCornerKey = 0;
}

void SetLoadCornerKey() { gLoadCornerKey = 1; }

void SetObjectColorKey(int handle, uint32_t colorref) {
  if (handle < 0 || handle >= kObjectCount) return;
  gObjects[handle].colorKey = colorref;
  SetColorKey(gObjects[handle].surface.get(), colorref);
}

void SetObjectCornerKey(int handle) { SetObjectColorKey(handle, kCornerKey); }

void CopyColorKey(int dstHandle, int srcHandle) {
  Surface* dst = ObjectSurface(dstHandle);
  const Surface* src = ObjectSurface(srcHandle);
  // Copies only the surface's pixel key, not the record's colorKey.
  if (dst && src) dst->colorKey = src->colorKey;
}

uint32_t ColorMatch(const Surface* surface, uint32_t colorref) {
  // With no pixels, the result is 0xFFFFFFFF, which SetColorKey truncates to 0xFFFF.
  if (!surface || surface->pixels.empty()) return 0xFFFFFFFF;
  // Read once, so the key does not follow later changes to that pixel.
  if (colorref == kCornerKey) return surface->pixels[0];
  return ColorToPixel(colorref);
}

void SetColorKey(Surface* surface, uint32_t colorref) {
  if (!surface) return;
  surface->colorKey = static_cast<uint16_t>(ColorMatch(surface, colorref));
}

}  // namespace zoDraw
