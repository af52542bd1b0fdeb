// The pictures the game loads at start-up: every file opens, has the size its drawing code
// assumes, keeps its visible pixels visible in 16 bits, and the backdrop strips tile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data_files.h"

using namespace assets_test;

namespace {

struct Load {
  const char* name;
  int width;
  int height;
};

// The start-up load order; 0 x 0 marks a file that is loaded but never drawn (any size will do).
constexpr Load kLoads[] = {
    {"ZBAK1B", 600, 60},    {"ZBAK2B", 640, 80},     {"ZBAK3B", 800, 80},     {"ZBAK4B", 800, 80},
    {"ZBAK5B", 0, 0},       {"ZBAK6B", 320, 40},     {"BBAK1B", 640, 160},    {"GFBAK1", 480, 120},
    {"MYME1", 420, 70},     {"OPMY1", 0, 0},         {"FBOM1", 80, 80},       {"MYMY", 224, 80},
    {"MYEND", 0, 0},        {"MYENDF", 0, 0},        {"MYGOODN", 300, 100},   {"SUJI09", 200, 25},
    {"HAHEN", 0, 0},        {"SFLH1", 60, 60},       {"SFLH2", 60, 60},       {"SFLH3", 60, 60},
    {"SFLH4", 0, 0},        {"SFLH5", 0, 0},         {"SFLH11", 60, 60},      {"SFLH22", 60, 60},
    {"SFLH33", 60, 60},     {"FLHST", 70, 36},       {"FLHST2", 70, 36},      {"FLHST3", 70, 36},
    {"FLW1_3", 120, 60},    {"FLW2_1", 60, 60},      {"FLW3_2", 60, 60},      {"VEX1", 30, 30},
    {"VEX2", 20, 20},       {"VEX3", 20, 20},        {"VEX4", 30, 30},        {"VEX5", 40, 40},
    {"VEX6", 50, 50},       {"VEX7", 20, 20},        {"VEX8", 0, 0},          {"VEX10", 20, 20},
    {"SPOWER1", 60, 60},    {"FBAK1", 0, 0},         {"SZAK1", 60, 60},       {"SZAK3", 80, 100},
    {"SZAK4", 100, 120},    {"SZAK2", 0, 0},         {"SZAK5", 0, 0},         {"SZAK6", 79, 79},
    {"SZAK7", 0, 0},        {"SZAK8", 0, 0},         {"SZAK9", 80, 80},       {"SZAK10", 70, 80},
    {"SZAK12", 80, 100},    {"SZAK13", 80, 60},      {"SZAK14", 0, 0},        {"SZAK15", 0, 0},
    {"SZAK16", 0, 0},       {"SZAK21", 90, 90},      {"SZAK22", 90, 90},      {"SZAK23", 0, 0},
    {"SZAK24", 0, 0},       {"SZAK30", 500, 100},    {"SZAK31", 500, 100},    {"SZAK32", 500, 100},
    {"SZAK33", 500, 100},   {"SZAK40", 119, 119},    {"SZAK41", 119, 119},    {"SZAK50", 200, 160},
    {"SZAK51", 240, 220},   {"SZAK52", 200, 160},    {"SZAK53", 200, 160},    {"SZAK54", 200, 160},
    {"SZAK55", 0, 0},       {"SZAK60", 300, 300},    {"VAL11", 16, 16},       {"VAL12", 16, 16},
    {"VAL13", 16, 16},      {"VAL1", 256, 16},       {"VAL2", 256, 16},       {"VAL3", 256, 16},
    {"RPANEL3R", 0, 0},     {"RPANEL2R", 0, 0},      {"FLZ01_l", 20, 60},     {"ROCK1", 60, 60},
    {"BOSS11", 440, 360},   {"BOSS31", 460, 380},    {"BOSS41", 440, 380},    {"BOSS51", 380, 460},
    {"BOSS61", 460, 400},   {"BOSS71", 500, 400},    {"BOS111", 480, 480},    {"BOS511", 480, 480},
    {"VAL16241", 384, 16},  {"VAL20241", 480, 20},   {"VALL20", 20, 20},      {"VAL201", 200, 20},
    {"VAL401", 200, 40},    {"VAL402", 200, 40},     {"VAL402", 200, 40},     {"VAL404", 280, 40},
    {"VAL405", 280, 40},    {"VAL40L", 39, 39},      {"ZAL20", 0, 0},         {"VAL15L", 15, 30},
    {"VAL151L", 60, 30},    {"VAL30L", 0, 0},        {"VAL20", 0, 0},         {"VALARM11", 150, 180},
    {"VALARM12", 150, 180}, {"VALARM31", 80, 120},   {"VALARM32", 80, 120},   {"VALARM33", 120, 120},
    {"VALARM34", 120, 120}, {"VALARM51", 360, 400},  {"VALARM70", 120, 120},  {"VALARM7", 0, 0},
    {"VALARM71", 120, 120}, {"VALARM72", 120, 120},  {"VALARM73", 60, 120},   {"VALARM74", 60, 60},
    {"VALARM75", 60, 60},   {"VAL20w", 19, 19},      {"VAL21w", 19, 19},      {"VAL30w", 0, 0},
    {"VALL301", 30, 30},    {"VALL3011", 30, 30},    {"VALL3013", 30, 30},    {"VALL3014", 30, 30},
    {"VALL3015", 30, 30},   {"VALL3016", 30, 30},    {"VAL3015A", 0, 0},      {"VAL3016A", 0, 0},
    {"VALL3017", 30, 30},   {"VALL3018", 30, 30},    {"VAL3017A", 30, 30},    {"VAL3018A", 30, 30},
    {"VALL302", 30, 30},    {"VALL3019", 0, 0},      {"VALL3020", 0, 0},      {"MESO1", 0, 0},
    {"ZFIRE1", 400, 70},    {"BBACK1S", 440, 480},   {"BBACK2S", 440, 480},   {"BBACK3S", 440, 480},
    {"BBACK6S", 640, 480},  {"TITLEC", 440, 480},    {"ZTCG1", 360, 480},     {"LEVEL0", 440, 480},
    {"LEVEL1", 440, 480},   {"CONTINU1", 200, 100},
};
static_assert(std::size(kLoads) == 150, "the game makes 150 picture loads");

// Pictures drawn turned about their centre: whatever lies outside the inscribed circle is cut.
constexpr const char* kRotated[] = {"SZAK6",    "SZAK40",   "SZAK41",   "VALL301",  "VALL302",  "VALL3011",
                                    "VALL3013", "VALL3014", "VALL3015", "VALL3016", "VALL3017", "VALL3018",
                                    "VAL3017A", "VAL3018A", "VAL40L",   "VAL20w",   "VAL21w"};

constexpr const char* kBackdrops[] = {"BBACK1S", "BBACK2S", "BBACK3S", "BBACK6S"};

Bitmap Open(const std::string& name) {
  std::string why;
  const auto bmp = ReadBmp24(ReadBytes(ProgramDir() + "/IMAGE/" + name + ".BMP"), why);
  if (!bmp) ADD_FAILURE() << name << ": " << why;
  return bmp.value_or(Bitmap{});
}

bool Visible(const uint8_t* p) { return (p[0] | p[1] | p[2]) != 0; }
// RGB565 of an 8-bit colour, as the display conversion truncates it.
int To565(const uint8_t* p) { return ((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3); }

double RowDifference(const Bitmap& b, int y0, int y1) {
  double sum = 0;
  for (int x = 0; x < b.width; ++x) {
    for (int c = 0; c < 3; ++c) sum += std::abs(b.Pixel(x, y0)[c] - b.Pixel(x, y1)[c]);
  }
  return sum / (b.width * 3.0);
}

}  // namespace

TEST(Pictures, EveryLoadOpensAtItsSize) {
  for (const Load& l : kLoads) {
    SCOPED_TRACE(l.name);
    const Bitmap b = Open(l.name);
    if (l.width == 0) {
      EXPECT_GT(b.width, 0);
      continue;
    }
    EXPECT_EQ(b.width, l.width);
    EXPECT_EQ(b.height, l.height);
  }
}

TEST(Pictures, VisiblePixelsStayAboveTheKeyIn16Bits) {
  for (const Load& l : kLoads) {
    const Bitmap b = Open(l.name);
    int faded = 0, visible = 0;
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        const uint8_t* p = b.Pixel(x, y);
        if (!Visible(p)) continue;
        ++visible;
        if (To565(p) == 0) ++faded;
      }
    }
    EXPECT_EQ(faded, 0) << l.name << " has pixels that turn into the transparent key";
    if (l.width != 0) {
      EXPECT_GT(visible, b.width * b.height / 50) << l.name << " is nearly empty";
    }
  }
}

TEST(Pictures, RotatedSpritesStayInsideTheirCircle) {
  for (const char* name : kRotated) {
    const Bitmap b = Open(name);
    const double r = b.width / 2.0;
    int outside = 0;
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        const double dx = x + 0.5 - r, dy = y + 0.5 - r;
        if (Visible(b.Pixel(x, y)) && std::sqrt(dx * dx + dy * dy) > r + 0.5) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << name;
  }
}

TEST(Pictures, BackdropStripsTileWithoutASeam) {
  for (const char* name : kBackdrops) {
    const Bitmap b = Open(name);
    ASSERT_EQ(b.height, 480) << name;
    double inside = 0;
    for (int y = 0; y + 1 < b.height; ++y) inside += RowDifference(b, y, y + 1);
    inside /= b.height - 1;
    // The bottom row runs on into the top row as smoothly as any two rows inside the strip.
    EXPECT_LE(RowDifference(b, b.height - 1, 0), 3.0 * inside + 2.0) << name;
  }
}
