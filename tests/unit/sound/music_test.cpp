#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/sound/sound.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/music.h"
#include "platform/window.h"
#include "shell/input.h"
#include "sound_fixture.h"

namespace {

constexpr int64_t kSongFrames = 2 * plat::kMixRate;  // FourQuarterNotes lasts two seconds
constexpr int kBlock = 512;                          // the device's block

struct Heard {
  int64_t frame;  // frames rendered before the message came
  uint8_t status;
  uint8_t key;
};

// Notes what the service sends, against the frames it has had rendered.
class FakeSynth final : public plat::music::Synth {
 public:
  struct Log {
    std::vector<Heard> heard;
    int notesOff = 0;
    int resets = 0;
    int64_t rendered = 0;
  };
  explicit FakeSynth(Log* log) : log_(log) {}
  void Message(const uint8_t* bytes, int length) override {
    log_->heard.push_back({log_->rendered, bytes[0], length > 1 ? bytes[1] : uint8_t{0}});
  }
  void SystemExclusive(const uint8_t*, int) override { log_->heard.push_back({log_->rendered, 0xF0, 0}); }
  void NotesOff() override { ++log_->notesOff; }
  void Reset() override { ++log_->resets; }
  void Render(float* stereo, int frames) override {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    log_->rendered += frames;
  }

 private:
  Log* log_;
};

}  // namespace

class Music : public SoundTest {
 protected:
  void UseFake() { plat::music::UseSynth(std::make_unique<FakeSynth>(&log_)); }
  std::string Song(const std::string& file = "song.mid") {
    soundtest::WriteFile(Path(file), soundtest::FourQuarterNotes());
    return Name(file);
  }
  // Renders in device blocks, passing each event to the window procedure between blocks as the main loop
  // does. Returns the frames of the blocks after which a song end arrived.
  std::vector<int64_t> Run(int64_t frames, std::vector<int16_t>* left = nullptr) {
    std::vector<int64_t> ends;
    for (int64_t done = 0; done < frames; done += kBlock) {
      const auto out = Render(kBlock);
      if (left) {
        for (size_t i = 0; i < out.size(); i += 2) left->push_back(out[i]);
      }
      rendered_ += kBlock;
      plat::Event event;
      while (plat::PollEvent(event)) {
        if (event.type == plat::EventType::SongEnded) ends.push_back(rendered_);
        WindowProc(event);
      }
    }
    return ends;
  }
  std::vector<int64_t> NoteOnFrames() const {
    std::vector<int64_t> frames;
    for (const Heard& h : log_.heard) {
      if ((h.status & 0xF0) == 0x90) frames.push_back(h.frame);
    }
    return frames;
  }

  FakeSynth::Log log_;
  int64_t rendered_ = 0;
};

TEST_F(Music, PlayStopAndTheLoopRestartSendTheSequencerCommandsInOrder) {
  UseFake();
  plat::music::TraceCommands(true);
  zoSound::PlayMidi(Song(), 1);
  EXPECT_EQ(plat::music::TakeTrace(), "open seek play");
  EXPECT_EQ(gMidiOpen, 1u);
  EXPECT_EQ(zoSound::QueryMidiMode(), "playing");
  EXPECT_EQ(Run(kSongFrames + kBlock).size(), 1u);
  EXPECT_EQ(plat::music::TakeTrace(), "seek play") << "the end restarts the song";
  EXPECT_EQ(gMidiFinished, 1u);
  EXPECT_EQ(gMidiStatus, "stopped") << "the mode the window procedure saw";
  zoSound::PlayMidi(Song("other.mid"), 1);
  EXPECT_EQ(plat::music::TakeTrace(), "stop close open seek play") << "a new song closes the old first";
  zoSound::StopMidi();
  zoSound::StopMidi();
  EXPECT_EQ(plat::music::TakeTrace(), "stop close") << "a second stop sends nothing";
  EXPECT_EQ(gMidiOpen, 0u);
  zoSound::CloseMidi();
  EXPECT_EQ(plat::music::TakeTrace(), "stop close");
  EXPECT_EQ(zoSound::QueryMidiMode(), "");
}

TEST_F(Music, ALoopedSongRestartsExactlyWhereItEnded) {
  UseFake();
  zoSound::PlayMidi(Song(), 1);
  const auto ends = Run(3 * kSongFrames);
  ASSERT_EQ(ends.size(), 3u);
  // Each end is seen with the block in which its last event played, and the ends do not drift.
  for (int64_t k = 1; k <= 3; ++k) EXPECT_EQ(ends[k - 1], (k * kSongFrames / kBlock + 1) * kBlock) << k;
  const auto on = NoteOnFrames();
  ASSERT_EQ(on.size(), 4u * 3);
  const std::vector<int64_t> first(on.begin(), on.begin() + 4);
  EXPECT_EQ(first, (std::vector<int64_t>{0, kSongFrames / 4, kSongFrames / 2, 3 * kSongFrames / 4}));
  for (int pass = 1; pass < 3; ++pass) {
    // The note due on the very frame of the end comes with the next block; the rest keep the beat exactly.
    EXPECT_GE(on[4 * pass], pass * kSongFrames);
    EXPECT_LT(on[4 * pass], pass * kSongFrames + kBlock);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(on[4 * pass + i], pass * kSongFrames + first[i]) << pass << " " << i;
  }
  EXPECT_EQ(log_.resets, 1) << "the song was opened once";
}

TEST_F(Music, WithoutLoopTheSongIsClosedAtItsEnd) {
  UseFake();
  zoSound::PlayMidi(Song(), 0);
  Run(kSongFrames + kBlock);
  EXPECT_EQ(gMidiOpen, 0u);
  EXPECT_EQ(gMidiFinished, 1u);
  EXPECT_EQ(zoSound::QueryMidiMode(), "");
  EXPECT_EQ(NoteOnFrames().size(), 4u);
}

TEST_F(Music, AnEndThatArrivesAfterTheGameMovedOnIsIgnored) {
  UseFake();
  zoSound::PlayMidi(Song(), 1);
  Render(static_cast<int>(kSongFrames) + kBlock);  // the end is posted and waits in the queue
  zoSound::PlayMidi(Song("next.mid"), 1);          // meanwhile the game starts the next song
  plat::music::TraceCommands(true);
  Run(kBlock);
  EXPECT_EQ(plat::music::TakeTrace(), "") << "the new song plays on";
  EXPECT_EQ(gMidiFinished, 0u);
  EXPECT_EQ(gMidiStatus, "playing");
}

TEST_F(Music, AMissingFileLeavesTheGameSilentWithTheSongMarkedOpen) {
  UseFake();
  zoSound::PlayMidi(Name("missing.mid"), 1);
  EXPECT_EQ(gMidiOpen, 1u);
  EXPECT_EQ(zoSound::QueryMidiMode(), "");
  soundtest::WriteFile(Path("junk.mid"), {'M', 'T', 'h', 'd', 1, 2, 3});
  zoSound::PlayMidi(Name("junk.mid"), 1);
  EXPECT_EQ(zoSound::QueryMidiMode(), "");
  plat::PostSongEnded();
  Run(kBlock);
  EXPECT_EQ(gMidiFinished, 0u);
  EXPECT_TRUE(log_.heard.empty());
  zoSound::StopMidi();
  EXPECT_EQ(gMidiOpen, 0u);
}

// A song cut short plays what it holds, and one line on stderr names it; a whole song says nothing.
TEST_F(Music, ASongCutShortPlaysItsFirstPartAndIsNamedOnce) {
  UseFake();
  std::vector<uint8_t> halved = soundtest::FourQuarterNotes();
  halved.resize(halved.size() / 2);
  soundtest::WriteFile(Path("halved.mid"), halved);
  testing::internal::CaptureStderr();
  zoSound::PlayMidi(Song("whole.mid"), 1);
  zoSound::PlayMidi(Name("halved.mid"), 1);
  Run(kSongFrames / 4);  // what is left of the song: its first note, its note-off lost
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "zantorex: the song " + Path("halved.mid") + " is cut short: it plays as far as it goes\n");
  EXPECT_EQ(zoSound::QueryMidiMode(), "playing");
  EXPECT_EQ(NoteOnFrames(), (std::vector<int64_t>{0})) << "its first note";
}

TEST_F(Music, APathWithBlanksPlays) {
  UseFake();
  std::filesystem::create_directories(Path("with blanks"));
  zoSound::PlayMidi(Song("with blanks/the song.mid"), 1);
  EXPECT_EQ(zoSound::QueryMidiMode(), "playing");
}

TEST_F(Music, StopReleasesTheNotesAndTheSongStaysWhereItStopped) {
  UseFake();
  zoSound::PlayMidi(Song(), 1);
  Run(kSongFrames / 2);
  plat::music::Stop();
  EXPECT_EQ(log_.notesOff, 1);
  EXPECT_EQ(zoSound::QueryMidiMode(), "stopped");
  const size_t heard = log_.heard.size();
  Run(kSongFrames);
  EXPECT_EQ(log_.heard.size(), heard) << "nothing plays while stopped, and no end comes";
  EXPECT_EQ(gMidiFinished, 0u);
}

// The real synthesiser with the General MIDI soundfont, rendered offline.
TEST_F(Music, TheSoundfontRendersTheSongAndItsLoopWithoutAGap) {
  zoSound::PlayMidi(Song(), 1);
  if (zoSound::QueryMidiMode().empty()) GTEST_SKIP() << "no soundfont installed";
  std::vector<int16_t> left;
  Run(kSongFrames + plat::kMixRate / 2, &left);
  auto rms = [&](int64_t from, int64_t count) {
    double sum = 0;
    for (int64_t i = from; i < from + count; ++i) sum += static_cast<double>(left[i]) * left[i];
    return std::sqrt(sum / static_cast<double>(count));
  };
  EXPECT_GT(rms(0, kSongFrames), 300.0) << "the song is heard";
  // Across the seam: the restart's first note is sounding within the first 20 ms of the second pass.
  const int64_t seam = kSongFrames;
  EXPECT_GT(rms(seam + plat::kMixRate / 50, plat::kMixRate / 20),
            rms(seam - plat::kMixRate / 20, plat::kMixRate / 20) / 4);
  EXPECT_GT(rms(seam + plat::kMixRate / 50, plat::kMixRate / 20), 300.0);
}
