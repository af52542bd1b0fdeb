// Sound packs: building them from a folder of WAV files and loading a sound of the current pack.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/sound/pack_reader.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "engine/system.h"
#include "platform/files.h"

std::string gSoundPackPath;

namespace zoSound {
namespace {

constexpr const char* kLoadPack = "zoSound::LoadPack";

bool IsWaveName(const std::string& name) {
  const std::string upper = Capitals(name);
  return upper.size() > 4 && upper.compare(upper.size() - 4, 4, ".WAV") == 0;
}

// The part of a name after its last folder separator.
std::string BareName(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Appends the WAV file at path as a record named recordName. A file that does not read as a WAV file adds
// nothing: an empty record would stop every reader of the pack at it.
void Append(const std::string& pack, const std::string& path, const std::string& recordName) {
  std::vector<uint8_t> format;
  std::vector<uint8_t> data;
  if (ReadWave(path, format, data) != 0) return;
  std::FILE* file = std::fopen((zoSystem::GetAppPath(0) + pack).c_str(), "ab");
  if (!file) return;
  WritePackRecord(file, recordName, format, data);
  std::fclose(file);
}

}  // namespace

void SetPackFile(const std::string& name) { gSoundPackPath = zoSystem::GetAppPath(0) + name; }

int BuildPack(const std::string& pack, const std::string& folder, int fresh) {
  const std::string app = zoSystem::GetAppPath(0);
  if (fresh) std::remove((app + pack).c_str());
  // In a fixed order, so that the same folder always makes the same pack.
  for (const std::string& name : plat::RegularFilesIn(app + folder)) {
    if (!IsWaveName(name)) continue;
    const std::string relative = folder.empty() ? name : folder + "/" + name;
    // Files are read by their real name; the record gets the name in capitals, as packs keep their names.
    Append(pack, app + relative, Capitals(name));
  }
  return 1;
}

void AppendToPack(const std::string& pack, const std::string& wave) {
  Append(pack, zoSystem::GetAppPath(0) + wave, BareName(wave));
}

int LoadPack(const std::string& name, int mix) {
  if (!gSoundAvailable) return -1;
  if (!MixCountAllowed(mix, kLoadPack)) return -1;
  const int slot = TakeSlot(kLoadPack);
  if (slot < 0) return -1;
  std::FILE* file = gSoundPackPath.empty() ? nullptr : std::fopen(gSoundPackPath.c_str(), "rb");
  if (!file) {
    zoSystem::ShowError(kLoadPack, kNoPackFile);
    return -1;
  }
  PackRecord record;
  std::vector<uint8_t> format;
  std::vector<uint8_t> data;
  bool read = FindPackRecord(file, Capitals(name), record) && ReadPackFormat(file, record, format);
  if (read) {
    data.resize(record.dataSize);
    read = ReadPackBytes(file, record.DataOffset(), data.data(), data.size());
  }
  std::fclose(file);
  if (!read) {
    zoSystem::ShowLoadError(kLoadPack, kCannotReadWave, gSoundPackPath + " : " + Capitals(name));
    return -1;
  }
  return FillObject(slot, mix, format, data, name, 1, kLoadPack, kPackNameTooLong);
}

}  // namespace zoSound
