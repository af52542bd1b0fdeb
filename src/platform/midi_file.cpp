#include "platform/midi_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {
namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 beats a minute
constexpr double kMaxSongMicroseconds = 24.0 * 3600.0 * 1e6;
constexpr uint8_t kMetaTempo = 0x51;
constexpr uint8_t kMetaEndOfTrack = 0x2F;

enum class Kind : uint8_t { Message, SysEx, Tempo, TrackEnd };

// An event before the tempo map turns its tick into a frame.
struct TickEvent {
  uint64_t tick;
  Kind kind;
  uint8_t bytes[3];
  uint8_t length;
  uint32_t value;  // tempo, or the offset of a system exclusive body
  uint32_t sysexLength;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Left() const { return bytes_.size() - pos_; }
  size_t Pos() const { return pos_; }
  bool Byte(uint8_t& out) {
    if (AtEnd()) return false;
    out = bytes_[pos_++];
    return true;
  }
  bool Peek(uint8_t& out) const {
    if (AtEnd()) return false;
    out = bytes_[pos_];
    return true;
  }
  bool Big(int count, uint32_t& out) {
    if (Left() < static_cast<size_t>(count)) return false;
    out = 0;
    for (int i = 0; i < count; ++i) out = (out << 8) | bytes_[pos_++];
    return true;
  }
  // A variable-length quantity: at most four bytes, seven bits each.
  bool Vlq(uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b = 0;
      if (!Byte(b)) return false;
      out = (out << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }
  bool Skip(size_t count) {
    if (Left() < count) return false;
    pos_ += count;
    return true;
  }
  std::span<const uint8_t> Take(size_t count) {
    const auto part = bytes_.subspan(pos_, count);
    pos_ += count;
    return part;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

int DataBytes(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

enum class Step { Next, End, Bad };

// Reads one event of a track into out. End when the track's end (or the end of its bytes) is reached.
Step ReadEvent(Reader& in, uint64_t& tick, uint8_t& running, std::vector<TickEvent>& out, std::vector<uint8_t>& sysex) {
  uint32_t delta = 0;
  uint8_t first = 0;
  if (!in.Vlq(delta) || !in.Peek(first)) return Step::End;
  tick += delta;
  TickEvent e{tick, Kind::Message, {}, 0, 0, 0};
  if (first < 0x80) {
    if (running == 0) return Step::Bad;  // data with no status before it
    e.bytes[0] = running;
  } else {
    in.Byte(e.bytes[0]);
  }
  const uint8_t status = e.bytes[0];
  if (status < 0xF0) {
    running = status;
    e.length = static_cast<uint8_t>(1 + DataBytes(status));
    for (int i = 1; i < e.length; ++i) {
      if (!in.Byte(e.bytes[i])) return Step::End;
      e.bytes[i] &= 0x7F;
    }
    out.push_back(e);
    return Step::Next;
  }
  running = 0;
  if (status == 0xF0 || status == 0xF7) {
    uint32_t length = 0;
    if (!in.Vlq(length) || length > in.Left()) return Step::End;
    const auto body = in.Take(length);
    if (status == 0xF7) return Step::Next;  // an escaped packet: nothing a synthesiser needs from a file
    e.kind = Kind::SysEx;
    e.value = static_cast<uint32_t>(sysex.size());
    e.sysexLength = length;
    sysex.insert(sysex.end(), body.begin(), body.end());
    out.push_back(e);
    return Step::Next;
  }
  if (status != 0xFF) return Step::Bad;  // real-time and common messages have no place in a file
  uint8_t type = 0;
  uint32_t length = 0;
  if (!in.Byte(type) || !in.Vlq(length) || length > in.Left()) return Step::End;
  const auto body = in.Take(length);
  if (type == kMetaEndOfTrack) return Step::End;
  if (type == kMetaTempo && length == 3) {
    const uint32_t tempo = (uint32_t{body[0]} << 16) | (uint32_t{body[1]} << 8) | body[2];
    if (tempo > 0) out.push_back({tick, Kind::Tempo, {}, 0, tempo, 0});
  }
  return Step::Next;
}

// One track's events, appended to out, closed by its end. False for bytes no MIDI file may hold.
bool ReadTrack(std::span<const uint8_t> track, std::vector<TickEvent>& out, std::vector<uint8_t>& sysex) {
  Reader in(track);
  uint64_t tick = 0;
  uint8_t running = 0;
  for (;;) {
    const Step step = ReadEvent(in, tick, running, out, sysex);
    if (step == Step::Bad) return false;
    if (step == Step::End) break;
  }
  out.push_back({tick, Kind::TrackEnd, {}, 0, 0, 0});
  return true;
}

}  // namespace

bool ParseMidiFile(std::span<const uint8_t> bytes, int rate, MidiSong& song) {
  song = MidiSong{};
  if (bytes.size() > kMaxMidiFileBytes || rate <= 0) return false;
  Reader in(bytes);
  uint32_t id = 0, length = 0, format = 0, tracks = 0, division = 0;
  if (!in.Big(4, id) || id != 0x4D546864 /* MThd */ || !in.Big(4, length) || length < 6) return false;
  if (!in.Big(2, format) || !in.Big(2, tracks) || !in.Big(2, division) || !in.Skip(length - 6)) return false;
  if (format > 2 || division == 0) return false;

  // Quarter-note divisions follow the tempo; SMPTE divisions (top bit set) tick at a fixed rate.
  double microsPerTickFixed = 0.0;
  if (division & 0x8000) {
    const int fps = -static_cast<int8_t>(division >> 8);
    const int perFrame = division & 0xFF;
    if (fps <= 0 || perFrame == 0) return false;
    const double framesPerSecond = fps == 29 ? 29.97 : fps;
    microsPerTickFixed = 1e6 / (framesPerSecond * perFrame);
  }

  std::vector<TickEvent> events;
  uint32_t found = 0;
  while (found < tracks && in.Left() >= 8) {
    uint32_t chunk = 0, size = 0;
    in.Big(4, chunk);
    in.Big(4, size);
    // A last chunk cut short is read as far as it goes.
    if (size > in.Left()) song.cutShort = true;
    const auto body = in.Take(std::min<size_t>(size, in.Left()));
    if (chunk != 0x4D54726B /* MTrk */) continue;
    ++found;
    if (!ReadTrack(body, events, song.sysex)) {
      song = MidiSong{};
      return false;
    }
  }
  if (found == 0) return false;
  if (found < tracks) song.cutShort = true;

  // One list in tick order; at equal ticks the earlier track and the earlier event come first.
  std::stable_sort(events.begin(), events.end(),
                   [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });

  double micros = 0.0;
  uint64_t lastTick = 0;
  double microsPerTick = microsPerTickFixed > 0.0 ? microsPerTickFixed : double{kDefaultTempo} / division;
  const double framesPerMicro = rate / 1e6;
  for (const TickEvent& e : events) {
    micros += static_cast<double>(e.tick - lastTick) * microsPerTick;
    lastTick = e.tick;
    if (micros > kMaxSongMicroseconds) {
      song = MidiSong{};
      return false;
    }
    const auto frame = static_cast<int64_t>(std::llround(micros * framesPerMicro));
    switch (e.kind) {
      case Kind::Tempo:
        if (microsPerTickFixed == 0.0) microsPerTick = static_cast<double>(e.value) / division;
        break;
      case Kind::TrackEnd: song.endFrame = std::max(song.endFrame, frame); break;
      case Kind::Message:
      case Kind::SysEx: {
        MidiEvent out;
        out.frame = frame;
        std::memcpy(out.bytes, e.bytes, sizeof(out.bytes));
        out.length = e.length;
        if (e.kind == Kind::SysEx) {
          out.bytes[0] = 0xF0;
          out.sysexOffset = e.value;
          out.sysexLength = e.sysexLength;
        }
        song.events.push_back(out);
        break;
      }
    }
  }
  return true;
}

}  // namespace plat
