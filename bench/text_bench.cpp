// The cost of the engine's text: the ending's seven credit lines, drawn every frame with the plain text line.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/draw/surface.h"
#include "engine/text/text.h"
#include "platform/platform.h"
#include "platform/text_codec.h"

namespace {

// Brings up the headless platform, an 800x600 screen and the text system before any line is drawn;
// each benchmark calls it afresh through DrawSevenLines.
void SetUpText() {
  plat::Init(plat::Backend::Headless);
  zoDraw::Screen(800, 600, 2);
  zoDraw::InitText();
}

void DrawSevenLines(benchmark::State& state, const char* const (&lines)[7]) {
  SetUpText();
  // Without this untimed pass, the first timed iteration would also pay for rendering every glyph,
  // so the loop measures cached drawing only.
  for (int i = 0; i < 7; ++i) zoDraw::DrawTextLine(280, 180 + 20 * i, lines[i]);  // glyphs into the cache
  for (auto _ : state) {
    // The lines stand 20 pixels apart from y = 180, so the seventh is drawn at y = 300.
    for (int i = 0; i < 7; ++i) zoDraw::DrawTextLine(280, 180 + 20 * i, lines[i]);
    benchmark::ClobberMemory();
  }
  // Each iteration draws seven lines, so the reported rate is in lines per second.
  state.SetItemsProcessed(state.iterations() * 7);
}

void BM_SevenCreditLines(benchmark::State& state) {
  static const char* const kLines[7] = {"ZANTOREX",        "PROGRAM      ZO", "GRAPHICS     ZO",      "MUSIC        ZO",
                                        "SOUND        ZO", "SPECIAL THANKS",  "THANK YOU FOR PLAYING"};
  DrawSevenLines(state, kLines);
}
BENCHMARK(BM_SevenCreditLines);

void BM_SevenJapaneseLines(benchmark::State& state) {
  // Converted from UTF-8 to CP932 once, on the first call, outside the timed loop; the strings are
  // static so that the pointers in kLines stay valid.
  static const std::string kText[7] = {
      plat::Utf8ToCp932("ザントレックス"),        plat::Utf8ToCp932("プログラム　ＺＯ"),
      plat::Utf8ToCp932("グラフィック　ＺＯ"),    plat::Utf8ToCp932("音楽　ＺＯ"),
      plat::Utf8ToCp932("効果音　ＺＯ"),          plat::Utf8ToCp932("協力　みなさま"),
      plat::Utf8ToCp932("遊んでくれてありがとう")};
  static const char* const kLines[7] = {kText[0].c_str(), kText[1].c_str(), kText[2].c_str(), kText[3].c_str(),
                                        kText[4].c_str(), kText[5].c_str(), kText[6].c_str()};
  DrawSevenLines(state, kLines);
}
BENCHMARK(BM_SevenJapaneseLines);

}  // namespace
