/*
 * Compiles a text song notation into a Song of timed note events per track, then encodes that Song
 * as a format-1 Standard MIDI File. CompileSong sorts source lines into song settings, named
 * patterns and raw track bodies, then runs each body through Play and PlayToken, a character-level
 * interpreter that keeps its cursor (tick, octave, default length, velocity, gate, transpose) in a
 * TrackState and recurses for repeats and patterns. It then checks that tracks sharing a channel
 * agree on its settings and that every track ends on the same bar line. EncodeSmf writes a
 * conductor track with the title, tempo and meter, then one chunk per SongTrack, ordering events
 * within a tick as set-up, releases, then new notes.
 */
#include "music_compiler.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

namespace assetgen {

// A whole note is 4 quarters, scaled by beatsPerBar/beatUnit: in 3/4 that is 480*4*3/4 = 1440
// ticks, and 6/8 gives the same 1440.
int64_t Song::TicksPerBar() const { return int64_t{kTicksPerQuarter} * 4 * beatsPerBar / beatUnit; }

// Ticks become quarters, and tempo is quarters per minute: 1920 ticks at 120 is 4 quarters * 60 /
// 120 = 2 seconds.
double Song::Seconds() const { return static_cast<double>(length) / kTicksPerQuarter * 60.0 / tempo; }

namespace {

// 1920 ticks; every note length must divide it evenly.
constexpr int kWholeNote = kTicksPerQuarter * 4;
// Caps pattern-in-pattern nesting, so a pattern that calls itself ends in an error instead of
// endless recursion.
constexpr int kMaxMacroDepth = 16;

// General MIDI percussion keys by the letter the notation gives them.
int DrumKey(char letter) {
  // Only upper-case letters are drums, so they never clash with the lower-case note letters; -1
  // marks any other letter.
  switch (letter) {
    case 'K': return 36;  // bass drum
    case 'B': return 35;  // second bass drum
    case 'S': return 38;  // snare
    case 'R': return 40;  // rim-heavy snare
    case 'P': return 39;  // clap
    case 'H': return 42;  // closed hat
    case 'Q': return 44;  // pedal hat
    case 'O': return 46;  // open hat
    case 'C': return 49;  // crash
    case 'X': return 57;  // second crash
    case 'Z': return 55;  // splash
    case 'Y': return 51;  // ride
    case 'T': return 50;  // high tom
    case 'M': return 47;  // middle tom
    case 'L': return 43;  // floor tom
    case 'G': return 52;  // china
    case 'W': return 54;  // tambourine
    default: return -1;
  }
}

// Semitones above c within an octave; -1 means the letter is not a note name.
int NoteOffset(char letter) {
  switch (letter) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'b': return 11;
    default: return -1;
  }
}

// Shared by reference through every nested Play call, so an octave, length or velocity change made
// inside a repeat or pattern is still in force after it returns.
struct TrackState {
  SongTrack* track;
  const Song* song;
  const std::map<std::string, std::pair<std::string, int>>* macros;
  // Where the next note or rest starts; only whole tokens advance it, never AddNote.
  int64_t tick = 0;
  int octave = 4;
  // An eighth note, 240 ticks.
  int defaultLength = kWholeNote / 8;
  int velocity = 96;
  int gate = 7;  // eighths of the length the key is held
  int transpose = 0;
  // Counts only pattern calls, not repeats.
  int depth = 0;
};

// Reads one span of notation through a string_view, so the text must outlive the Reader; line_ is
// the source line where the span starts, and errors count newlines from there.
class Reader {
 public:
  Reader(std::string_view text, int line) : text_(text), line_(line) {}
  // Whitespace is skipped only here, between tokens, so a space inside a token such as "c 4"
  // splits it into two tokens.
  bool Done() {
    SkipSpace();
    return pos_ >= text_.size();
  }
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  char Take() { return text_[pos_++]; }
  bool Accept(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  // A '-' counts as a sign only when a digit follows it, so "_-3" reads as -3.
  bool AtNumber() const {
    const char c = Peek();
    return std::isdigit(static_cast<unsigned char>(c)) ||
           (c == '-' && pos_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])));
  }
  // Stops with an error once the value passes 1000000, which keeps the int from overflowing.
  int Number() {
    if (!AtNumber()) Fail("a number was expected");
    bool negative = Accept('-');
    int v = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      v = v * 10 + (Take() - '0');
      if (v > 1000000) Fail("number too large");
    }
    return negative ? -v : v;
  }
  std::string Word() {
    std::string w;
    while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_') w += Take();
    if (w.empty()) Fail("a name was expected");
    return w;
  }
  // Text up to the bracket that closes the one just read.
  std::string_view Bracketed(char open, char close) {
    const size_t start = pos_;
    int depth = 1;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == open) ++depth;
      if (c == close && --depth == 0) return text_.substr(start, pos_ - 1 - start);
    }
    // Fail never returns, so the function needs no return after the loop.
    Fail(std::string("unclosed '") + open + "'");
  }
  int LineAt(size_t pos) const {
    return line_ + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<ptrdiff_t>(pos), '\n'));
  }
  int Line() const { return LineAt(pos_); }
  [[noreturn]] void Fail(const std::string& what) const {
    throw SongError("line " + std::to_string(Line()) + ": " + what);
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  std::string_view text_;
  size_t pos_ = 0;
  int line_;
};

// A length after a note: "4", "8.", "2.." or nothing for the default.
int64_t ReadLength(Reader& in, const TrackState& st) {
  int64_t len = st.defaultLength;
  if (std::isdigit(static_cast<unsigned char>(in.Peek()))) {
    const int n = in.Number();
    if (n <= 0 || kWholeNote % n != 0) in.Fail("length " + std::to_string(n) + " does not divide a whole note");
    len = kWholeNote / n;
  }
  int64_t add = len / 2;
  while (in.Accept('.')) {
    len += add;
    add /= 2;
  }
  while (in.Accept('^')) {
    if (!std::isdigit(static_cast<unsigned char>(in.Peek()))) in.Fail("a length must follow '^'");
    const int n = in.Number();
    if (n <= 0 || kWholeNote % n != 0) in.Fail("bad tied length");
    int64_t tied = kWholeNote / n, tiedAdd = tied / 2;
    while (in.Accept('.')) {
      tied += tiedAdd;
      tiedAdd /= 2;
    }
    len += tied;
  }
  return len;
}

// Octave 4 puts c at key 60; "f#" there is 60+5+1 = 66. Accidentals may repeat, and transpose is
// added before the 0..127 check.
int ReadPitch(Reader& in, TrackState& st, char letter) {
  int key = (st.octave + 1) * 12 + NoteOffset(letter) + st.transpose;
  for (;;) {
    if (in.Accept('+') || in.Accept('#')) {
      ++key;
    } else if (in.Accept('-')) {
      --key;
    } else {
      break;
    }
  }
  if (key < 0 || key > 127) in.Fail("note out of the MIDI range");
  return key;
}

// Drums ring for at most a sixteenth (120 ticks) whatever their length. Pitched notes hold
// len*gate/8 ticks, never less than 1, so a quarter at gate 7 holds 420. The clamp caps an
// accented velocity at 127.
void AddNote(TrackState& st, int key, int64_t len, int velocity, bool drum) {
  const int64_t held = drum ? std::min<int64_t>(len, kTicksPerQuarter / 4) : std::max<int64_t>(1, len * st.gate / 8);
  st.track->notes.push_back({st.tick, held, key, std::clamp(velocity, 1, 127)});
}

void Play(TrackState& st, std::string_view text, int line);

// A leading '!' adds 24 to the velocity, but only a note, drum or chord may follow it. Note
// letters are tested first, so 'b' is a pitch while 'B' is a drum.
void PlayToken(TrackState& st, Reader& in) {
  const char c = in.Take();
  int accent = 0;
  char head = c;
  if (c == '!') {
    accent = 24;
    head = in.Take();
  }
  if (NoteOffset(head) >= 0) {
    const int key = ReadPitch(in, st, head);
    const int64_t len = ReadLength(in, st);
    AddNote(st, key, len, st.velocity + accent, false);
    st.tick += len;
    return;
  }
  if (DrumKey(head) >= 0) {
    const int64_t len = ReadLength(in, st);
    AddNote(st, DrumKey(head), len, st.velocity + accent, true);
    st.tick += len;
    return;
  }
  if (accent != 0) in.Fail("'!' must come before a note or a drum");
  switch (c) {
    // A rest only moves the tick.
    case 'r': st.tick += ReadLength(in, st); return;
    // No octave range check here; ReadPitch rejects keys that fall outside the MIDI range.
    case 'o': st.octave = in.Number(); break;
    case '<': --st.octave; break;
    case '>': ++st.octave; break;
    // The dots follow the same rule as ReadLength, but ties are not accepted: "l8." gives 240+120
    // = 360.
    case 'l': {
      const int n = in.Number();
      if (n <= 0 || kWholeNote % n != 0) in.Fail("bad default length");
      st.defaultLength = kWholeNote / n;
      int64_t add = st.defaultLength / 2;
      while (in.Accept('.')) {
        st.defaultLength += static_cast<int>(add);
        add /= 2;
      }
      break;
    }
    // Velocity and gate are clamped, not rejected.
    case 'v': st.velocity = std::clamp(in.Number(), 1, 127); break;
    case 'q': st.gate = std::clamp(in.Number(), 1, 8); break;
    case '_': st.transpose = in.Number(); break;
    // A bar line takes no time; it only checks the position. In 4/4 a '|' at tick 2400 leaves 2400
    // % 1920 = 480, reported as beat 1.
    case '|':
      if (st.tick % st.song->TicksPerBar() != 0) {
        in.Fail("bar line at beat " +
                std::to_string(static_cast<double>(st.tick % st.song->TicksPerBar()) / kTicksPerQuarter) +
                " of a bar (track " + st.track->name + ")");
      }
      break;
    // Every chord note starts at the same tick with the single length written after ')'. '<' and
    // '>' inside shift the octave only for the chord, because the octave is restored afterwards,
    // and the tick advances once.
    case '(': {
      const int line = in.Line();
      // The body is copied so the chord Reader's view stays valid for the whole block.
      const std::string body(in.Bracketed('(', ')'));
      const int64_t len = ReadLength(in, st);
      const int octave = st.octave;
      Reader chord(body, line);
      while (!chord.Done()) {
        const char n = chord.Take();
        if (n == '<') {
          --st.octave;
        } else if (n == '>') {
          ++st.octave;
        } else if (NoteOffset(n) >= 0) {
          AddNote(st, ReadPitch(chord, st, n), len, st.velocity + accent, false);
        } else {
          chord.Fail(std::string("unexpected '") + n + "' in a chord");
        }
      }
      st.octave = octave;
      st.tick += len;
      break;
    }
    // A repeat plays its body twice unless a count follows, so "[cd]3" plays three times and a
    // count of 0 skips the body.
    case '[': {
      const int line = in.Line();
      const std::string body(in.Bracketed('[', ']'));
      const int times = std::isdigit(static_cast<unsigned char>(in.Peek())) ? in.Number() : 2;
      for (int i = 0; i < times; ++i) Play(st, body, line);
      break;
    }
    // The pattern text plays with its define line as the base for error lines.
    case '$': {
      const std::string name = in.Word();
      const auto it = st.macros->find(name);
      if (it == st.macros->end()) in.Fail("unknown pattern $" + name);
      if (st.depth >= kMaxMacroDepth) in.Fail("patterns nest too deep");
      ++st.depth;
      Play(st, it->second.first, it->second.second);
      --st.depth;
      break;
    }
    default: in.Fail(std::string("unexpected '") + c + "'");
  }
}

void Play(TrackState& st, std::string_view text, int line) {
  Reader in(text, line);
  while (!in.Done()) PlayToken(st, in);
}

// Everything from the first ';' on a line is a comment.
std::string StripComment(const std::string& line) {
  const size_t at = line.find(';');
  return at == std::string::npos ? line : line.substr(0, at);
}

// Reads a name, then keyword/number pairs. Channel and program are written 1-based and stored
// 0-based, so "channel 10" stores 9.
void ReadTrackHeader(std::istringstream& words, SongTrack& t, int line) {
  auto fail = [&](const std::string& what) { throw SongError("line " + std::to_string(line) + ": " + what); };
  if (!(words >> t.name)) fail("a track needs a name");
  std::string key;
  int value = 0;
  while (words >> key) {
    if (!(words >> value)) fail("'" + key + "' needs a number");
    if (key == "channel") {
      if (value < 1 || value > 16) fail("channel is 1 to 16");
      t.channel = value - 1;
    } else if (key == "program") {
      if (value < 1 || value > 128) fail("program is 1 to 128");
      t.program = value - 1;
    } else if (key == "volume" || key == "pan" || key == "reverb" || key == "chorus") {
      if (value < 0 || value > 127) fail(key + " is 0 to 127");
      (key == "volume" ? t.volume : key == "pan" ? t.pan : key == "reverb" ? t.reverb : t.chorus) = value;
    } else {
      fail("unknown track setting '" + key + "'");
    }
  }
}

}  // namespace

// Works in two passes. The first collects settings, patterns and each track's raw text. The second
// plays the tracks, so a pattern is found even when it is defined below the track that uses it.
Song CompileSong(const std::string& source) {
  Song song;
  std::map<std::string, std::pair<std::string, int>> macros;
  struct PendingTrack {
    int line;
    std::string text;
  };
  std::vector<PendingTrack> bodies;

  std::istringstream lines(source);
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
    const std::string line = StripComment(raw);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    auto fail = [&](const std::string& what) { throw SongError("line " + std::to_string(lineNo) + ": " + what); };
    if (first == "title") {
      // The title is the rest of the line after the keyword's following whitespace.
      std::getline(words >> std::ws, song.title);
    } else if (first == "tempo") {
      if (!(words >> song.tempo) || song.tempo < 20 || song.tempo > 400) fail("tempo is 20 to 400");
    } else if (first == "meter") {
      if (!(words >> song.beatsPerBar >> song.beatUnit) || song.beatsPerBar < 1 || song.beatsPerBar > 16 ||
          (song.beatUnit != 2 && song.beatUnit != 4 && song.beatUnit != 8)) {
        fail("meter is beats (1-16) and a unit of 2, 4 or 8");
      }
    } else if (first == "define") {
      std::string name, eq;
      if (!(words >> name >> eq) || eq != "=") fail("write: define NAME = notes");
      std::string body;
      std::getline(words, body);
      // A redefinition is refused only after a track has begun; before that, a later define
      // replaces the earlier one.
      if (!bodies.empty() && macros.count(name)) fail("pattern " + name + " defined twice");
      // The body keeps everything after '=', including its leading space, which Reader skips.
      macros[name] = {body, lineNo};
    } else if (first == "track") {
      song.tracks.emplace_back();
      ReadTrackHeader(words, song.tracks.back(), lineNo);
      // The track's notes start on the line below its header.
      bodies.push_back({lineNo + 1, ""});
    } else {
      // Any other line is notes for the latest track, including its first word.
      if (bodies.empty()) fail("notes before the first track");
      // Keep line numbers: one newline per source line since the track header.
      PendingTrack& body = bodies.back();
      const int have = body.line + static_cast<int>(std::count(body.text.begin(), body.text.end(), '\n'));
      body.text.append(static_cast<size_t>(std::max(0, lineNo - have)), '\n');
      body.text += line;
    }
  }
  if (song.tracks.empty()) throw SongError("the song has no tracks");
  // A channel has one program, volume, pan and effect send: a second track on it would silently take them over
  // from the first (the drum tracks all share channel 10).
  for (size_t i = 0; i < song.tracks.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      const SongTrack& a = song.tracks[j];
      const SongTrack& b = song.tracks[i];
      if (a.channel == b.channel && std::tie(a.program, a.volume, a.pan, a.reverb, a.chorus) !=
                                        std::tie(b.program, b.volume, b.pan, b.reverb, b.chorus)) {
        throw SongError("tracks " + a.name + " and " + b.name + " share channel " + std::to_string(a.channel + 1) +
                        " but not its program, volume, pan, reverb and chorus");
      }
    }
  }

  for (size_t i = 0; i < song.tracks.size(); ++i) {
    // The remaining fields start from their defaults for every track.
    TrackState st{&song.tracks[i], &song, &macros};
    Play(st, bodies[i].text, bodies[i].line);
    song.tracks[i].length = st.tick;
    // The song length is that of the longest track; the loop below then requires every track to
    // match it.
    song.length = std::max(song.length, st.tick);
  }
  for (const SongTrack& t : song.tracks) {
    if (t.length != song.length) {
      throw SongError("track " + t.name + " lasts " +
                      std::to_string(static_cast<double>(t.length) / song.TicksPerBar()) + " bars, the song " +
                      std::to_string(static_cast<double>(song.length) / song.TicksPerBar()));
    }
  }
  if (song.length == 0 || song.length % song.TicksPerBar() != 0) {
    throw SongError("the song must end on a bar line so that its loop stays in time");
  }
  return song;
}

namespace {

struct MidiEvent {
  int64_t tick;
  int order;  // at one tick: set-up, then releases, then new notes
  std::vector<uint8_t> bytes;
};

// Writes a MIDI variable-length number: 7 bits per byte, most significant first, with the high bit
// set on every byte but the last. For 200 = 1*128 + 72 it writes 0x81 0x48. Ten bytes hold any
// 64-bit value.
void PutVarLen(std::vector<uint8_t>& out, uint64_t v) {
  uint8_t buf[10];
  int n = 0;
  buf[n++] = static_cast<uint8_t>(v & 0x7F);
  while ((v >>= 7) != 0) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
  while (n > 0) out.push_back(buf[--n]);
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// Writes a meta event: 0xFF, its type, the data length as a variable-length number, then the data.
std::vector<uint8_t> Meta(uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b{0xFF, type};
  PutVarLen(b, data.size());
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

std::vector<uint8_t> TextMeta(uint8_t type, const std::string& s) { return Meta(type, {s.begin(), s.end()}); }

// Takes the events by value, so sorting leaves the caller's list alone; a stable sort keeps
// insertion order among events with equal tick and order. End of Track is appended after the sort,
// so it always comes last. Delta times are measured from the previous event.
void PutTrackChunk(std::vector<uint8_t>& out, std::vector<MidiEvent> events, int64_t end) {
  std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  events.push_back({end, 9, {0xFF, 0x2F, 0x00}});
  std::vector<uint8_t> body;
  int64_t now = 0;
  for (const MidiEvent& e : events) {
    PutVarLen(body, static_cast<uint64_t>(e.tick - now));
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  out.insert(out.end(), {'M', 'T', 'r', 'k'});
  // The chunk length counts the body only, not the 8-byte header.
  PutBe32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

std::vector<uint8_t> EncodeSmf(const Song& song) {
  // Chunk length 6 and format 1; the track count and the 480-tick division follow.
  std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  // One extra track for the conductor.
  const auto tracks = static_cast<uint16_t>(song.tracks.size() + 1);
  out.push_back(static_cast<uint8_t>(tracks >> 8));
  out.push_back(static_cast<uint8_t>(tracks));
  out.push_back(static_cast<uint8_t>(kTicksPerQuarter >> 8));
  out.push_back(static_cast<uint8_t>(kTicksPerQuarter & 0xFF));

  // Tempo is microseconds per quarter in 3 bytes: 120 gives 500000.
  const auto usPerQuarter = static_cast<uint32_t>(std::lround(60000000.0 / song.tempo));
  int unitLog2 = 0;
  while ((1 << unitLog2) < song.beatUnit) ++unitLog2;
  std::vector<MidiEvent> conductor{
      {0, 0, TextMeta(0x03, song.title)},
      {0, 0,
       Meta(0x51, {static_cast<uint8_t>(usPerQuarter >> 16), static_cast<uint8_t>(usPerQuarter >> 8),
                   static_cast<uint8_t>(usPerQuarter)})},
      {0, 0, Meta(0x58, {static_cast<uint8_t>(song.beatsPerBar), static_cast<uint8_t>(unitLog2), 24, 8})},
  };
  PutTrackChunk(out, conductor, song.length);

  // At tick 0 each track sends its program, then controllers 7, 10, 91 and 93 for volume, pan,
  // reverb and chorus.
  for (const SongTrack& t : song.tracks) {
    const auto ch = static_cast<uint8_t>(t.channel);
    std::vector<MidiEvent> ev{
        {0, 0, TextMeta(0x03, t.name)},
        {0, 0, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(t.program)}},
        {0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(t.volume)}},
        {0, 0, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(t.pan)}},
        {0, 0, {static_cast<uint8_t>(0xB0 | ch), 91, static_cast<uint8_t>(t.reverb)}},
        {0, 0, {static_cast<uint8_t>(0xB0 | ch), 93, static_cast<uint8_t>(t.chorus)}},
    };
    for (const NoteEvent& n : t.notes) {
      const auto key = static_cast<uint8_t>(n.key);
      // Note-on has order 2 and note-off order 1, so when a key ends and starts again at the same
      // tick, the release comes first. Releases are clamped to the song length so no note sounds
      // past the loop point.
      ev.push_back({n.tick, 2, {static_cast<uint8_t>(0x90 | ch), key, static_cast<uint8_t>(n.velocity)}});
      ev.push_back({std::min(n.tick + n.length, song.length), 1, {static_cast<uint8_t>(0x80 | ch), key, 64}});
    }
    PutTrackChunk(out, std::move(ev), song.length);
  }
  return out;
}

}  // namespace assetgen
