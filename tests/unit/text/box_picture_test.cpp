// The engine's boxes drawn in the game's window with its own text: what the player sees, where the answers are,
// and that the frame under the box comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/system.h"
#include "engine/text/box_picture.h"
#include "platform/detail.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "support/text_fixture.h"

namespace {

constexpr uint16_t kBackground = 0x001F;  // a blue frame under the box
// Packs red 10, green 36, blue 106 into 5-6-5 bits: (1 << 11) | (9 << 5) | 13 = 2349.
constexpr uint16_t kTitleBar = ((10 >> 3) << 11) | ((36 >> 2) << 5) | (106 >> 3);

// Opens the window and presents a frame filled with kBackground, so that any other colour in a box
// picture belongs to the box.
class BoxInWindow : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    // A skipped fixture opens no window.
    if (IsSkipped()) return;
    plat::OpenWindow("ZANTOREX");
    frame_.assign(static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight, kBackground);
    plat::PresentFrame(frame_.data(), plat::kFrameWidth);
  }
  std::vector<uint16_t> frame_;
};

// The box joins function and message with " : " in its text and keeps the file apart. The picture
// it leaves matches the frame in size.
TEST_F(BoxInWindow, ALoadFailureShowsItsBoxAndFileOverTheLastFrame) {
  const std::string file = "/games/zantorex/IMAGE/ZBAK1B.BMP";
  zoSystem::ShowLoadError("zoDraw::LoadObject", "BMPファイルを読み込めません", file);

  ASSERT_EQ(plat::headless::Boxes().size(), 1u);
  const plat::headless::BoxRecord& box = plat::headless::Boxes()[0];
  EXPECT_EQ(box.caption, "エラー発生");
  EXPECT_EQ(box.text, "zoDraw::LoadObject : BMPファイルを読み込めません");  // the box's own text, as ever
  EXPECT_EQ(box.file, file);
  const std::vector<uint16_t>& picture = plat::headless::LastBoxPicture();
  ASSERT_EQ(picture.size(), frame_.size());
  EXPECT_NE(box.pictureHash, 0u);

  // A box in the middle of the frame, the frame untouched around it, a title bar on top, and text inside.
  int left = plat::kFrameWidth, right = 0, top = plat::kFrameHeight, bottom = 0;
  int titlePixels = 0, ink = 0;
  // Builds the bounding box of every pixel that is not background, counting title bar pixels and
  // black ink as it goes.
  for (int y = 0; y < plat::kFrameHeight; ++y) {
    for (int x = 0; x < plat::kFrameWidth; ++x) {
      const uint16_t p = picture[static_cast<size_t>(y) * plat::kFrameWidth + x];
      if (p == kBackground) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
      titlePixels += p == kTitleBar;
      ink += p == 0;  // black text
    }
  }
  // The box's centre lies within one pixel of the frame's centre.
  EXPECT_NEAR((left + right) / 2, plat::kFrameWidth / 2, 1);
  EXPECT_NEAR((top + bottom) / 2, plat::kFrameHeight / 2, 1);
  EXPECT_GE(right - left, 300);
  // More than 300 × 15 title pixels means a bar at least 300 wide and more than 15 rows tall.
  EXPECT_GT(titlePixels, 300 * 15);
  EXPECT_GT(ink, 200);

  // The picture on the screen afterwards is the frame the game presented, not the box.
  EXPECT_EQ(plat::headless::LastFrame(), frame_);
}

// The yes button, answering 1, stands left of the no button, answering 0.
TEST_F(BoxInWindow, QuestionsHaveTwoButtonsAndAnswerByKeyOrClick) {
  std::vector<uint16_t> picture = frame_;
  std::vector<plat::BoxButton> buttons;
  const zoDraw::PixelView view{picture.data(), plat::kFrameWidth, plat::kFrameHeight, plat::kFrameWidth};
  zoDraw::DrawBoxPicture(view, plat::BoxKind::Question, "メッセージ", "フルスクリーンに切り換えますか？", "", buttons);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].answer, 1);
  EXPECT_EQ(buttons[1].answer, 0);
  EXPECT_LE(buttons[0].right, buttons[1].left);
  // Hits count the left and top edges but not the right and bottom. A click at buttons[1].right
  // therefore misses and gives -1.
  EXPECT_EQ(plat::detail::BoxAnswerForClick(buttons, buttons[0].left + 5, buttons[0].top + 5), 1);
  EXPECT_EQ(plat::detail::BoxAnswerForClick(buttons, buttons[1].right - 1, buttons[1].bottom - 1), 0);
  EXPECT_EQ(plat::detail::BoxAnswerForClick(buttons, buttons[1].right, buttons[1].top), -1);

  struct Case {
    plat::BoxKind kind;
    int key;
    int answer;
  };
  // A question takes Enter or Y for 1 and Escape or N for 0. An error box closes with 0 on Enter
  // or Space. Any other key gives -1.
  const Case cases[] = {
      {plat::BoxKind::Question, vk::kEnter, 1},      {plat::BoxKind::Question, vk::kEscape, 0},
      {plat::BoxKind::Question, vk::Letter('Y'), 1}, {plat::BoxKind::Question, vk::Letter('N'), 0},
      {plat::BoxKind::Error, vk::kEnter, 0},         {plat::BoxKind::Error, vk::kSpace, 0},
      {plat::BoxKind::Error, vk::Letter('Y'), -1},   {plat::BoxKind::Message, vk::Letter('C'), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::detail::BoxAnswerForKey(c.kind, c.key), c.answer) << c.key;
  }
}

// Eighty lines overflow the frame, yet the single button still lies between 0 and kFrameHeight.
TEST_F(BoxInWindow, ATextTooLongForTheFrameKeepsItsButtonOnTheFrame) {
  std::vector<uint16_t> picture = frame_;
  std::vector<plat::BoxButton> buttons;
  const zoDraw::PixelView view{picture.data(), plat::kFrameWidth, plat::kFrameHeight, plat::kFrameWidth};
  std::string text;
  for (int i = 0; i < 80; ++i) text += "ファイル名またはリソース名が長すぎます\n";
  zoDraw::DrawBoxPicture(view, plat::BoxKind::Error, "エラー発生", text, "IMAGE/X.BMP", buttons);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_GE(buttons[0].top, 0);
  EXPECT_LE(buttons[0].bottom, plat::kFrameHeight);
}

}  // namespace
