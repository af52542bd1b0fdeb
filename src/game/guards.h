// The further conditions under which a stage's call runs: the difficulty chosen in the start menu and the mode
// flags that the title sets. The title sets gGameMode 1 and gGameSubMode 0 and nothing else writes them, so the
// calls guarded by the other modes do not run in play; the stages still carry them as the game tests them.
#pragma once
#include <cstdint>

// The mode flags' tests, as the stages write them.
enum class ModeTest : uint8_t {
  Any,
  GameMode1,            // gGameMode is 1
  GameModeNot1,         // gGameMode is not 1
  GameMode2,            // gGameMode is 2
  GameMode2OrSubMode1,  // gGameMode is 2 or gGameSubMode is 1
  SubMode1,             // gGameSubMode is 1
  SubModeNot1,          // gGameSubMode is not 1
  SubModeNot0,          // gGameSubMode is not 0
};

// A set of difficulties (gDifficulty 0 to 3; 0 is what a new game holds before the menu's choice).
struct Difficulties {
  uint8_t bits = 0;  // bit d for difficulty d; no bit set: any difficulty
  constexpr bool Holds(int32_t difficulty) const {
    return bits == 0 || (difficulty >= 0 && difficulty < 8 && (bits >> difficulty & 1u) != 0);
  }
};

// The difficulties listed, e.g. OnDifficulty(2, 3).
template <typename... D>
constexpr Difficulties OnDifficulty(D... difficulty) {
  return {static_cast<uint8_t>(((1u << difficulty) | ...))};
}

struct Guard {
  Difficulties difficulties;
  ModeTest mode = ModeTest::Any;

  constexpr bool Holds(int32_t difficulty, int32_t gameMode, int32_t gameSubMode) const {
    return difficulties.Holds(difficulty) && ModeHolds(gameMode, gameSubMode);
  }
  constexpr bool ModeHolds(int32_t gameMode, int32_t gameSubMode) const {
    switch (mode) {
      case ModeTest::Any: return true;
      case ModeTest::GameMode1: return gameMode == 1;
      case ModeTest::GameModeNot1: return gameMode != 1;
      case ModeTest::GameMode2: return gameMode == 2;
      case ModeTest::GameMode2OrSubMode1: return gameMode == 2 || gameSubMode == 1;
      case ModeTest::SubMode1: return gameSubMode == 1;
      case ModeTest::SubModeNot1: return gameSubMode != 1;
      case ModeTest::SubModeNot0: return gameSubMode != 0;
    }
    return false;
  }
};

// The guard against the game's current difficulty and mode flags.
bool GuardHolds(const Guard& guard);

constexpr Guard kAlways{};
// The guards the stages and kinds share, one name each.
inline constexpr Guard kGameMode1{{}, ModeTest::GameMode1};
inline constexpr Guard kGameModeNot1{{}, ModeTest::GameModeNot1};
inline constexpr Guard kGameMode2{{}, ModeTest::GameMode2};
inline constexpr Guard kGameMode2OrSubMode1{{}, ModeTest::GameMode2OrSubMode1};
inline constexpr Guard kSubMode1{{}, ModeTest::SubMode1};
inline constexpr Guard kSubModeNot1{{}, ModeTest::SubModeNot1};
inline constexpr Guard kEasy{OnDifficulty(1)};
inline constexpr Guard kMiddleOrHard{OnDifficulty(2, 3)};
inline constexpr Guard kHard{OnDifficulty(3)};
