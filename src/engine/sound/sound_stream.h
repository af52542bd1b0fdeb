// The arithmetic of streams: when a refill is due and how much it reads.
#pragma once
#include <cstdint>

namespace zoSound {

// A stream's buffer holds four seconds of sound, refilled two at a time; shorter sounds are not streamed.
constexpr uint32_t kStreamBufferSeconds = 4;
constexpr uint32_t kStreamMinimumSeconds = 5;

// Whether the play position has entered the part of the buffer that the last refill wrote (so the part
// before it has been played): play position, fill start, wrap mark (-1 for none), last play position.
bool RefillDue(uint32_t play, uint32_t fillStart, int32_t wrapMark, uint32_t lastPlayPos);

// Bytes of the next refill: half the buffer, or the rest of the data, or half of a rest that would
// otherwise leave less than a refill behind, kept to whole frames.
uint32_t RefillAmount(uint32_t dataSize, uint32_t dataRead, uint32_t halfSize, uint32_t blockAlign);

}  // namespace zoSound
