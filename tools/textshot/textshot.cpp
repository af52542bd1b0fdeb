// Draws a page of the engine's text and shapes into the back buffer and writes it as a PPM picture, to look at
// the fonts without a display:  zantorex-textshot out.ppm
// With --show N it also opens the game's window and shows the page for N seconds (for a screenshot).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/draw/surface.h"
#include "engine/text/shapes.h"
#include "engine/text/text.h"
#include "engine/text/text_box.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "platform/window.h"

namespace {

// Reads the back buffer as 16-bit pixels with red in the top 5 bits, green in the middle 6 and
// blue in the low 5, and writes them as a binary PPM: header, then 3 bytes per pixel, row by row
// from the top.
bool WritePpm(const char* path) {
  const zoDraw::PixelView view = zoDraw::BackBufferView();
  FILE* out = std::fopen(path, "wb");
  if (out == nullptr || view.pixels == nullptr) return false;
  std::fprintf(out, "P6\n%d %d\n255\n", view.width, view.height);
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      const uint16_t p = view.Row(y)[x];
      // Each channel is widened to 8 bits by repeating its top bits in the gap, so full scale
      // stays full: red 31 gives 248|7 = 255, red 16 gives 128|4 = 132, green 63 gives 252|3 =
      // 255.
      const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
      const unsigned char rgb[3] = {static_cast<unsigned char>((r << 3) | (r >> 2)),
                                    static_cast<unsigned char>((g << 2) | (g >> 4)),
                                    static_cast<unsigned char>((b << 3) | (b >> 2))};
      std::fwrite(rgb, 1, 3, out);
    }
  }
  // The fclose result is what is reported, so a write error that stdio held in its buffer still
  // makes the call fail.
  return std::fclose(out) == 0;
}

void DrawPage() {
  const char* credits[] = {"ZANTOREX",        "", "PROGRAM      ZO",      "GRAPHICS     ZO",
                           "MUSIC        ZO", "", "THANK YOU FOR PLAYING"};
  // Seven credit lines at x 280, 20 pixels apart from y 180; the empty strings leave blank rows.
  for (int i = 0; i < 7; ++i) zoDraw::DrawTextLine(280, 180 + 20 * i, credits[i]);

  // Every string goes through Utf8ToCp932 before it reaches a text call, which takes the result as
  // a C string.
  const std::string japanese = plat::Utf8ToCp932("敵機を撃ち落とし、最後のボスを倒せ。");
  // Each group follows the same order: BeginText, SetTextColors, the drawing calls, then EndText.
  zoDraw::BeginText(1, 16, 0, 0, 0, 0);
  zoDraw::SetTextColors(0xFFFFFF, 0, 1);
  zoDraw::TextOut(200, 40, japanese.c_str());
  zoDraw::EndText();
  zoDraw::BeginText(0, 24, 0, 1, 0, 0);
  zoDraw::SetTextColors(0x40E0FF, 0, 1);
  zoDraw::TextOut(200, 70, plat::Utf8ToCp932("明朝の太字　ＺＡＮＴＯＲＥＸ").c_str());
  zoDraw::EndText();
  zoDraw::BeginText(1, 20, 30, 0, 1, 1);
  zoDraw::SetTextColors(0x80FF80, 0x404040, 0);
  zoDraw::TextOut(40, 560, plat::Utf8ToCp932("斜めの文字 Italic").c_str());
  zoDraw::EndText();

  zoDraw::BeginText(1, 14, 0, 0, 0, 0);
  zoDraw::SetTextColors(0xFFFFFF, 0x203040, 0);
  zoDraw::DrawTextRect(200, 360, 420, 440,
                       plat::Utf8ToCp932("長い文章は四角の中で折り返される。Word wrap keeps words whole.").c_str(), 0);
  zoDraw::SetTextColors(0xFFFFFF, 0x804020, 1);
  zoDraw::DrawTextBox(440, 360, 640, 460,
                      plat::Utf8ToCp932("テキストボックスの文字は影付きで、行末の「。」はぶら下がる。").c_str(),
                      0x0104);
  zoDraw::EndText();
  // Smooth text has its own Begin and End pair, separate from BeginText and EndText.
  zoDraw::BeginSmoothText(1, 16);
  zoDraw::SetTextColors(0xFFFFFF, 0x000000, 1);
  zoDraw::DrawSmoothTextBox(
      440, 470, 760, 580, plat::Utf8ToCp932("なめらかな文字は倍の大きさで描いて縮める。Smooth text.").c_str(), 0x0100);
  zoDraw::EndSmoothText();

  // Joining the five points in order crosses every other vertex, which draws a five-pointed star.
  const zoDraw::Point star[5] = {{620, 100}, {660, 220}, {560, 140}, {680, 140}, {580, 220}};
  zoDraw::DrawPolygon(star, 5, 0x00FFFF, 0x800000, 1, 1);
  const zoDraw::Point curve[4] = {{40, 300}, {90, 200}, {140, 400}, {170, 300}};
  zoDraw::DrawBezier(curve, 4, 0xFFFFFF, 1);
  zoDraw::DrawLine(40, 450, 170, 500, 0x30C0F0, 7);
  zoDraw::DrawRect(40, 100, 160, 160, 0x303090, 0xFFFFFF, 3);
  // Inverts a band inside the rectangle above, so it must come after DrawRect to act on its
  // pixels.
  zoDraw::InvertRect(60, 120, 140, 140);
}

// Presents the page in the game's window until the time is up or the window is closed.
void Show(int seconds) {
  if (!plat::Init(plat::Backend::Sdl) || !plat::OpenWindow("ZANTOREX")) {
    std::fprintf(stderr, "no display to show the page on\n");
    return;
  }
  // The deadline is in counter ticks: 5 seconds at 1,000,000 ticks a second ends 5,000,000 ticks
  // from now.
  const int64_t end = plat::Counter() + seconds * plat::CounterFrequency();
  for (bool open = true; open && plat::Counter() < end;) {
    plat::PresentFrame(zoDraw::BackBufferPixels(), zoDraw::BackBufferPitch());
    plat::Event event;
    while (plat::PollEvent(event)) open = open && event.type != plat::EventType::CloseRequest;
    plat::SleepMs(50);
  }
  plat::DestroyWindow();
  plat::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
  // Accepts either one argument, or three with "--show" second; anything else prints the usage and
  // exits with 2.
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--show")) {
    std::fprintf(stderr, "usage: zantorex-textshot OUT.ppm [--show SECONDS]\n");
    return 2;
  }
  // The page is drawn headless, so the picture needs no display; Show starts the SDL backend
  // later.
  plat::Init(plat::Backend::Headless);
  zoDraw::Screen(800, 600, 2);
  zoDraw::InitText();
  // In the 5-6-5 format 0x0841 is red 1, green 2, blue 1, which WritePpm turns into (8, 8, 8).
  zoDraw::Clear(0x0841);
  DrawPage();
  if (!WritePpm(argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  // The PPM is already written here, so it exists even when no window can be opened.
  if (argc == 4) Show(std::atoi(argv[3]));
  return 0;
}
