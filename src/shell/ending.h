// Scene 10, the ending: over the falling star streaks a first picture, then seven lines of credits, then a
// second picture, timed by the ending's clock (gStageClock, 18 units a second); meanwhile the ship can still
// fly and fire. When the clock has run out, or on Space, a new game is set up and the title comes back.
#pragma once
#include <cstdint>

// Height of the zoomed time-over label, which grows while the play timer's time is over (never in this game).
extern float gOverLabelHeight;

// The clock windows, both bounds included.
constexpr float kEndingClockRate = 18.0f;
constexpr float kFirstPictureUntil = 300.0f;
constexpr float kCreditsFrom = 301.0f, kCreditsUntil = 600.0f;
constexpr float kShipUntil = 600.0f;  // the ship, its shots and the score digits
constexpr float kSecondPictureFrom = 600.0f, kSecondPictureUntil = 1000.0f;
constexpr float kEndingOverAfter = 1000.0f;

constexpr int kCreditLineCount = 7;
extern const char* const kCreditLines[kCreditLineCount];
