// The sound-pack reader, and the stream arithmetic on the records it accepts.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/sound/pack_reader.h"
#include "engine/sound/sound_stream.h"
#include "engine/sound/wave_format.h"
#include "fuzz_support.h"
#include "platform/audio.h"

namespace {

// Plays a stream's refills through one pass of its data and back to the loop point.
void RunRefills(const zoSound::WaveFormat& format, uint32_t dataSize, uint32_t loopOffset) {
  // halfSize is two seconds of data, the most one refill may add; dataRead starts there, as if the
  // first half were already loaded.
  const uint32_t halfSize = 2 * format.avgBytesPerSec;
  const uint32_t block = format.blockAlign;
  // The loop point is folded into the data and rounded down to a whole block: offset 27, dataSize
  // 20, block 4 gives 7, then 7 - 3 = 4.
  const uint32_t loop = loopOffset % dataSize - loopOffset % dataSize % block;
  uint32_t dataRead = halfSize;
  int passes = 0;
  for (int refills = 0; refills < 100000; ++refills) {
    const uint32_t n = zoSound::RefillAmount(dataSize, dataRead, halfSize, block);
    Check(n > 0 && n <= halfSize && n % block == 0);
    dataRead += n;
    Check(dataRead <= dataSize);
    // Only an exact landing on the end counts: the first pass runs from halfSize, the second from
    // the loop point.
    if (dataRead == dataSize) {
      if (++passes == 2) return;
      dataRead = loop;
    }
  }
  // Reached only when 100000 refills have not finished two passes.
  Check(false);  // a pass that never ends
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const MemoryFile input(data, size);
  std::FILE* file = input.file;
  if (!file) return 0;
  for (const std::string name : {"SHOT.WAV", "BOM.WAV", ""}) {
    zoSound::PackRecord record;
    std::vector<uint8_t> formatBytes;
    if (!zoSound::FindPackRecord(file, name, record) || !zoSound::ReadPackFormat(file, record, formatBytes)) continue;
    // Every record the reader accepts must have its data wholly inside the input.
    Check(record.DataOffset() + record.dataSize <= size);
    std::vector<uint8_t> samples(record.dataSize);
    Check(zoSound::ReadPackBytes(file, record.DataOffset(), samples.data(), samples.size()));
    zoSound::WaveFormat format;
    plat::PcmFormat pcm;
    if (!zoSound::DecodeWaveFormat(formatBytes, format) || !zoSound::ToPcmFormat(format, pcm)) continue;
    // With this equality, halfSize is a whole number of blocks, which the refill checks need.
    if (format.avgBytesPerSec != format.samplesPerSec * format.blockAlign) continue;
    // The data is trimmed to whole blocks, so a pass can end exactly on dataSize.
    const uint32_t dataSize = record.dataSize - record.dataSize % format.blockAlign;
    if (dataSize / format.avgBytesPerSec < zoSound::kStreamMinimumSeconds) continue;
    // The loop offset is derived from the input's format size, so the fuzzer steers it too.
    RunRefills(format, dataSize, record.formatSize * 7919u);
  }
  return 0;
}
