#include <gtest/gtest.h>

#include "platform/midi_file.h"
#include "sound_files.h"

using soundtest::MakeMidi;
using soundtest::MakeMidiTracks;
using soundtest::MidiStep;

namespace {

constexpr int kRate = 44100;

struct Timed {
  int64_t frame;
  uint8_t status;
  bool operator==(const Timed&) const = default;
};

std::vector<Timed> Times(const plat::MidiSong& song) {
  std::vector<Timed> out;
  for (const auto& e : song.events) out.push_back({e.frame, e.bytes[0]});
  return out;
}

plat::MidiSong Parse(const std::vector<uint8_t>& bytes) {
  plat::MidiSong song;
  EXPECT_TRUE(plat::ParseMidiFile(bytes, kRate, song));
  return song;
}

}  // namespace

TEST(MidiFile, QuarterNotesAtTheDefaultTempoLastHalfASecondEach) {
  const auto song = Parse(soundtest::FourQuarterNotes());
  ASSERT_EQ(song.events.size(), 9u);
  EXPECT_EQ(song.events[0].bytes[0], 0xC0);
  EXPECT_EQ(song.events[0].length, 2);
  EXPECT_EQ(song.events[2].frame, kRate / 2);
  EXPECT_EQ(song.events[8].frame, 2 * kRate);
  EXPECT_EQ(song.endFrame, 2 * kRate);
}

TEST(MidiFile, TempoChangesRunningStatusAndTracksMergeInTime) {
  // Track 0: tempo map (120 bpm, then 240 bpm after one quarter) and an end of track far behind.
  const std::vector<MidiStep> tempo = {{480, {0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90}}, {960, {0xFF, 0x2F, 0x00}}};
  // Track 1: running status for the second note-on and its note-off (velocity 0).
  const std::vector<MidiStep> notes = {{0, {0x91, 60, 100}}, {480, {62, 100}}, {480, {62, 0}}, {0, {0xFF, 0x2F, 0}}};
  const auto song = Parse(MakeMidiTracks({tempo, notes}));
  EXPECT_EQ(Times(song), (std::vector<Timed>{{0, 0x91}, {kRate / 2, 0x91}, {kRate * 3 / 4, 0x91}}));
  EXPECT_EQ(song.endFrame, kRate / 2 + kRate / 2) << "the tempo track ends last: 960 ticks at 240 bpm";
}

TEST(MidiFile, SmpteDivisionsTickAtAFixedRate) {
  // 25 frames a second, 40 ticks a frame: a millisecond a tick, whatever the tempo says.
  const uint16_t smpte = static_cast<uint16_t>((static_cast<uint8_t>(-25) << 8) | 40);
  const auto song = Parse(MakeMidi({{0, {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}}, {1000, {0x90, 60, 1}}}, smpte));
  EXPECT_EQ(Times(song), (std::vector<Timed>{{kRate, 0x90}}));
}

TEST(MidiFile, SystemExclusiveIsKeptAndATrackCutShortEndsWhereItsBytesEnd) {
  std::vector<uint8_t> file = MakeMidi(
      {{0, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}, {480, {0x90, 60, 100}}, {480, {0x80, 60, 0}}});
  file.resize(file.size() - 1);  // the last data byte is lost
  const auto song = Parse(file);
  ASSERT_EQ(song.events.size(), 2u);
  EXPECT_EQ(song.events[0].bytes[0], 0xF0);
  EXPECT_EQ(std::vector<uint8_t>(song.sysex.begin() + song.events[0].sysexOffset,
                                 song.sysex.begin() + song.events[0].sysexOffset + song.events[0].sysexLength),
            (std::vector<uint8_t>{0x7E, 0x7F, 0x09, 0x01, 0xF7}));
  EXPECT_EQ(song.endFrame, kRate) << "the delta of the lost event still counts";
}

// A file that ends early plays what it holds; only a file shorter than its header and chunks say is cut short.
TEST(MidiFile, AFileThatEndsEarlyIsReadAsFarAsItGoesAndMarkedCutShort) {
  const std::vector<uint8_t> whole = soundtest::FourQuarterNotes();
  std::vector<uint8_t> halved = whole;
  halved.resize(whole.size() / 2);
  const std::vector<MidiStep> notes = {{0, {0x90, 60, 100}}, {480, {0x80, 60, 0}}, {0, {0xFF, 0x2F, 0}}};
  std::vector<uint8_t> secondTrackLost = MakeMidiTracks({notes, notes});
  secondTrackLost.resize(MakeMidi(notes).size());  // the header and the first chunk, whole
  std::vector<uint8_t> noEndOfTrack = MakeMidi({{0, {0x90, 60, 100}}, {480, {0x80, 60, 0}}});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool cutShort;
    size_t events;
  } const cases[] = {
      {"whole", whole, false, 9},
      {"halved", halved, true, 2},  // the program change and the first note-on
      {"second track lost", secondTrackLost, true, 2},
      {"no end of track, every byte there", noEndOfTrack, false, 2},
  };
  for (const Case& c : cases) {
    const auto song = Parse(c.bytes);
    EXPECT_EQ(song.cutShort, c.cutShort) << c.what;
    EXPECT_EQ(song.events.size(), c.events) << c.what;
  }
}

TEST(MidiFile, BytesThatAreNoSongAreRefused) {
  std::vector<uint8_t> noDivision = soundtest::FourQuarterNotes();
  noDivision[12] = noDivision[13] = 0;
  std::vector<uint8_t> noTrack = soundtest::FourQuarterNotes();
  noTrack.resize(14);
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1},
      noDivision,
      noTrack,
      MakeMidi({{0, {0xF8}}}),     // a real-time message has no place in a file
      MakeMidi({{0, {60, 100}}}),  // data with no status before it
      MakeMidi({{0x0FFFFFFF, {0x90, 60, 1}}, {0x0FFFFFFF, {0x90, 60, 1}}}, 1),  // far longer than a day
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    plat::MidiSong song;
    song.endFrame = 7;
    EXPECT_FALSE(plat::ParseMidiFile(bad[i], kRate, song)) << i;
    EXPECT_TRUE(song.events.empty() && song.endFrame == 0) << i;
  }
}
