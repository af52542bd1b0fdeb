// The pictures the game loads at start-up: every file opens, has the size its drawing code
// assumes, keeps its visible pixels visible in 16 bits, the backdrop strips tile, every boss body covers
// where shots strike it and has a silhouette of its own, and the lettering stays between its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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
    {"ZBAK1B", 600, 60},
    {"ZBAK2B", 640, 80},
    {"ZBAK3B", 800, 80},
    {"ZBAK4B", 800, 80},
    {"ZBAK5B", 0, 0},
    {"ZBAK6B", 320, 40},
    {"BBAK1B", 640, 160},
    {"GFBAK1", 480, 120},
    {"MYME1", 420, 70},
    {"OPMY1", 0, 0},
    {"FBOM1", 80, 80},
    {"MYMY", 224, 80},
    {"MYEND", 0, 0},
    {"MYENDF", 0, 0},
    {"MYGOODN", 300, 100},
    {"SUJI09", 200, 25},
    {"HAHEN", 0, 0},
    {"SFLH1", 60, 60},
    {"SFLH2", 60, 60},
    {"SFLH3", 60, 60},
    {"SFLH4", 0, 0},
    {"SFLH5", 0, 0},
    {"SFLH11", 60, 60},
    {"SFLH22", 60, 60},
    {"SFLH33", 60, 60},
    {"FLHST", 70, 36},
    {"FLHST2", 70, 36},
    {"FLHST3", 70, 36},
    {"FLW1_3", 120, 60},
    {"FLW2_1", 60, 60},
    {"FLW3_2", 60, 60},
    {"VEX1", 30, 30},
    {"VEX2", 20, 20},
    {"VEX3", 20, 20},
    {"VEX4", 30, 30},
    {"VEX5", 40, 40},
    {"VEX6", 50, 50},
    {"VEX7", 20, 20},
    {"VEX8", 0, 0},
    {"VEX10", 20, 20},
    {"SPOWER1", 60, 60},
    {"FBAK1", 0, 0},
    {"SZAK1", 60, 60},
    {"SZAK3", 80, 100},
    {"SZAK4", 100, 120},
    {"SZAK2", 0, 0},
    {"SZAK5", 0, 0},
    {"SZAK6", 79, 79},
    {"SZAK7", 0, 0},
    {"SZAK8", 0, 0},
    {"SZAK9", 80, 80},
    {"SZAK10", 70, 80},
    {"SZAK12", 80, 100},
    {"SZAK13", 80, 60},
    {"SZAK14", 0, 0},
    {"SZAK15", 0, 0},
    {"SZAK16", 0, 0},
    {"SZAK21", 90, 90},
    {"SZAK22", 90, 90},
    {"SZAK23", 0, 0},
    {"SZAK24", 0, 0},
    {"SZAK30", 500, 100},
    {"SZAK31", 500, 100},
    {"SZAK32", 500, 100},
    {"SZAK33", 500, 100},
    {"SZAK40", 119, 119},
    {"SZAK41", 119, 119},
    {"SZAK50", 200, 160},
    {"SZAK51", 240, 220},
    {"SZAK52", 200, 160},
    {"SZAK53", 200, 160},
    {"SZAK54", 200, 160},
    {"SZAK55", 0, 0},
    {"SZAK60", 300, 300},
    {"VAL11", 16, 16},
    {"VAL12", 16, 16},
    {"VAL13", 16, 16},
    {"VAL1", 256, 16},
    {"VAL2", 256, 16},
    {"VAL3", 256, 16},
    {"RPANEL3R", 0, 0},
    {"RPANEL2R", 0, 0},
    {"FLZ01_l", 20, 60},
    {"ROCK1", 60, 60},
    {"BOSS11", 440, 360},
    {"BOSS31", 460, 380},
    {"BOSS41", 440, 380},
    {"BOSS51", 380, 460},
    {"BOSS61", 460, 400},
    {"BOSS71", 500, 400},
    {"BOS111", 480, 480},
    {"BOS511", 480, 480},
    {"VAL16241", 384, 16},
    {"VAL20241", 480, 20},
    {"VALL20", 20, 20},
    {"VAL201", 200, 20},
    {"VAL401", 200, 40},
    {"VAL402", 200, 40},
    {"VAL402", 200, 40},
    {"VAL404", 280, 40},
    {"VAL405", 280, 40},
    {"VAL40L", 39, 39},
    {"ZAL20", 0, 0},
    {"VAL15L", 15, 30},
    {"VAL151L", 60, 30},
    {"VAL30L", 0, 0},
    {"VAL20", 0, 0},
    {"VALARM11", 150, 180},
    {"VALARM12", 150, 180},
    {"VALARM31", 80, 120},
    {"VALARM32", 80, 120},
    {"VALARM33", 120, 120},
    {"VALARM34", 120, 120},
    {"VALARM51", 360, 400},
    {"VALARM70", 120, 120},
    {"VALARM7", 0, 0},
    {"VALARM71", 120, 120},
    {"VALARM72", 120, 120},
    {"VALARM73", 60, 120},
    {"VALARM74", 60, 60},
    {"VALARM75", 60, 60},
    {"VAL20w", 19, 19},
    {"VAL21w", 19, 19},
    {"VAL30w", 0, 0},
    {"VALL301", 30, 30},
    {"VALL3011", 30, 30},
    {"VALL3013", 30, 30},
    {"VALL3014", 30, 30},
    {"VALL3015", 30, 30},
    {"VALL3016", 30, 30},
    {"VAL3015A", 0, 0},
    {"VAL3016A", 0, 0},
    {"VALL3017", 30, 30},
    {"VALL3018", 30, 30},
    {"VAL3017A", 30, 30},
    {"VAL3018A", 30, 30},
    {"VALL302", 30, 30},
    {"VALL3019", 0, 0},
    {"VALL3020", 0, 0},
    {"MESO1", 0, 0},
    {"ZFIRE1", 400, 70},
    {"BBACK1S", 440, 480},
    {"BBACK2S", 440, 480},
    {"BBACK3S", 440, 480},
    {"BBACK6S", 640, 480},
    {"TITLEC", 440, 480},
    {"ZTCG1", 360, 480},
    {"LEVEL0", 440, 480},
    {"LEVEL1", 440, 480},
    {"CONTINU1", 200, 100},
    // After the catalogue: the pictures of scenes 4, 7 and 9.
    {"BOSS4B", 440, 380},
    {"SCENE4S", 440, 480},
    {"SIDEPNL", 100, 480},
    {"BOSS9B", 480, 400},
    {"SCENE7S", 640, 480},
};
static_assert(std::size(kLoads) == 150 + 5, "the catalogue's 150 picture loads, then five more");

// Pictures drawn turned about their centre: whatever lies outside the inscribed circle is cut.
constexpr const char* kRotated[] = {"SZAK6",    "SZAK40",   "SZAK41",   "VALL301",  "VALL302",  "VALL3011",
                                    "VALL3013", "VALL3014", "VALL3015", "VALL3016", "VALL3017", "VALL3018",
                                    "VAL3017A", "VAL3018A", "VAL40L",   "VAL20w",   "VAL21w"};

// Pictures whose heading the game's motion assumes: the bright head must sit on that side.
enum class Heading { Up, Down, Left, Right };
struct Pointing {
  const char* name;
  Heading heading;
};
constexpr Pointing kPointing[] = {
    {"VALL301", Heading::Up},     {"VALL302", Heading::Up},     {"VALL3011", Heading::Up},
    {"VAL40L", Heading::Up},      {"VAL15L", Heading::Down},    {"VALL3013", Heading::Left},
    {"VALL3015", Heading::Left},  {"VALL3017", Heading::Left},  {"VAL3017A", Heading::Left},
    {"VAL20w", Heading::Left},    {"VALL3014", Heading::Right}, {"VALL3016", Heading::Right},
    {"VALL3018", Heading::Right}, {"VAL3018A", Heading::Right}, {"VAL21w", Heading::Right},
};

// Cells the game draws out of multi-cell pictures: every one must show something.
struct Cells {
  const char* name;
  int x0, y0, width, height, count, stepX, stepY;
};
constexpr Cells kCells[] = {
    {"ZBAK1B", 0, 0, 60, 60, 10, 60, 0},   {"ZBAK2B", 0, 0, 80, 80, 8, 80, 0},    {"ZBAK3B", 0, 0, 80, 80, 10, 80, 0},
    {"ZBAK4B", 0, 0, 80, 80, 10, 80, 0},   {"ZBAK6B", 0, 0, 40, 40, 8, 40, 0},    {"BBAK1B", 0, 0, 160, 160, 4, 160, 0},
    {"GFBAK1", 0, 0, 60, 60, 8, 60, 0},    {"GFBAK1", 60, 60, 60, 60, 7, 60, 0},  {"MYME1", 0, 0, 60, 70, 7, 60, 0},
    {"SUJI09", 0, 0, 20, 25, 10, 20, 0},   {"MYMY", 8, 70, 7, 10, 10, 7, 0},      {"MYMY", 81, 70, 55, 10, 1, 0, 0},
    {"MYMY", 139, 70, 3, 10, 7, 3, 0},     {"MYMY", 170, 70, 24, 10, 1, 0, 0},    {"MYMY", 200, 70, 24, 10, 1, 0, 0},
    {"SZAK30", 0, 0, 100, 100, 5, 100, 0}, {"SZAK31", 0, 0, 100, 100, 5, 100, 0}, {"SZAK32", 0, 0, 100, 100, 5, 100, 0},
    {"SZAK33", 0, 0, 100, 100, 5, 100, 0}, {"VAL1", 0, 0, 16, 16, 16, 16, 0},     {"VAL2", 0, 0, 16, 16, 16, 16, 0},
    {"VAL3", 0, 0, 16, 16, 16, 16, 0},     {"VAL16241", 0, 0, 16, 16, 24, 16, 0}, {"VAL20241", 0, 0, 20, 20, 24, 20, 0},
    {"VAL201", 0, 0, 20, 20, 10, 20, 0},   {"VAL401", 0, 0, 40, 40, 5, 40, 0},    {"VAL402", 0, 0, 40, 40, 5, 40, 0},
    {"VAL404", 0, 0, 40, 40, 7, 40, 0},    {"VAL405", 0, 0, 40, 40, 7, 40, 0},    {"VAL151L", 0, 0, 30, 30, 2, 30, 0},
    {"VALARM51", 0, 0, 90, 400, 4, 90, 0}, {"ZFIRE1", 0, 0, 20, 70, 20, 20, 0},
};

constexpr const char* kBackdrops[] = {"BBACK1S", "BBACK2S", "BBACK3S", "BBACK6S", "SCENE4S", "SCENE7S"};

// Where the player's shots strike each boss, in its body picture's pixels (right and bottom included): the body
// must be there, or shots would hit empty space.
struct HitBox {
  const char* name;
  int left, top, right, bottom;
};
constexpr HitBox kHitBoxes[] = {
    {"BOSS11", 80, 10, 300, 200},  // Boss2
    {"BOSS71", 50, 10, 390, 200},  // Boss3
    {"BOSS4B", 80, 10, 300, 200},  // Boss4
    {"BOSS41", 80, 10, 300, 200},  // Boss5
    {"BOSS51", 50, 10, 270, 200},  // Boss6
    {"BOSS61", 50, 10, 330, 200},  // Boss7
    {"BOSS31", 80, 10, 320, 200},  // Boss8
    {"BOSS9B", 50, 10, 370, 200},  // Boss9
};

// Rows of the panels that only the panel covers, across the lettering's width: above the first line and
// between the lines. A corner of a letter that pokes past the cap height or the baseline lands in them.
struct PlainRows {
  const char* name;
  int left, right, top, bottom;
};
constexpr PlainRows kPlainRows[] = {
    {"CONTINU1", 16, 184, 10, 16},  // above "CONTINUE?"
    {"CONTINU1", 16, 184, 42, 59},  // between it and "PRESS Y"
    {"MYGOODN", 16, 284, 1, 10},    // above "MISSION"
    {"MYGOODN", 16, 284, 42, 42},   // between it and "COMPLETE"
};

Bitmap Open(const std::string& name) {
  std::string why;
  const auto bmp = ReadBmp24(ReadBytes(ProgramDir() + "/IMAGE/" + name + ".BMP"), why);
  if (!bmp) ADD_FAILURE() << name << ": " << why;
  return bmp.value_or(Bitmap{});
}

bool Visible(const uint8_t* p) { return (p[0] | p[1] | p[2]) != 0; }

// The picture's painted pixels, centred on a square of `side`.
std::vector<bool> CentredCoverage(const Bitmap& b, int side) {
  std::vector<bool> cover(static_cast<size_t>(side) * side, false);
  const int dx = (side - b.width) / 2, dy = (side - b.height) / 2;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) cover[static_cast<size_t>(y + dy) * side + x + dx] = Visible(b.Pixel(x, y));
  }
  return cover;
}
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

TEST(Pictures, AimedBulletsPointTheWayTheyFly) {
  for (const Pointing& p : kPointing) {
    const Bitmap b = Open(p.name);
    // The light-weighted centre leans toward the bright head.
    double sx = 0, sy = 0, sum = 0;
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        const uint8_t* px = b.Pixel(x, y);
        const double light = px[0] + px[1] + px[2];
        sx += light * (x + 0.5 - b.width / 2.0);
        sy += light * (y + 0.5 - b.height / 2.0);
        sum += light;
      }
    }
    ASSERT_GT(sum, 0) << p.name;
    const double dx = sx / sum, dy = sy / sum, margin = 0.5;
    switch (p.heading) {
      case Heading::Up: EXPECT_LT(dy, -margin) << p.name; break;
      case Heading::Down: EXPECT_GT(dy, margin) << p.name; break;
      case Heading::Left: EXPECT_LT(dx, -margin) << p.name; break;
      case Heading::Right: EXPECT_GT(dx, margin) << p.name; break;
    }
  }
}

TEST(Pictures, EveryCellTheGameDrawsShowsSomething) {
  for (const Cells& c : kCells) {
    const Bitmap b = Open(c.name);
    for (int i = 0; i < c.count; ++i) {
      const int x0 = c.x0 + i * c.stepX, y0 = c.y0 + i * c.stepY;
      ASSERT_LE(x0 + c.width, b.width) << c.name;
      ASSERT_LE(y0 + c.height, b.height) << c.name;
      int visible = 0;
      for (int y = y0; y < y0 + c.height; ++y) {
        for (int x = x0; x < x0 + c.width; ++x) visible += Visible(b.Pixel(x, y)) ? 1 : 0;
      }
      EXPECT_GT(visible, 0) << c.name << " cell " << i << " at " << x0 << "," << y0;
    }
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

TEST(Pictures, BossBodiesFillTheirHitBoxes) {
  for (const HitBox& box : kHitBoxes) {
    const Bitmap b = Open(box.name);
    ASSERT_LT(box.right, b.width) << box.name;
    ASSERT_LT(box.bottom, b.height) << box.name;
    int visible = 0, all = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
      for (int x = box.left; x <= box.right; ++x) {
        visible += Visible(b.Pixel(x, y)) ? 1 : 0;
        ++all;
      }
    }
    EXPECT_GT(visible, all * 3 / 4) << box.name << ": " << visible << " of " << all << " pixels painted";
  }
}

TEST(Pictures, EveryBossHasASilhouetteOfItsOwn) {
  // Laid over each other centred, two bodies share well under four fifths of what either covers: no boss is
  // another one's design at a nearby scale.
  constexpr int kSide = 520;
  std::vector<std::vector<bool>> covers;
  for (const HitBox& box : kHitBoxes) {
    const Bitmap b = Open(box.name);
    ASSERT_LE(std::max(b.width, b.height), kSide) << box.name;
    covers.push_back(CentredCoverage(b, kSide));
  }
  for (size_t i = 0; i < covers.size(); ++i) {
    for (size_t j = i + 1; j < covers.size(); ++j) {
      int both = 0, either = 0;
      for (size_t k = 0; k < covers[i].size(); ++k) {
        both += covers[i][k] && covers[j][k] ? 1 : 0;
        either += covers[i][k] || covers[j][k] ? 1 : 0;
      }
      EXPECT_LT(both, either * 4 / 5) << kHitBoxes[i].name << " and " << kHitBoxes[j].name;
    }
  }
}

TEST(Pictures, LetteringStaysBetweenItsLines) {
  for (const PlainRows& rows : kPlainRows) {
    const Bitmap b = Open(rows.name);
    ASSERT_LT(rows.right, b.width) << rows.name;
    ASSERT_LT(rows.bottom, b.height) << rows.name;
    int odd = 0, firstRow = -1;
    for (int y = rows.top; y <= rows.bottom; ++y) {
      const uint8_t* panel = b.Pixel(rows.left, y);
      for (int x = rows.left; x <= rows.right; ++x) {
        if (std::equal(panel, panel + 3, b.Pixel(x, y))) continue;
        ++odd;
        if (firstRow < 0) firstRow = y;
      }
    }
    EXPECT_EQ(odd, 0) << rows.name << " rows " << rows.top << " to " << rows.bottom << ", first at row " << firstRow;
  }
}
