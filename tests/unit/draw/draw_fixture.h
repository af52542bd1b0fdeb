// The drawing tests run on the headless display, set up as the game sets it up, with the play field as the clip
// rectangle.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/random.h"
#include "engine/system.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/system_info.h"

constexpr int kFieldLeft = 180;
constexpr int kFieldRight = 620;

// A picture of w x h pixels, pixel(x, y) each.
inline int MakePicture(int w, int h, const std::function<uint16_t(int, int)>& pixel) {
  const int handle = zoDraw::CreateObject(w, h, 1);
  const zoDraw::PixelView view = zoDraw::ObjectView(handle);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) view.Row(y)[x] = pixel(x, y);
  }
  return handle;
}
inline int MakeFilled(int w, int h, uint16_t pixel) {
  return MakePicture(w, h, [pixel](int, int) { return pixel; });
}

inline uint16_t& Back(int x, int y) { return zoDraw::BackBufferView().Row(y)[x]; }

// Error boxes shown so far with this text ("label : message").
inline int Boxes(const std::string& text) {
  int n = 0;
  for (const auto& box : plat::headless::Boxes()) n += box.text == text ? 1 : 0;
  return n;
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Init(plat::Backend::Headless);
    SeedRand(1);
    ASSERT_EQ(zoDraw::Screen(800, 600, 2), 1);
    zoDraw::SetClip(kFieldLeft, 0, kFieldRight, 600);
    zoDraw::SetLoadColorKey(0);
    plat::headless::ClearBoxes();
  }
  void TearDown() override {
    zoDraw::Release();
    if (!folder_.empty()) std::filesystem::remove_all(plat::ProgramDir() + folder_);
  }

  // A file under a folder of this test's own in the program folder; returns the name to load it by.
  std::string WriteDataFile(const std::string& file, const std::vector<uint8_t>& bytes) {
    if (folder_.empty()) folder_ = std::string("t").append(std::to_string(getpid())).append("/");
    std::filesystem::create_directories(plat::ProgramDir() + folder_);
    std::ofstream(plat::ProgramDir() + folder_ + file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return folder_ + file;
  }

 private:
  std::string folder_;
};
