// The table of sound objects and what the sound module's files share about it.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio.h"

namespace zoSound {

constexpr int kObjectCount = 70;
constexpr int kMaxMix = 10;
// Names longer than this are refused after the load (the object stays loaded without a name).
constexpr size_t kNameLimit = 30;

// Frequency of a duplicate, Hz.
constexpr int kMinFrequency = 100;
constexpr int kMaxFrequency = 100000;
static_assert(kMinFrequency >= plat::kMinVoiceRate && kMaxFrequency <= plat::kMaxVoiceRate,
              "every frequency a duplicate can take is one the mixer plays");

// The error box texts of the sound module.
constexpr const char* kTooManyMixes = "ミックス数が多過ぎます";
constexpr const char* kTooManyObjects = "オブジェクト数が多過ぎます";
constexpr const char* kNoWaveResource = "WAVEリソースが見つかりません";
constexpr const char* kNoSoundBuffer = "サウンドバッファが生成できません";
constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
constexpr const char* kPackNameTooLong = "ファイル名が長すぎます";
constexpr const char* kNoPackFile = "パックファイル名が指定されていません";
constexpr const char* kCannotReadWave = "WAVEファイルを読み込めません";
constexpr const char* kCannotStream = "ストリーミング再生できません";
constexpr const char* kCannotSetFormat = "再生フォーマットを変更できません";

// A stream's refill state; dataSize 0 means the object is not a stream.
struct SoundStream {
  uint64_t dataStart = 0;  // pack offset of the first sample byte
  uint64_t loopStart = 0;  // pack offset where the passes after the first begin
  uint64_t nextRead = 0;   // pack offset of the next read
  uint32_t dataSize = 0;
  uint32_t dataRead = 0;    // bytes of the data read in this pass
  uint32_t fillStart = 0;   // buffer offset where the last refill began
  uint32_t fillNext = 0;    // buffer offset where the next refill begins
  uint32_t halfSize = 0;    // two seconds of sound
  uint32_t bufferSize = 0;  // four seconds of sound
  int32_t wrapMark = -1;    // the play position at a refill that wrapped to the buffer's start, or -1
  uint32_t lastPlayPos = 0;
  uint8_t endCountdown = 0;  // 2 once a stream played once has read its end; counts down per refill
  uint32_t blockAlign = 1;   // bytes of one frame: refills keep to whole frames
  std::string packPath;
};

struct SoundObject {
  uint32_t loaded = 0;
  uint32_t mixCount = 1;
  std::array<int, kMaxMix> buffers;  // the duplicates: voices of the mixer, -1 for none
  uint32_t nextBuffer = 0;
  std::string name;
  uint32_t fromPack = 0;
  uint32_t defaultFrequency = 0;
  std::array<int32_t, kMaxMix> volume{};
  std::array<uint32_t, kMaxMix> frequency{};
  std::array<int32_t, kMaxMix> pan{};
  uint32_t looping = 0;
  std::array<uint32_t, kMaxMix> pausePosition{};
  int32_t echo = -1;  // -1 cannot echo; 0 no echo running; n the number of the next echo
  float echoTimer = 0.0f;
  float echoPan = 0.0f;
  int32_t echoPanDirection = 1;
  uint32_t echoLoop = 0;
  SoundStream stream;

  SoundObject() { buffers.fill(-1); }
};

// A loaded object's handle, or null for a handle that names none.
SoundObject* Object(int handle);

// The first free object for a load, or -1 after the error box under label. While reloading, gSoundSlot.
int TakeSlot(const char* label);

// |mix| within kMaxMix; otherwise the error box under label.
bool MixCountAllowed(int mix, const char* label);

// The end of every load from a format record and sample data: the duplicates, then the object marked loaded
// (fromPack as given, not a stream) and, unless reloading, its name stored (a name over kNameLimit shows
// nameMessage). The handle, or -1 after the error box under label.
int FillObject(int slot, int mix, std::span<const uint8_t> format, std::span<const uint8_t> data,
               const std::string& name, uint32_t fromPack, const char* label, const char* nameMessage);

// Stops and frees every duplicate of the object.
void ReleaseDuplicates(SoundObject& object);

// Stores the object's name unless reloading; a name over kNameLimit shows message under label and fails.
bool StoreName(int slot, const std::string& name, const char* label, const char* message);

// The duplicate's frequency, volume and pan fields put on its voice.
void ApplySettings(const SoundObject& object, int duplicate);

// Capitals of the ASCII letters, as pack names are kept.
std::string Capitals(const std::string& name);

}  // namespace zoSound

extern zoSound::SoundObject gSoundObjects[zoSound::kObjectCount];
extern uint32_t gSoundAvailable;  // 1 after a successful zoSound::Init
extern uint32_t gSoundReloading;  // 1 while Restore or SelectFormat reload every object in place
extern int32_t gSoundSlot;        // the object the running load fills
