/*
 * Checks the picture pack: a file of entries, each holding a little-endian 16-bit width and
 * height, a 0-terminated name and width*height 16-bit pixels. The writer (AppendToPack, Convert)
 * stores 555 pixels under the upper-cased file name alone. The readers (LoadPack, SwapPack,
 * FindPictureEntry) look names up case-blind, take the first match and unpack to the 565 display.
 * The tests also check that malformed entries take no object record and that Restore reloads lost
 * surfaces from where they came. Helpers write raw entries and BMPs into the test's own folder.
 */
#include "engine/draw/picture_pack.h"
#include "bmp_writer.h"
#include "draw_fixture.h"

namespace {

constexpr const char* kNoPack = "zoDraw::LoadPack : パックファイル名が指定されていません";
constexpr const char* kNotInPack = "zoDraw::LoadPack : BMPファイルを読み込めません";

// Packs 8-bit levels as 0x00BBGGRR, red in the low byte, the order the key and pack functions
// take.
uint32_t Colour(int r, int g, int b) { return static_cast<uint32_t>(r | (g << 8) | (b << 16)); }

// One raw pack entry: the header, the name (its 0 byte left off when terminated is false) and pixelCount
// pixels of value pixel.
std::vector<uint8_t> Entry(uint16_t w, uint16_t h, const std::string& name, size_t pixelCount, uint16_t pixel = 0x7FFF,
                           bool terminated = true) {
  std::vector<uint8_t> out;
  // Width then height, each low byte first.
  for (const uint16_t v : {w, h}) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  }
  for (const char c : name) out.push_back(static_cast<uint8_t>(c));
  if (terminated) out.push_back(0);
  for (size_t i = 0; i < pixelCount; ++i) {
    out.push_back(static_cast<uint8_t>(pixel));
    out.push_back(static_cast<uint8_t>(pixel >> 8));
  }
  return out;
}

// Concatenates byte blocks, for packs of several entries.
std::vector<uint8_t> Joined(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A 2x1 BMP of two colours.
std::vector<uint8_t> TwoPixels(uint32_t left, uint32_t right) {
  return EncodeBmp(BmpLayout(2, 1, 24), [&](int x, int) {
    const uint32_t c = x == 0 ? left : right;  // 0x00BBGGRR to the file's 0x00RRGGBB
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  });
}

// Counts empty records after the internal objects; a test expects all of them free when nothing
// was taken or leaked.
int FreeRecords() {
  int n = 0;
  for (int handle = kInternalObjects; handle < kObjectCount; ++handle) n += gObjects[handle].name.empty() ? 1 : 0;
  return n;
}

class PicturePack : public DrawTest {
 protected:
  // The test's folder in the program folder ("tNNNN/").
  std::string Folder() {
    // Writes an empty file named "probe" and drops those 5 characters, leaving the folder prefix.
    const std::string probe = WriteDataFile("probe", {});
    return probe.substr(0, probe.size() - 5);
  }
  // A file of the test's folder, in sub-folders too; returns the name to load it by.
  std::string Write(const std::string& file, const std::vector<uint8_t>& bytes) {
    const std::string name = Folder() + file;
    const std::filesystem::path path = plat::ProgramDir() + name;
    // Sub-folders such as "a/" are made first so that the file can be opened.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed before the name is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return name;
  }
};

// Each level keeps its top 5 bits, red at bit 10, green at 5, blue at 0. For Colour(16, 7, 200),
// 16>>3 = 2, 7>>3 = 0 and 200>>3 = 25 give 0x0800 | 0x19 = 0x0819. A non-black colour that would
// come out 0, such as (7, 7, 7) or (0, 0, 7), is stored as 0x0001 instead.
TEST_F(PicturePack, WriterPixelRule) {
  const struct {
    uint32_t colour;
    uint16_t stored;
  } cases[] = {
      {Colour(0, 0, 0), 0x0000},   {Colour(7, 7, 7), 0x0001},       {Colour(8, 8, 8), 0x0421},
      {Colour(0, 0, 7), 0x0001},   {Colour(255, 255, 255), 0x7FFF}, {Colour(255, 0, 0), 0x7C00},
      {Colour(0, 255, 0), 0x03E0}, {Colour(0, 0, 255), 0x001F},     {Colour(16, 7, 200), 0x0819},
  };
  for (const auto& c : cases) EXPECT_EQ(zoDraw::PackPixel(c.colour), c.stored) << std::hex << c.colour;
  // On the 565 display each level goes to the top of its channel: green's lowest bit is 0.
  EXPECT_EQ(zoDraw::UnpackPixel(0x7FFF), 0xFFDF);
  EXPECT_EQ(zoDraw::UnpackPixel(0x0421), 0x0841);
  EXPECT_EQ(zoDraw::UnpackPixel(0x0001), 0x0001);
  EXPECT_EQ(zoDraw::UnpackPixel(0xFFFF), 0xFFDF);  // bit 15 is not a level
}

TEST_F(PicturePack, AppendedPicturesLoadByUpperCaseName) {
  const std::string folder = Folder();
  Write("zbak1b.bmp", TwoPixels(Colour(7, 7, 7), Colour(255, 255, 255)));
  Write("other.bmp", TwoPixels(Colour(8, 8, 8), 0));
  // The writer loads each BMP through the object table and releases it again, as the next check
  // shows.
  zoDraw::AppendToPack(folder + "P.PAK", folder + "zbak1b.bmp");
  zoDraw::AppendToPack(folder + "P.PAK", folder + "other.bmp");
  EXPECT_EQ(FreeRecords(), kObjectCount - kInternalObjects);  // the writer's loads are released

  zoDraw::SetPackFile(folder + "P.PAK");
  zoDraw::SetLoadCornerKey();
  // The name is looked up case-blind and the record keeps it in upper case.
  const int handle = zoDraw::LoadPack("zbak1b.bmp", 1);
  ASSERT_GE(handle, kInternalObjects);
  const SurfaceRecord& record = gObjects[handle];
  EXPECT_EQ(record.name, "ZBAK1B.BMP");
  EXPECT_EQ(record.fromPack, 1u);
  EXPECT_EQ(record.reloadMode, 2u);
  EXPECT_EQ(record.width, 2);
  EXPECT_EQ(record.height, 1);
  EXPECT_EQ(record.colorKey, kCornerKey);
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(0)[0], 0x0001);  // very dark stays off the key
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(0)[1], 0xFFDF);
  // The corner key is the top-left pixel as unpacked, 0x0001, not black.
  EXPECT_EQ(record.surface->colorKey, 0x0001);

  zoDraw::SetLoadColorKey(0);
  const int other = zoDraw::LoadPack("OTHER.BMP", 1);
  ASSERT_GT(other, handle);
  // (8, 8, 8) packs to 0x0421 and unpacks to 0x0841.
  EXPECT_EQ(zoDraw::ObjectView(other).Row(0)[0], 0x0841);
  EXPECT_EQ(zoDraw::ObjectView(other).Row(0)[1], 0x0000);
  EXPECT_TRUE(plat::headless::Boxes().empty());
}

TEST_F(PicturePack, FirstOfTwoSameNamesWinsAndFoldersNeverMatch) {
  const std::string folder = Folder();
  Write("a/X.BMP", TwoPixels(Colour(255, 0, 0), Colour(255, 0, 0)));
  Write("b/X.BMP", TwoPixels(Colour(0, 0, 255), Colour(0, 0, 255)));
  // Both files are stored as "X.BMP", without their folders.
  zoDraw::AppendToPack(folder + "P.PAK", folder + "a/X.BMP");
  zoDraw::AppendToPack(folder + "P.PAK", folder + "b/X.BMP");
  zoDraw::SetPackFile(folder + "P.PAK");
  const int handle = zoDraw::LoadPack("x.bmp", 1);
  ASSERT_NE(handle, 0);
  // The first entry, the red one, is the one found.
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(0)[0], 0xF800);
  // Names with folders never match, since entries hold the file name alone.
  EXPECT_EQ(zoDraw::LoadPack("b/X.BMP", 1), 0);
  EXPECT_EQ(Boxes(kNotInPack), 1);
}

TEST_F(PicturePack, NoPackGivenOrNoFile) {
  // An empty name, a missing file and a folder each give kNoPack, so it is counted three times.
  zoDraw::SetPackFile("");
  EXPECT_EQ(zoDraw::LoadPack("A.BMP", 1), 0);
  zoDraw::SetPackFile("no-such-pack.pak");
  EXPECT_EQ(zoDraw::LoadPack("A.BMP", 1), 0);
  zoDraw::SetPackFile(Folder());  // a folder is no pack either
  EXPECT_EQ(zoDraw::LoadPack("A.BMP", 1), 0);
  EXPECT_EQ(Boxes(kNoPack), 3);
  EXPECT_EQ(zoDraw::SwapPack("A.BMP", kInternalObjects, 1), 0);
  EXPECT_EQ(Boxes("zoDraw::SwapPack : パックファイル名が指定されていません"), 1);
  EXPECT_EQ(FreeRecords(), kObjectCount - kInternalObjects);
}

// Malformed packs: the wanted entry cannot be read, nothing is taken from the object table, and a well-formed
// entry before the damage stays readable.
TEST_F(PicturePack, MalformedEntriesAreRefusedCleanly) {
  // A readable blue entry placed before each damaged tail.
  const auto good = Entry(1, 1, "GOOD.BMP", 1, 0x001F);
  const struct {
    const char* what;
    std::vector<uint8_t> tail;
  } cases[] = {
      {"pixels cut short", Entry(4, 4, "A.BMP", 15)},
      {"no pixels at all", Entry(4, 4, "A.BMP", 0)},
      {"width 0", Entry(0, 7, "A.BMP", 0)},
      {"height 0", Entry(7, 0, "A.BMP", 0)},
      {"huge size, small file", Entry(65535, 65535, "A.BMP", 3)},
      {"name never ends", Entry(1, 1, "A.BMP", 0, 0, false)},
      {"header cut short", {1, 0, 1}},
      {"name of 128 bytes first", Joined({Entry(1, 1, std::string(128, 'A'), 1), Entry(1, 1, "A.BMP", 1)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string pack = Write("bad.pak", Joined({good, c.tail}));
    zoDraw::SetPackFile(pack);
    // Clearing the boxes makes each case's message count start at 0.
    plat::headless::ClearBoxes();
    EXPECT_EQ(zoDraw::LoadPack("a.bmp", 1), 0);
    EXPECT_EQ(Boxes(kNotInPack), 1);
    EXPECT_EQ(FreeRecords(), kObjectCount - kInternalObjects);
    const int handle = zoDraw::LoadPack("good.bmp", 1);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(zoDraw::ObjectView(handle).Row(0)[0], 0x001F);
    // Releasing keeps the table empty for the next case's FreeRecords check.
    zoDraw::ReleaseObject(handle);
  }
  // An empty entry is skipped like any other; a name of 127 bytes is still a name.
  const std::string name127(127, 'N');
  zoDraw::SetPackFile(
      Write("ok.pak", Joined({Entry(0, 3, "E.BMP", 0), Entry(1, 1, name127, 1), Entry(2, 1, "A.BMP", 2, 0x03E0)})));
  const int handle = zoDraw::LoadPack("a.bmp", 1);
  ASSERT_NE(handle, 0);
  // 0x03E0 is green at 31 in the pack and 31 << 6 = 0x07C0 on the display.
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(0)[1], 0x07C0);
}

TEST_F(PicturePack, SwapPackKeepsTheOldPictureUntilTheNewOneIsRead) {
  zoDraw::SetPackFile(Write("p.pak", Entry(2, 2, "NEW.BMP", 4, 0x7C00)));
  const int handle = MakeFilled(3, 3, 0x1234);
  const Surface* before = zoDraw::ObjectSurface(handle);
  // A failed swap leaves the old surface, its name "*" and its pixels in place.
  EXPECT_EQ(zoDraw::SwapPack("missing.bmp", handle, 1), 0);
  EXPECT_EQ(Boxes("zoDraw::SwapPack : BMPファイルを読み込めません"), 1);
  EXPECT_EQ(zoDraw::ObjectSurface(handle), before);
  EXPECT_EQ(gObjects[handle].name, "*");
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(2)[2], 0x1234);

  // SwapPack returns the handle on success, where SwapObject returns 1.
  EXPECT_EQ(zoDraw::SwapPack("new.bmp", handle, 1), handle);
  EXPECT_EQ(gObjects[handle].name, "NEW.BMP");
  EXPECT_EQ(gObjects[handle].fromPack, 1u);
  EXPECT_EQ(gObjects[handle].width, 2);
  EXPECT_EQ(zoDraw::ObjectView(handle).Row(1)[1], 0xF800);
  EXPECT_EQ(zoDraw::SwapPack("new.bmp", kObjectCount, 1), 0);
  EXPECT_EQ(zoDraw::SwapPack("new.bmp", -1, 1), 0);
}

// After a display reset every lost picture comes back from where it was loaded, with its own colour key.
TEST_F(PicturePack, RestoreReloadsLostPicturesFromPackAndFile) {
  zoDraw::SetPackFile(Write("p.pak", Entry(2, 1, "PACKED.BMP", 2, 0x001F)));
  zoDraw::SetLoadCornerKey();
  const int packed = zoDraw::LoadPack("packed.bmp", 1);
  // Blue, which the file picture's right pixel matches, so its surface key becomes 0x001F.
  zoDraw::SetLoadColorKey(Colour(0, 0, 255));
  const int filed = zoDraw::LoadObject(Write("f.bmp", TwoPixels(Colour(255, 0, 0), Colour(0, 0, 255))), 1);
  const int created = MakeFilled(2, 2, 0x4321);
  // Changed but not marked lost, so Restore must leave it alone.
  const int untouched = MakeFilled(2, 2, 0x5555);
  for (int handle : {packed, filed, created}) {
    zoDraw::ObjectView(handle).Row(0)[0] = 0xABCD;
    zoDraw::ObjectSurface(handle)->lost = true;
  }
  zoDraw::ObjectView(untouched).Row(0)[0] = 0xABCD;
  // Restore must use each record's own key, not the current load key.
  zoDraw::SetLoadColorKey(0);
  zoDraw::Restore();
  EXPECT_EQ(zoDraw::ObjectView(packed).Row(0)[0], 0x001F);
  EXPECT_EQ(gObjects[packed].colorKey, kCornerKey);
  EXPECT_EQ(zoDraw::ObjectSurface(packed)->colorKey, 0x001F);
  EXPECT_EQ(zoDraw::ObjectView(filed).Row(0)[0], 0xF800);
  EXPECT_EQ(zoDraw::ObjectSurface(filed)->colorKey, 0x001F);
  EXPECT_EQ(zoDraw::ObjectView(created).Row(0)[0], 0);  // made, not loaded: comes back empty
  EXPECT_EQ(zoDraw::ObjectView(untouched).Row(0)[0], 0xABCD);
  for (int handle : {packed, filed, created}) EXPECT_FALSE(zoDraw::ObjectSurface(handle)->lost);
  // Restore sets the load key for each picture it reloads and leaves the last one in place.
  EXPECT_EQ(gLoadColorKey, Colour(0, 0, 255));  // the key of the last picture reloaded
  EXPECT_TRUE(plat::headless::Boxes().empty());
}

TEST_F(PicturePack, ConvertNeedsFullColourAndAppendsInNameOrder) {
  const std::string folder = Folder();
  Write("pics/b.bmp", TwoPixels(Colour(0, 255, 0), 0));
  Write("pics/A.BMP", TwoPixels(Colour(255, 0, 0), 0));
  Write("pics/notes.txt", {1, 2, 3});
  // At 16 bits Convert refuses and writes nothing.
  EXPECT_EQ(zoDraw::Convert(folder + "P.PAK", folder + "pics", 1), 0);  // the display runs at 16 bits
  EXPECT_EQ(Boxes("zoDraw::Convert : 画面をフルカラーにして下さい"), 1);

  // With the screen released the headless desktop reports full colour.
  zoDraw::Release();  // the desktop has full colour
  ASSERT_EQ(zoDraw::Convert(folder + "P.PAK", folder + "pics", 1), 1);
  Write("pics/A.BMP", TwoPixels(Colour(0, 0, 255), 0));
  // The last argument 0 appends to the existing pack; 1 deletes it first.
  ASSERT_EQ(zoDraw::Convert(folder + "P.PAK", folder + "pics", 0), 1);  // appends: the first A stays first
  // The screen is set up again before the pack is read, since Convert needs it released.
  ASSERT_EQ(zoDraw::Screen(800, 600, 2), 1);
  std::FILE* pack = std::fopen((plat::ProgramDir() + folder + "P.PAK").c_str(), "rb");
  ASSERT_NE(pack, nullptr);
  PicturePackEntry entry;
  EXPECT_TRUE(zoDraw::FindPictureEntry(pack, "A.BMP", entry));
  // The first entry's pixels follow its 4 header bytes and "A.BMP" with its 0 byte, 6 more; only
  // .bmp files are added and A.BMP comes first by name.
  EXPECT_EQ(entry.pixelsOffset, 4u + 6u);  // the first entry of the pack
  EXPECT_TRUE(zoDraw::FindPictureEntry(pack, "B.BMP", entry));
  EXPECT_FALSE(zoDraw::FindPictureEntry(pack, "NOTES.TXT", entry));
  std::fclose(pack);
  zoDraw::SetPackFile(folder + "P.PAK");
  // The red A from the first run still comes before the appended blue one.
  EXPECT_EQ(zoDraw::ObjectView(zoDraw::LoadPack("a.bmp", 1)).Row(0)[0], 0xF800);

  // Restarting deletes the old pack first.
  zoDraw::Release();
  ASSERT_EQ(zoDraw::Convert(folder + "P.PAK", folder + "pics", 1), 1);
  ASSERT_EQ(zoDraw::Screen(800, 600, 2), 1);
  // After the restart only the blue A is in the pack.
  EXPECT_EQ(zoDraw::ObjectView(zoDraw::LoadPack("a.bmp", 1)).Row(0)[0], 0x001F);
}

TEST_F(PicturePack, AppendWritesNothingForAPictureThatCannotBeLoaded) {
  const std::string folder = Folder();
  // The picture cannot be loaded, so LoadObject's message is shown and no pack file is created.
  zoDraw::AppendToPack(folder + "P.PAK", folder + "missing.bmp");
  EXPECT_EQ(Boxes("zoDraw::LoadObject : BMPファイルを読み込めません"), 1);
  EXPECT_FALSE(std::filesystem::exists(plat::ProgramDir() + folder + "P.PAK"));
}

}  // namespace
