// A scripted run of frames through every blit the stages use, a snapshot and a line-shift transition. Its
// frame hashes are pinned, so they must come out the same on every run and in every build (the sanitizer
// build is unoptimised, the normal one optimised).
#include "draw_fixture.h"

namespace {

std::vector<uint64_t> RunSequence() {
  plat::Init(plat::Backend::Headless);
  SeedRand(42);
  zoDraw::Screen(800, 600, 2);
  zoDraw::SetClip(kFieldLeft, 0, kFieldRight, 600);
  const int sprite = MakePicture(40, 40, [](int x, int y) {
    return static_cast<uint16_t>((x - 20) * (x - 20) + (y - 20) * (y - 20) < 360 ? 0x07E0 + x * 0x801 + y : 0);
  });
  const int glow = MakePicture(80, 80, [](int x, int y) {
    const int d = std::abs(x - 40) + std::abs(y - 40);
    return static_cast<uint16_t>(d < 40 ? ((40 - d) / 3) * 0x0841 : 0);
  });
  const int bullet = MakePicture(
      30, 30, [](int x, int y) { return static_cast<uint16_t>(y < 2 * x && y < 60 - 2 * x ? 0xFFE0 - y * 32 : 0); });
  std::vector<uint64_t> hashes;
  for (int frame = 0; frame < 60; ++frame) {
    zoDraw::Clear();
    for (int i = 0; i < 12; ++i) {
      const int x = 160 + (i * 37 + frame * 5) % 480, y = (i * 53 + frame * 7) % 640 - 20;
      zoDraw::BltKeyed(x, y, sprite, 0, 0, 40, 40);
      zoDraw::BltAdditive(x - 20, y + 10, glow, 0, 0, 80, 80);
      zoDraw::BltTranslucent(x + 15, y - 15, sprite, 0, 0, 40, 40);
      zoDraw::BltRotated(x, y + 40, x + 30, y + 70, frame * 13 + i * 29 - 24, bullet, 0, 0, 30, 30);
    }
    zoDraw::BltKeyed(-500, 2550, sprite, 0, 0, 40, 40);
    if (frame == 20) {  // a scene change: the old frame breaks up in shifting lines over the new ones
      zoDraw::Snapshot(kSnapshotObject, 0, 0, 800, 600);
      gWipeKind = 3;
      gWipeSteps = 26;
      gWipeCounter = 26;
      gWipeStep = -1;
    }
    zoDraw::Present();
    hashes.push_back(plat::headless::LastFrameHash());
  }
  zoDraw::Release();
  return hashes;
}

uint64_t Combined(const std::vector<uint64_t>& hashes) {
  uint64_t h = 0;
  for (uint64_t x : hashes) h = (h ^ x) * 0x100000001B3ULL;
  return h;
}

TEST(FrameSequence, SameHashesOnEveryRunAndBuild) {
  const std::vector<uint64_t> first = RunSequence();
  const std::vector<uint64_t> second = RunSequence();
  EXPECT_EQ(first, second);
  EXPECT_EQ(Combined(first), 0x3c5aeea96f400dd8ull) << std::hex << Combined(first) << " last frame " << first.back();
}

}  // namespace
