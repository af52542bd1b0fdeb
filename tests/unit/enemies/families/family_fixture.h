// The bullet families on small fixture rows: a test owner, the ship at a known place and alive, no bomb, a
// frame of 1/60 s. The draw tests also bring up the headless display with the play field as the clip.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "enemies/families/family_common.h"
#include "enemies/shooter.h"
#include "engine/system.h"
#include "game/bomb_shards.h"
#include "game/ship_state.h"
#include "unit/draw/draw_fixture.h"

constexpr float kFixtureFrame = 1.0f / 60.0f;

struct FixtureOwner {
  float x, y;
};
inline FixtureOwner gFixtureOwner;
constexpr Shooter kFixtureShooter = RecordOf<gFixtureOwner>();

// A picture handle global, as the game's are; the draw tests fill it.
inline int32_t gFixturePicture;

inline void FreshBullets() {
  gFrameSeconds = kFixtureFrame;
  gPlayerX = 300.0f;
  gPlayerY = 400.0f;
  gPlayerAlive = 1;
  gBombBurstActive = 0;
  gFixtureOwner = {200.0f, 50.0f};
}

// Every record free and parked with its counters at 0, as the resets leave a pool.
template <typename Record>
void ParkAll(std::span<Record> records) {
  for (Record& r : records) {
    r = Record{};
    ParkBullet(r);
  }
}
template <typename Record, std::size_t N>
void ParkAll(Record (&records)[N]) {
  ParkAll(std::span<Record>(records));
}
template <typename Record, std::size_t Rows, std::size_t N>
void ParkAll(Record (&records)[Rows][N]) {
  for (auto& row : records) ParkAll(row);
}

class FamilyTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshBullets(); }
};

class FamilyDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    FreshBullets();
  }
};

// A fixture whose pools start free and parked: using VolleyShotTest = PoolsTest<gVolleys>.
template <typename Base, auto&... Pools>
class WithParkedPools : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    (ParkAll(Pools), ...);
  }
};
template <auto&... Pools>
using PoolsTest = WithParkedPools<FamilyTest, Pools...>;
template <auto&... Pools>
using PoolsDrawTest = WithParkedPools<FamilyDrawTest, Pools...>;

// Calls f n times (emitter calls or move calls).
template <typename F>
void Repeat(int n, F&& f) {
  for (int i = 0; i < n; ++i) f();
}

inline int ActiveCount(std::span<const BulletSlot32> records) {
  int n = 0;
  for (const BulletSlot32& r : records) n += r.active != 0 ? 1 : 0;
  return n;
}
