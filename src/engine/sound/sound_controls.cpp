// Frequency, pan and volume of the duplicates: each operation writes the new value into the chosen
// duplicates' fields, held inside the field's range, and sets their voices the same way.
#include <algorithm>

#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "platform/audio.h"

namespace zoSound {
namespace {

// Values are given in hundreds of the field's unit (100 Hz, hundredths of the pan swing, dB).
constexpr int64_t kStepScale = 100;

enum class Field { Frequency, Pan, Volume };

struct FieldRange {
  int64_t low;
  int64_t high;
};

constexpr FieldRange Range(Field field) {
  switch (field) {
    case Field::Frequency: return {kMinFrequency, kMaxFrequency};
    case Field::Pan: return {plat::kPanLeft, plat::kPanRight};
    case Field::Volume: return {plat::kMinVolume, plat::kMaxVolume};
  }
  return {0, 0};
}

int64_t Current(const SoundObject& object, Field field, uint32_t j) {
  switch (field) {
    case Field::Frequency: return object.frequency[j];
    case Field::Pan: return object.pan[j];
    case Field::Volume: return object.volume[j];
  }
  return 0;
}

void Store(SoundObject& object, Field field, uint32_t j, int64_t value) {
  const FieldRange range = Range(field);
  const auto held = static_cast<int32_t>(std::clamp(value, range.low, range.high));
  switch (field) {
    case Field::Frequency:
      object.frequency[j] = static_cast<uint32_t>(held);
      plat::SetVoiceFrequency(object.buffers[j], held);
      break;
    case Field::Pan:
      object.pan[j] = held;
      plat::SetVoiceLevels(object.buffers[j], object.volume[j], held);
      break;
    case Field::Volume:
      object.volume[j] = held;
      plat::SetVoiceLevels(object.buffers[j], held, object.pan[j]);
      break;
  }
}

// How a change finds its new value: from nothing (a constant or value * 100), from the default frequency,
// or from the duplicate's current value.
enum class Base { None, Default, Current };

struct Change {
  Field field;
  Base base;
  int64_t amount;  // added to the base
};

// The buffer rule of these operations: one duplicate, the next in turn only for -2, otherwise every one.
void Apply(int handle, int buffer, const Change& change) {
  if (!gSoundAvailable) return;
  SoundObject* object = Object(handle);
  if (!object) return;
  uint32_t first = 0;
  uint32_t last = object->mixCount;
  if (buffer >= 0) {
    if (static_cast<uint32_t>(buffer) >= object->mixCount) return;
    first = static_cast<uint32_t>(buffer);
    last = first + 1;
  } else if (buffer == -2) {
    first = object->nextBuffer;
    last = first + 1;
  }
  for (uint32_t j = first; j < last; ++j) {
    int64_t base = 0;
    if (change.base == Base::Default) base = object->defaultFrequency;
    if (change.base == Base::Current) base = Current(*object, change.field, j);
    Store(*object, change.field, j, base + change.amount);
  }
}

int64_t Scaled(int value) { return static_cast<int64_t>(value) * kStepScale; }

}  // namespace

void SetFrequency(int h, int offset, int b) { Apply(h, b, {Field::Frequency, Base::Default, Scaled(offset)}); }
void AddFrequency(int h, int step, int b) { Apply(h, b, {Field::Frequency, Base::Current, Scaled(step)}); }
void ResetFrequency(int h, int b) { Apply(h, b, {Field::Frequency, Base::Default, 0}); }
void SetPan(int h, int value, int b) { Apply(h, b, {Field::Pan, Base::None, Scaled(value)}); }
void AddPan(int h, int step, int b) { Apply(h, b, {Field::Pan, Base::Current, Scaled(step)}); }
void ResetPan(int h, int b) { Apply(h, b, {Field::Pan, Base::None, 0}); }
void PanLeft(int h, int b) { Apply(h, b, {Field::Pan, Base::None, plat::kPanLeft}); }
void PanRight(int h, int b) { Apply(h, b, {Field::Pan, Base::None, plat::kPanRight}); }
void SetVolume(int h, int value, int b) { Apply(h, b, {Field::Volume, Base::None, Scaled(value)}); }
void AddVolume(int h, int step, int b) { Apply(h, b, {Field::Volume, Base::Current, Scaled(step)}); }
void ResetVolume(int h, int b) { Apply(h, b, {Field::Volume, Base::None, 0}); }

}  // namespace zoSound
