/*
 * Tests pack files. BuildPack and AppendToPack write records, LoadPack finds a record from a
 * lower-case name, broken packs are refused, and LoadStream plays long records in streamed form
 * with refills, loops, an end, refusals and restore. The tests build packs in memory with Record
 * and Join, write them with Pack, and check them either by walking the records with RecordNames or
 * by rendering the mix through PlayFor. PlayFor calls Streaming once per game frame. Samples turns
 * a recipe's bytes back into 16-bit values to compare with what was heard.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "platform/audio.h"
#include "sound_fixture.h"

namespace {

using soundtest::PackRecordBytes;
using soundtest::WaveRecipe;

WaveRecipe Mono(uint32_t rate, size_t frames) {
  WaveRecipe recipe;
  recipe.rate = rate;
  recipe.data = soundtest::Ramp16(frames);
  return recipe;
}

std::vector<uint8_t> Record(const std::string& name, const WaveRecipe& recipe) {
  // The data size is taken from the data itself, so the record is consistent until a test changes
  // its bytes.
  return PackRecordBytes(static_cast<uint32_t>(recipe.data.size()), name, soundtest::FormatRecord(recipe), recipe.data);
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const zoSound::SoundObject& Obj(int handle) { return gSoundObjects[handle]; }

// The names of a pack's records, read the plain way.
std::vector<std::string> RecordNames(const std::vector<uint8_t>& pack) {
  std::vector<std::string> names;
  size_t at = 0;
  auto u32 = [&](size_t p) {
    // Reads a little-endian 32-bit value. The top byte is widened first, so shifting it by 24
    // cannot reach an int's sign bit.
    return pack[p] | (pack[p + 1] << 8) | (pack[p + 2] << 16) | (uint32_t{pack[p + 3]} << 24);
  };
  // Each record is a data size, a NUL-ended name, a format size, the format bytes and then the
  // data.
  while (at + 4 <= pack.size()) {
    const uint32_t dataSize = u32(at);
    std::string name(reinterpret_cast<const char*>(&pack[at + 4]));
    at += 4 + name.size() + 1;
    const uint32_t formatSize = u32(at);
    at += 4 + formatSize + dataSize;
    names.push_back(name);
  }
  return names;
}

}  // namespace

class SoundPacks : public SoundTest {
 protected:
  // Writes the pack and makes it the current one.
  void Pack(const std::vector<uint8_t>& bytes) {
    soundtest::WriteFile(Path("p.pak"), bytes);
    zoSound::SetPackFile(Name("p.pak"));
  }
  // Plays the game for a number of seconds, refilling streams once per frame; the mix, left channel only.
  std::vector<int16_t> PlayFor(double seconds) {
    std::vector<int16_t> left;
    // seconds * 60 game frames of kMixRate / 60 frames each.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      const auto out = Render(plat::kMixRate / 60);
      for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
      // Refills come after each frame's mix, once per frame, as in a running game.
      zoSound::Streaming();
    }
    return left;
  }
  static std::vector<int16_t> Samples(const WaveRecipe& recipe, size_t from = 0) {
    std::vector<int16_t> out;
    // `from` counts frames of 2 bytes. The i + 1 test leaves out an odd trailing byte.
    for (size_t i = 2 * from; i + 1 < recipe.data.size(); i += 2) {
      out.push_back(static_cast<int16_t>(recipe.data[i] | (recipe.data[i + 1] << 8)));
    }
    return out;
  }
};

TEST_F(SoundPacks, BuildPackWritesARecordPerWaveFileNamedInCapitalsAndAppendsWhenNotFresh) {
  std::filesystem::create_directories(Path("w"));
  Wave("w/shot.wav", Mono(22050, 10));
  Wave("w/Bom.WAV", Mono(11025, 20));
  // A file that is not a WAV file sits in the folder to show that it is skipped.
  soundtest::WriteFile(Path("w/notes.txt"), {1, 2, 3});
  const std::string folder = Name("w");
  // Flag 1 writes a new pack. Flag 0 appends, which doubles the count to 4, and flag 1 again gets
  // back to 2.
  EXPECT_EQ(zoSound::BuildPack(Name("p.pak"), folder, 1), 1);
  EXPECT_EQ(RecordNames(soundtest::ReadFile(Path("p.pak"))), (std::vector<std::string>{"BOM.WAV", "SHOT.WAV"}));
  EXPECT_EQ(zoSound::BuildPack(Name("p.pak"), folder, 0), 1);
  EXPECT_EQ(RecordNames(soundtest::ReadFile(Path("p.pak"))).size(), 4u);
  EXPECT_EQ(zoSound::BuildPack(Name("p.pak"), folder, 1), 1);
  EXPECT_EQ(RecordNames(soundtest::ReadFile(Path("p.pak"))).size(), 2u);
  // A file that does not read as a WAV file adds nothing.
  zoSound::AppendToPack(Name("p.pak"), Name("w/notes.txt"));
  EXPECT_EQ(RecordNames(soundtest::ReadFile(Path("p.pak"))).size(), 2u);
}

TEST_F(SoundPacks, LoadPackFindsTheRecordByItsNameInCapitals) {
  const WaveRecipe bom = Mono(11025, 300);
  Pack(Join({Record("SHOT.WAV", Mono(22050, 100)), Record("BOM.WAV", bom)}));
  const int h = zoSound::LoadPack("bom.wav", 2);
  ASSERT_EQ(h, 0);
  EXPECT_EQ(Obj(h).fromPack, 1u);
  EXPECT_EQ(Obj(h).mixCount, 2u);
  EXPECT_EQ(Obj(h).defaultFrequency, 11025u);
  // The whole record is loaded: 300 frames * 2 bytes = 600 bytes in the duplicate's voice.
  EXPECT_EQ(plat::VoiceBytes(Obj(h).buffers[1]), bom.data.size());
  EXPECT_EQ(zoSound::LoadPack("none.wav", 1), -1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"zoSound::LoadPack : WAVEファイルを読み込めません"});
}

TEST_F(SoundPacks, ARecordWithExtraFormatBytesDoesNotHideTheRecordsAfterIt) {
  WaveRecipe odd = Mono(22050, 10);
  odd.tag = 2;
  // Tag 2 with 7 extra bytes makes a 25-byte format record. The reader must use the stored format
  // size to reach SHOT.WAV.
  odd.extra = {1, 2, 3, 4, 5, 6, 7};
  Pack(Join({Record("ODD.WAV", odd), Record("SHOT.WAV", Mono(22050, 100))}));
  EXPECT_EQ(zoSound::LoadPack("shot.wav", 1), 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(SoundPacks, LoadPackBeforeAnyPackFileShowsTheBox) {
  EXPECT_EQ(zoSound::LoadPack("shot.wav", 1), -1);
  EXPECT_EQ(zoSound::LoadStream("shot.wav", 0), -1);
  EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"zoSound::LoadPack : パックファイル名が指定されていません",
                                                   "zoSound::LoadStream : パックファイル名が指定されていません"}));
}

TEST_F(SoundPacks, BrokenPacksAreRefusedAndEndTheSearch) {
  const std::vector<uint8_t> shot = Record("SHOT.WAV", Mono(22050, 100));
  std::vector<uint8_t> hugeData = Record("A.WAV", Mono(22050, 4));
  hugeData[0] = 0xF0, hugeData[1] = hugeData[2] = hugeData[3] = 0xFF;  // a data size near 2^32
  std::vector<uint8_t> shortFormat = Record("SHOT.WAV", Mono(22050, 4));
  // Offset 13 follows the 4-byte data size and "SHOT.WAV" with its NUL. It is the low byte of the
  // format size, which is normally 18.
  shortFormat[4 + 9] = 10;  // the format size: 10 bytes
  // A data size of 4, then a name with no NUL before the file ends.
  std::vector<uint8_t> unterminated = {4, 0, 0, 0, 'S', 'H', 'O', 'T'};
  const std::vector<uint8_t> longName = Record(std::string(200, 'L'), Mono(22050, 4));
  struct Case {
    const char* what;
    std::vector<uint8_t> pack;
    std::string wanted;
    bool found;
  };
  const std::vector<Case> cases = {
      {"a data size beyond the file ends the search", Join({hugeData, shot}), "shot.wav", false},
      {"a format shorter than its record", shortFormat, "shot.wav", false},
      {"a name that never ends", unterminated, "shot.wav", false},
      {"a long name is skipped like any other", Join({longName, shot}), "shot.wav", true},
      {"a wanted name past the name buffer matches nothing", Join({longName, shot}), std::string(200, 'l'), false},
      {"an empty file", {}, "shot.wav", false},
  };
  for (const Case& c : cases) {
    Pack(c.pack);
    const int h = zoSound::LoadPack(c.wanted, 1);
    EXPECT_EQ(h >= 0, c.found) << c.what;
    // Releasing keeps the next case's handle at slot 0.
    if (h >= 0) zoSound::ReleaseObject(h);
    const auto boxes = TakeBoxes();
    if (!c.found) {
      EXPECT_EQ(boxes, std::vector<std::string>{"zoSound::LoadPack : WAVEファイルを読み込めません"}) << c.what;
    }
  }
}

TEST_F(SoundPacks, AShortSoundLoadsAsAnOrdinaryObject) {
  // Three seconds is short enough that it loads whole. dataSize 0 marks an object that does not
  // stream.
  Pack(Record("S.WAV", Mono(22050, 3 * 22050)));
  const int h = zoSound::LoadStream("s.wav", 0);
  ASSERT_EQ(h, 0);
  EXPECT_EQ(Obj(h).stream.dataSize, 0u);
  EXPECT_EQ(Obj(h).mixCount, 1u);
  EXPECT_EQ(Obj(h).fromPack, 1u);
}

TEST_F(SoundPacks, AStreamHoldsFourSecondsAndRefillsTwo) {
  Pack(Record("S.WAV", Mono(22050, 6 * 22050)));
  const int h = zoSound::LoadStream("s.wav", 0);
  ASSERT_EQ(h, 0);
  // Mono 16-bit at 22050 Hz is 44100 bytes a second. The buffer holds 4 s (176400 bytes) and each
  // refill is half of it; the data is 6 s (264600 bytes).
  EXPECT_EQ(Obj(h).stream.bufferSize, 4u * 44100);
  EXPECT_EQ(Obj(h).stream.halfSize, 2u * 44100);
  EXPECT_EQ(Obj(h).stream.dataSize, 6u * 44100);
  EXPECT_EQ(plat::VoiceBytes(Obj(h).buffers[0]), 4u * 44100);
}

TEST_F(SoundPacks, ALoopingStreamPlaysItsDataOverAndOverFromTheLoopPoint) {
  const WaveRecipe song = Mono(plat::kMixRate, 6 * plat::kMixRate + 1234);
  Pack(Record("SONG.WAV", song));
  const std::vector<int16_t> data = Samples(song);
  for (uint32_t loopFrame : {0u, static_cast<uint32_t>(data.size() / 2)}) {
    // The loop point is passed in bytes, two per frame; the cases are the start and the middle of
    // the data.
    const int h = zoSound::LoadStream("song.wav", 2 * loopFrame);
    ASSERT_GE(h, 0);
    zoSound::PlayLoop(h, -1);
    const auto heard = PlayFor(16);
    std::vector<int16_t> expect = data;
    while (expect.size() < heard.size()) expect.insert(expect.end(), data.begin() + loopFrame, data.end());
    expect.resize(heard.size());
    EXPECT_TRUE(heard == expect) << "loop point " << loopFrame;
    zoSound::ReleaseObject(h);
  }
}

TEST_F(SoundPacks, AStreamPlayedOnceStopsAfterItsDataWithSilenceBehind) {
  // The data is 5 s + 5000 frames, so it ends part way through a 2-second half.
  const WaveRecipe once = Mono(plat::kMixRate, 5 * plat::kMixRate + 5000);
  Pack(Record("ONCE.WAV", once));
  const int h = zoSound::LoadStream("once.wav", 0);
  zoSound::Play(h, -1);
  const auto heard = PlayFor(9);
  const std::vector<int16_t> data = Samples(once);
  ASSERT_GT(heard.size(), data.size());
  EXPECT_TRUE(std::equal(data.begin(), data.end(), heard.begin()));
  EXPECT_TRUE(
      std::all_of(heard.begin() + static_cast<ptrdiff_t>(data.size()), heard.end(), [](int16_t s) { return s == 0; }));
  EXPECT_FALSE(plat::VoicePlaying(Obj(h).buffers[0]));
}

TEST_F(SoundPacks, StreamFormatsAndLoopPointsTheArithmeticCannotUseAreRefused) {
  WaveRecipe noRate = Mono(22050, 6 * 22050);
  noRate.avgBytesPerSec = 0;
  Pack(Join({Record("ZERO.WAV", noRate), Record("S.WAV", Mono(22050, 6 * 22050))}));
  EXPECT_EQ(zoSound::LoadStream("zero.wav", 0), -1);
  // A loop point at the very end of the data, or far beyond it, is refused; one sample short of
  // the end, 6 * 44100 - 2, is accepted.
  EXPECT_EQ(zoSound::LoadStream("s.wav", 6 * 44100), -1);
  EXPECT_EQ(zoSound::LoadStream("s.wav", 0xFFFFFFFFu), -1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>(3, "zoSound::LoadStream : サウンドバッファが生成できません"));
  EXPECT_EQ(zoSound::LoadStream("s.wav", 6 * 44100 - 2), 0);
}

TEST_F(SoundPacks, AStreamWhosePackIsGoneStopsRefillingWithTheBox) {
  Pack(Record("S.WAV", Mono(plat::kMixRate, 6 * plat::kMixRate)));
  const int h = zoSound::LoadStream("s.wav", 0);
  zoSound::PlayLoop(h, -1);
  EXPECT_EQ(zoSound::Streaming(), 1);
  PlayFor(1);
  // Deleting the pack during play makes the next refill fail with the box.
  std::filesystem::remove(Path("p.pak"));
  PlayFor(2);
  EXPECT_EQ(TakeBoxes()[0], "zoSound::Streaming : パックファイル名が指定されていません");
  EXPECT_EQ(zoSound::ResetStream(h), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"zoSound::ResetStream : パックファイル名が指定されていません"});
  // A pack of 100 zero bytes exists but gives a different box from the missing file.
  soundtest::WriteFile(Path("p.pak"), std::vector<uint8_t>(100, 0));
  EXPECT_EQ(zoSound::ResetStream(h), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"zoSound::ResetStream : ストリーミング再生できません"});
}

TEST_F(SoundPacks, RestoreReloadsStreamsFromTheirOwnPack) {
  Pack(Record("S.WAV", Mono(22050, 6 * 22050)));
  const int h = zoSound::LoadStream("s.wav", 4000);
  // After the current pack name changes, Restore still reloads the stream from the pack it came
  // from and keeps its 4000-byte loop offset.
  zoSound::SetPackFile(Name("other.pak"));
  zoSound::Restore();
  EXPECT_EQ(Obj(h).stream.dataSize, 6u * 44100);
  EXPECT_EQ(Obj(h).stream.loopStart - Obj(h).stream.dataStart, 4000u);
  EXPECT_GE(Obj(h).buffers[0], 0);
  EXPECT_TRUE(TakeBoxes().empty());
}
