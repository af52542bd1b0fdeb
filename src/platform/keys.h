// Key codes of the game: the classic virtual-key numbers the game compares with (Enter 13, F1 112, 'A' 65 ...).
// The backends translate physical keys by position (scancode), so keyboard layouts do not matter.
#pragma once

namespace vk {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;
constexpr int kPause = 19;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kPrintScreen = 44;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int k0 = 48;  // '0' to '9' are 48 to 57
constexpr int kA = 65;  // 'A' to 'Z' are 65 to 90
constexpr int kNumpad0 = 96;
constexpr int kF1 = 112;  // F1 to F12 are 112 to 123
constexpr int kCount = 256;

constexpr int Letter(char c) { return kA + (c - 'A'); }
constexpr int Function(int n) { return kF1 + n - 1; }
}  // namespace vk
