/*
 * Checks the object table that pictures are loaded into: the screen-sized internal objects, loads
 * into the lowest free record, the name-length and record-count limits, failed loads, swapping and
 * colour keys. Failures return handle 0 and raise one of the messages below, which the headless
 * platform records as boxes. Each message constant is compared whole against what that box shows.
 */
#include "bmp_writer.h"
#include "draw_fixture.h"

namespace {

constexpr const char* kTooLong = "zoDraw::LoadObject : ファイル名またはリソース名が長すぎます";
constexpr const char* kTooMany = "zoDraw::LoadObject : オブジェクト数が多過ぎます";
constexpr const char* kCannotRead = "zoDraw::LoadObject : BMPファイルを読み込めません";

// A 3x2 24-bit picture whose top-left pixel is corner and all others 0xFF0000; with the default
// arguments these read back on the 565 display as 0x07E0 and 0xF800.
std::vector<uint8_t> SmallBmp(uint32_t corner = 0x00FF00) {
  return EncodeBmp(BmpLayout(3, 2, 24), [corner](int x, int y) { return x == 0 && y == 0 ? corner : 0xFF0000u; });
}

using ObjectTable = DrawTest;

TEST_F(ObjectTable, InternalObjectsAreScreenSizedAndTheRestFree) {
  for (int handle = 0; handle < kInternalObjects; ++handle) {
    const zoDraw::PixelView view = zoDraw::ObjectView(handle);
    EXPECT_EQ(view.width, 800);
    EXPECT_EQ(view.height, 600);
  }
  EXPECT_EQ(gObjects[1].name, "内部用２");
  for (int handle = kInternalObjects; handle < kObjectCount; ++handle) {
    ASSERT_TRUE(gObjects[handle].name.empty());
    ASSERT_EQ(zoDraw::ObjectView(handle).pixels, nullptr);
  }
  EXPECT_EQ(zoDraw::ObjectView(-1).pixels, nullptr);
  EXPECT_EQ(zoDraw::ObjectView(kObjectCount).pixels, nullptr);
  EXPECT_EQ(zoSystem::GetColorDepth(), 16);
}

TEST_F(ObjectTable, LoadsFromTheProgramFolderWithTheLoadKey) {
  const std::string name = WriteDataFile("a.bmp", SmallBmp());
  const int handle = zoDraw::LoadObject(name, 1);
  // The first load lands in the record right after the internal objects.
  ASSERT_EQ(handle, 4);
  EXPECT_EQ(gObjects[handle].name, name);
  EXPECT_EQ(gObjects[handle].width, 3);
  EXPECT_EQ(gObjects[handle].height, 2);
  // With the default load key the record's key is 0 and the surface's key is black.
  EXPECT_EQ(gObjects[handle].colorKey, 0u);
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(0)[0], 0x07E0);
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(1)[2], 0xF800);
  EXPECT_EQ(zoDraw::ObjectSurface(handle)->colorKey, 0);

  // From now on the key comes from each picture's top-left pixel: the record stores kCornerKey and
  // the surface gets that pixel's value, 0x07E0 here.
  zoDraw::SetLoadCornerKey();
  const int cornerKeyed = zoDraw::LoadObject(name, 1);
  EXPECT_EQ(gObjects[cornerKeyed].colorKey, kCornerKey);
  EXPECT_EQ(zoDraw::ObjectSurface(cornerKeyed)->colorKey, 0x07E0);
  zoDraw::BltKeyed(200, 10, cornerKeyed, 0, 0, 3, 2);
  EXPECT_EQ(Back(200, 10), 0);  // the corner colour is left out
  EXPECT_EQ(Back(201, 10), 0xF800);
  EXPECT_TRUE(plat::headless::Boxes().empty());
}

TEST_F(ObjectTable, NameLengthLimit) {
  // Subtracting the 5 characters of "a.bmp" leaves the folder prefix, so the x's can be sized to
  // make whole names of exactly 30 and 31 characters, counting the 4 of ".bmp".
  const size_t folder = WriteDataFile("a.bmp", SmallBmp()).size() - 5;  // "tNNNN/"
  const std::string thirty = WriteDataFile(std::string(30 - folder - 4, 'x') + ".bmp", SmallBmp());
  const std::string thirtyOne = WriteDataFile(std::string(31 - folder - 4, 'x') + ".bmp", SmallBmp());
  ASSERT_EQ(thirty.size(), 30u);
  EXPECT_EQ(zoDraw::LoadObject(thirty, 1), 4);
  // A 31-character name is refused with kTooLong.
  EXPECT_EQ(zoDraw::LoadObject(thirtyOne, 1), 0);
  EXPECT_EQ(Boxes(kTooLong), 1);
  EXPECT_TRUE(gObjects[5].name.empty());  // no record taken
}

TEST_F(ObjectTable, FourHundredNinetySixPicturesFitAndAFailedLoadKeepsItsRecord) {
  const std::string name = WriteDataFile("a.bmp", SmallBmp());
  // A missing file fails with kCannotRead but, unlike a too-long name, keeps its record.
  EXPECT_EQ(zoDraw::LoadObject("missing.bmp", 1), 0);
  EXPECT_EQ(Boxes(kCannotRead), 1);
  EXPECT_EQ(gObjects[4].name, "missing.bmp");  // taken, so later handles do not move
  EXPECT_EQ(zoDraw::LoadObject(name, 1), 5);
  // Handles 6 up to kObjectCount - 1 are handed out in order, filling the table.
  for (int handle = 6; handle < kObjectCount; ++handle) ASSERT_EQ(zoDraw::LoadObject(name, 1), handle);
  EXPECT_EQ(zoDraw::LoadObject(name, 1), 0);  // the 497th load
  EXPECT_EQ(Boxes(kTooMany), 1);

  zoDraw::ReleaseObject(10);
  zoDraw::ReleaseObject(20);
  // With 10 and 20 both free, the lower one is reused.
  EXPECT_EQ(zoDraw::LoadObject(name, 1), 10);  // the lowest free record
  zoDraw::ReleaseObject(4);                    // no surface: left as it is
  EXPECT_EQ(gObjects[4].name, "missing.bmp");
}

TEST_F(ObjectTable, UnreadableAndOversizedPicturesAreRefused) {
  // A 70000-pixel-wide 1-bit picture, an RLE-compressed (compression 1) 8-bit picture and a file
  // that is no BMP at all are each refused.
  const BmpLayout wide = BmpLayout(70000, 1, 1).Palette({0, 0xFFFFFF});
  const std::string names[] = {
      WriteDataFile("wide.bmp", EncodeBmp(wide, [](int, int) { return 1u; })),
      WriteDataFile("rle.bmp", EncodeBmp(BmpLayout(2, 2, 8).Compression(1).Palette({0}), [](int, int) { return 0u; })),
      WriteDataFile("text.bmp", {'h', 'e', 'l', 'l', 'o'}),
  };
  for (const std::string& name : names) EXPECT_EQ(zoDraw::LoadObject(name, 1), 0) << name;
  EXPECT_EQ(Boxes(kCannotRead), 3);
  // Creating a blank object of the same width is refused too, with CreateObject's own message.
  EXPECT_EQ(zoDraw::CreateObject(70000, 1, 1), 0);
  EXPECT_EQ(Boxes("zoDraw::CreateObject : スプライトを作成できません"), 1);
}

TEST_F(ObjectTable, SwapObjectReplacesThePictureInPlace) {
  const std::string green = WriteDataFile("g.bmp", SmallBmp());
  const std::string blue = WriteDataFile("b.bmp", EncodeBmp(BmpLayout(5, 1, 24), [](int, int) { return 0x0000FFu; }));
  const int handle = zoDraw::LoadObject(green, 1);
  // SwapObject returns 1, not the handle, and takes over the new picture's name and size; 0x0000FF
  // is blue here and becomes 0x001F.
  EXPECT_EQ(zoDraw::SwapObject(blue, handle, 1), 1);
  EXPECT_EQ(gObjects[handle].name, blue);
  EXPECT_EQ(gObjects[handle].width, 5);
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(0)[4], 0x001F);
  EXPECT_EQ(zoDraw::SwapObject(blue, kObjectCount, 1), 0);
}

TEST_F(ObjectTable, ColourKeysOfObjects) {
  const int a = MakeFilled(2, 2, 0x1234);
  const int b = MakeFilled(2, 2, 0x0000);
  // Key colours are given as 0x00BBGGRR, so 0x0000FF is red and becomes 0xF800.
  zoDraw::SetObjectColorKey(a, 0x0000FF);
  EXPECT_EQ(zoDraw::ObjectSurface(a)->colorKey, 0xF800);
  zoDraw::SetObjectCornerKey(b);
  // The corner key is read from the pixel at the time of the call, so changing a's corner first
  // makes its key 0x4321.
  zoDraw::ObjectView(a).Row(0)[0] = 0x4321;
  zoDraw::SetObjectCornerKey(a);
  EXPECT_EQ(gObjects[a].colorKey, kCornerKey);
  EXPECT_EQ(zoDraw::ObjectSurface(a)->colorKey, 0x4321);
  // The second object's surface key is copied onto the first.
  zoDraw::CopyColorKey(b, a);
  EXPECT_EQ(zoDraw::ObjectSurface(b)->colorKey, 0x4321);
  EXPECT_EQ(zoDraw::ColorMatch(nullptr, 0), 0xFFFFFFFFu);
}

TEST_F(ObjectTable, DisplayModeOtherThan800By600By16IsRefused) {
  EXPECT_EQ(zoDraw::Screen(640, 480, 2), 0);
  EXPECT_EQ(Boxes("zoDraw::Screen : 解像度が変更できません"), 1);
  // The depths are tried in turn and the third, 16, is accepted.
  zoDraw::SetBitDepth(32, 24, 16);  // the second fallback fits
  EXPECT_EQ(zoDraw::Screen(800, 600, 2), 1);
  EXPECT_EQ(gBitsPerPixel, 16);
  // Puts the default depth list back for later tests.
  zoDraw::SetBitDepth(16, 0, 0);
}

}  // namespace
