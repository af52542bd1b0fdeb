/*
 * Resets the ship, the stage and the first half of the pools. ResetObjectsA seeds the random
 * generator, writes the ship and stage variables directly in ResetShipAndStage, then hands the
 * table kRowsA to ResetPools. Each Rows entry pairs one ResetRule with the arrays it lists, so
 * changing a rule changes the reset of every array in that entry; the empty rule {} is the default
 * treatment. ResetRowsA exposes the same table as a read-only span. ResetObjectsB runs straight
 * after and continues from the seed set here.
 */
#include <cstddef>

#include "engine/random.h"
#include "game/backdrop_records.h"
#include "game/bomb_shards.h"
#include "game/bosses.h"
#include "game/debris_pieces.h"
#include "game/homing.h"
#include "game/lock_marker.h"
#include "game/object_reset.h"
#include "game/pool_reset.h"
#include "game/pools/formations.h"
#include "game/pools/gunships.h"
#include "game/pools/heavies.h"
#include "game/pools/large_crossers.h"
#include "game/pools/side_crossers.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "game/pools/szak12.h"
#include "game/pools/wave_kinds.h"
#include "game/power_up_item.h"
#include "game/scene.h"
#include "game/ship_state.h"
#include "game/shot_pools.h"

namespace {

// Written into gPlayTimeLeft on every reset, so each new game and each stage after a boss starts
// from the same 800.
constexpr int32_t kPlayTime = 800;

// keepPhase goes only on missile arrays, whose phase is the launch timer; the beam streams listed
// between them take the empty rule. Moving an array from one Rows entry to the other therefore
// changes how its phase field is treated.
constexpr ResetRule kMissiles{.keepPhase = true};
// Used for the bullet groups of Szak6B, Szak6C and Szak9 (B to D); the full fans in ResetObjectsB
// use a frameRange of 10 instead.
constexpr ResetRule kFrameZero{.frameRange = 0};
// Goes on the bullet groups that are written spare words and all, unlike the default, which leaves
// some spares carrying over from one stage to the next.
constexpr ResetRule kInFull{.clearSpares = true};

// In LoopExplosionSpare, spare sits at byte 8, the third front word, so Szak1A and Szak1B keep
// that word as it stands while loopCount and explosionFrame get the default treatment.
constexpr ResetRule kKeepSpare{.keepFront = FrontWord(offsetof(LoopExplosionSpare, spare))};
// In SpinnerWords, angle sits at byte 12, the fourth front word, so Szak6A's sprite angle carries
// over; Szak6B and Szak6C also keep the spare at byte 8.
constexpr ResetRule kSzak6A{.keepFront = FrontWord(offsetof(SpinnerWords, angle))};
constexpr ResetRule kSzak6BC{.keepFront = FrontWord(offsetof(SpinnerWords, spare)) |
                                          FrontWord(offsetof(SpinnerWords, angle))};
// Keeps the same spare word as Szak1A and Szak1B and also sets parkY to kParkAboveY, as Szak12 and
// the formations do.
constexpr ResetRule kSzak9{.keepFront = FrontWord(offsetof(LoopExplosionSpare, spare)), .parkY = kParkAboveY};
// GunshipDWords keeps spare1 (byte 4), spare2 (byte 8) and angle (byte 16); loopCount (byte 0) and
// explosionFrame (byte 12) get the default treatment.
constexpr ResetRule kSzak6D{.keepFront = FrontWord(offsetof(GunshipDWords, spare1)) |
                                         FrontWord(offsetof(GunshipDWords, spare2)) |
                                         FrontWord(offsetof(GunshipDWords, angle))};
// The same three words, but here angle sits at byte 12. Szak6E's explosionFrame lies after the
// tail in Szak6ESlot, so it is not among these front words.
constexpr ResetRule kSzak6E{.keepFront = FrontWord(offsetof(GunshipEWords, spare1)) |
                                         FrontWord(offsetof(GunshipEWords, spare2)) |
                                         FrontWord(offsetof(GunshipEWords, angle))};
// Differs from the empty rule only in parkY; used for Szak12 alone.
constexpr ResetRule kParkAbove{.parkY = kParkAboveY};
// Szak22C keeps its spawn timer across the reset; Szak21C's starts again.
constexpr ResetRule kSzak21C{.keepFront = FrontWord(offsetof(WaveWords, spare2)) |
                                          FrontWord(offsetof(WaveWords, spare3))};
// WaveWords puts spawnTimer at byte 8 and spare2 and spare3 at bytes 16 and 20. This rule names
// all three, while kSzak21C names only the last two.
constexpr ResetRule kSzak22C{.keepFront = FrontWord(offsetof(WaveWords, spawnTimer)) |
                                          FrontWord(offsetof(WaveWords, spare2)) |
                                          FrontWord(offsetof(WaveWords, spare3))};
// spinAngle sits at byte 16, so the spinning formations keep their turn across resets; phase, the
// float at byte 20, is not named. Used for all twelve formations, Szak30A to Szak41B.
constexpr ResetRule kFormation{.keepFront = FrontWord(offsetof(FormationWords, spinAngle)), .parkY = kParkAboveY};

// clang-format off
constexpr auto kRowsA = Concat(
    // Lock-on markers of the lockable kinds, then the bosses' sets.
    Rows({}, gSzak3Lock, gSzak4Lock, gSzak6DLock, gSzak6ELock, gSzak13ALock, gSzak13BLock, gSzak21ALock,
         gSzak22ALock, gSzak40ALock, gSzak41ALock, gSzak40BLock, gSzak41BLock),
    Rows({}, gBoss2LockA, gBoss2LockB, gBoss4LockA, gBoss4LockB, gBoss8LockA, gBoss8LockB, gBoss5LockA,
         gBoss5LockB, gBoss6LockA, gBoss6LockB, gBoss7LockA, gBoss7LockB, gBoss3LockA, gBoss3LockB, gBoss9LockA,
         gBoss9LockB),
    // Homing beams and missiles.
    Rows({}, gHomingBeamsSzak6D), Rows(kMissiles, gHomingMissilesSzak3, gHomingMissilesSzak4),
    Rows({}, gHomingBeamsSzak6E, gHomingBeamsSzak13A, gHomingBeamsSzak13B),
    Rows(kMissiles, gHomingMissilesSzak21A, gHomingMissilesSzak22A, gHomingMissilesSzak40A, gHomingMissilesSzak41A,
         gHomingMissilesSzak40B, gHomingMissilesSzak41B, gHomingMissilesBoss2A, gHomingMissilesBoss2B,
         gHomingMissilesBoss4A, gHomingMissilesBoss4B, gHomingMissilesBoss8A, gHomingMissilesBoss8B,
         gHomingMissilesBoss5A, gHomingMissilesBoss5B, gHomingMissilesBoss6A, gHomingMissilesBoss6B,
         gHomingMissilesBoss7A, gHomingMissilesBoss7B, gHomingMissilesBoss3A, gHomingMissilesBoss3B,
         gHomingMissilesBoss9A, gHomingMissilesBoss9B),
    // The player's pools and the boss parade.
    Rows({}, gPlayerDebris, gBombShards, gPlayerShotsA, gPlayerShotsB, gVolleyMissiles, gBossParade),
    // The enemy kinds, each followed by its bullet groups.
    Rows({}, gSzak10, gSzak10ShotA, gSzak10ShotB, gSzak10ShotC, gSzak3, gSzak4),
    Rows(kKeepSpare, gSzak1A), Rows({}, gSzak1AShotA),
    Rows(kKeepSpare, gSzak1B), Rows(kInFull, gSzak1BShotA),
    Rows(kSzak6A, gSzak6A), Rows({}, gSzak6AShotA),
    Rows(kSzak6BC, gSzak6B), Rows(kFrameZero, gSzak6BShotA),
    Rows(kSzak6BC, gSzak6C), Rows(kFrameZero, gSzak6CShotA),
    Rows(kSzak9, gSzak9), Rows({}, gSzak9ShotA), Rows(kFrameZero, gSzak9ShotB, gSzak9ShotC, gSzak9ShotD),
    Rows(kSzak6D, gSzak6D),
    Rows({}, gSzak6DShotA, gSzak6DShotB, gSzak6DShotC, gSzak6DShotD, gSzak6DShotE, gSzak6DShotF, gSzak6DShotG),
    Rows(kSzak6E, gSzak6E),
    Rows({}, gSzak6EShotA, gSzak6EShotB, gSzak6EShotC, gSzak6EShotD, gSzak6EShotE, gSzak6EShotF, gSzak6EShotG),
    Rows(kParkAbove, gSzak12),
    Rows({}, gSzak12ShotA, gSzak12ShotB, gSzak12ShotC, gSzak12ShotD, gSzak12ShotE, gSzak12ShotF, gSzak12ShotG,
         gSzak12ShotH, gSzak12ShotI, gSzak12ShotJ),
    Rows({}, gSzak13A, gSzak13AShotA, gSzak13AShotB, gSzak13AShotC, gSzak13AShotD, gSzak13AShotE, gSzak13AShotF,
         gSzak13B, gSzak13BShotA, gSzak13BShotB, gSzak13BShotC, gSzak13BShotD, gSzak13BShotE, gSzak13BShotF),
    Rows({}, gSzak52A, gSzak52AShotA, gSzak52AShotB, gSzak52AShotC, gSzak52AShotD, gSzak52AShotE, gSzak52AShotF,
         gSzak52AShotG, gSzak52AShotH, gSzak52B, gSzak52BShotA, gSzak52BShotB, gSzak52BShotC, gSzak52BShotD,
         gSzak52BShotE, gSzak52BShotF, gSzak52BShotG, gSzak52BShotH),
    Rows({}, gSzak21A, gSzak21AShotA, gSzak21AShotB, gSzak21AShotC, gSzak21AShotD, gSzak21AShotE, gSzak21AShotF,
         gSzak21B, gSzak21BShotA, gSzak21BShotB, gSzak21BShotC, gSzak21BShotD, gSzak21BShotE, gSzak21BShotF),
    Rows(kSzak21C, gSzak21C), Rows({}, gSzak21CShotA, gSzak21CShotB, gSzak21CShotC, gSzak21CShotD, gSzak21CShotE),
    Rows({}, gSzak22A, gSzak22AShotA, gSzak22AShotB, gSzak22AShotC, gSzak22AShotD, gSzak22AShotE, gSzak22AShotF,
         gSzak22B, gSzak22BShotA, gSzak22BShotB, gSzak22BShotC, gSzak22BShotD, gSzak22BShotE, gSzak22BShotF),
    Rows(kSzak22C, gSzak22C), Rows({}, gSzak22CShotA, gSzak22CShotB, gSzak22CShotC, gSzak22CShotD, gSzak22CShotE),
    Rows(kFormation, gSzak30A), Rows({}, gSzak30AShotA, gSzak30AShotB),
    Rows(kFormation, gSzak31A), Rows({}, gSzak31AShotA, gSzak31AShotB),
    Rows(kFormation, gSzak32A), Rows({}, gSzak32AShotA, gSzak32AShotB),
    Rows(kFormation, gSzak33A), Rows({}, gSzak33AShotA, gSzak33AShotB),
    Rows(kFormation, gSzak30B), Rows({}, gSzak30BShotA),
    Rows(kFormation, gSzak31B), Rows({}, gSzak31BShotA),
    Rows(kFormation, gSzak32B), Rows({}, gSzak32BShotA),
    Rows(kFormation, gSzak33B), Rows({}, gSzak33BShotA),
    Rows(kFormation, gSzak40A), Rows({}, gSzak40AShotA, gSzak40AShotB),
    Rows(kFormation, gSzak41A), Rows({}, gSzak41AShotA, gSzak41AShotB),
    Rows(kFormation, gSzak40B, gSzak41B),
    Rows({}, gSzak50A, gSzak51, gSzak51ShotA, gSzak51ShotB, gSzak51ShotC, gSzak51ShotD, gSzak51ShotE, gSzak51ShotF,
         gSzak51ShotG, gSzak51ShotH, gSzak52C, gSzak52CShotA, gSzak52CShotB, gSzak52CShotC, gSzak52CShotD),
    Rows({}, gSzak53A, gSzak53AShotA, gSzak53AShotB), Rows(kInFull, gSzak53AShotC),
    Rows({}, gSzak53B, gSzak53BShotB, gSzak53BShotC), Rows(kInFull, gSzak53BShotA),
    Rows({}, gSzak50B, gSzak50BShotA, gSzak50BShotB), Rows(kInFull, gSzak50BShotC),
    Rows({}, gSzak50C, gSzak50CShotA, gSzak50CShotB), Rows(kInFull, gSzak50CShotC),
    Rows({}, gSzak54A), Rows(kInFull, gSzak54AShotA),
    Rows({}, gSzak54B), Rows(kInFull, gSzak54BShotA),
    Rows({}, gSzak60), Rows(kInFull, gSzak60ShotA));
// clang-format on

// The ship and stage state. The ship keeps its position, the score, energy, bombs and side shots carry over.
void ResetShipAndStage() {
  // Parks the power-up item at kParkX, kParkY and sets its three following values to zero.
  gPowerUp = {kParkX, kParkY, 0.0f, 0, 0};
  // All twelve beam stream counters, three per target kind, start again, so no stream resumes
  // partway through.
  for (int32_t& timer : gBeamStreamTimers) timer = 0;
  gStageFrame = 0;
  gPlayerVX = gPlayerVY = 0.0f;
  gShotsBFrame = gBombVolleyFrame = gShotsAFrame = 0;
  gPlayerRespawning = 0;
  gRespawnTimer = 0;
  gPlayerBankFrame = kLevelBank;
  gPlayerBankDir = 0;
  gShotsBArmed = gShotsAArmed = 1;
  gBombBurstActive = gBombBurstFrame = gBombVolleyActive = 0;
  // The timer is reloaded together with gPlayTimeOver and gTimerMode being cleared just below, so
  // the countdown starts afresh.
  gPlayTimeLeft = kPlayTime;
  gStageClock = 0.0f;
  gPlayerAlive = 1;
  gMuzzleFlashB = 0;
  gPlayTimeOver = 0;
  gPaused = gContinuePrompt = 0;
  gTimerMode = 0;
  // The lock area origin goes to the shot park coordinates, not to the ship.
  gLockAreaX = kParkShotX;
  gLockAreaY = kParkShotY;
}

}  // namespace

// Returns a span over the same constant table that ResetObjectsA applies, with its rows in their
// order.
std::span<const PoolRow> ResetRowsA() { return kRowsA; }

void ResetObjectsA() {
  // Every random number of both resets follows from this seed; one-second resolution, so two resets within
  // the same second deal the same animation frames.
  SeedRandFromClock();
  // Draws no random numbers, so any draws in the pool reset begin right at the seed.
  ResetShipAndStage();
  // Walks kRowsA entry by entry, each with its own rule.
  ResetPools(kRowsA);
}
