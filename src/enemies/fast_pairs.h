// The fast pairs that Boss2, Boss3 and the heavies Szak51 and Szak52C drop, each owner a straight kind and an
// opening one: pairs of big balls (VAL405, added on, hit in a 20-pixel box) 130 below the owner's top, `halfSpread`
// either side of `centreX`. Their counter wraps once it reaches 150, so the last two pairs, due at 150 and 160,
// never leave: a cycle sends eight, in runs of three, three and two.
#pragma once
#include "enemies/families/pair_shot.h"
#include "game/picture_catalogue.h"

inline constexpr TickCycle kFastPairCycle = {150, 0, Wrap::BeforeTest};
inline constexpr DueTicks kFastPairDue = {10, 20, 30, 70, 80, 90, 130, 140, 150, 160};

struct FastPair {
  PairRecords records;
  Shooter shooter;
  float centreX;
  float halfSpread = 80.0f;
};

// Falls straight at 280 pixels a second, cell 3 for both bullets.
constexpr PairShotRow StraightFastPairRow(const FastPair& p) {
  return {.records = p.records,
          .shooter = p.shooter,
          .centreX = p.centreX,
          .halfSpread = p.halfSpread,
          .height = 130.0f,
          .cycle = kFastPairCycle,
          .due = kFastPairDue,
          .fall = 280.0f,
          .spread = 0.0f,
          .box = {0, 20, 0, 20},
          .sprite = {&gImgVal405, 40, 40, 1, SpriteBlit::Additive},
          .leftCell = 3,
          .rightCell = 3};
}

// Falls at 250 pixels a second and opens into a V, each bullet parting at 120 a second: cell 2 on the left, 4 on
// the right.
constexpr PairShotRow OpeningFastPairRow(const FastPair& p) {
  PairShotRow row = StraightFastPairRow(p);
  row.fall = 250.0f;
  row.spread = 120.0f;
  row.leftCell = 2;
  row.rightCell = 4;
  return row;
}
