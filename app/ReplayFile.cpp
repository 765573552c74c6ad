/*
 * Turns a run's start, frames and end into bytes and back. RecordingWriter gathers records in a
 * buffer through the Put functions, and Flush hashes the buffer before passing it to the file;
 * Open must come first, then Frame for the frames in order, then Close, which adds the end and the
 * checksum. ReadRecording loads the file whole and walks it with Reader, whose first error
 * outlives the later reads, so callers may test ok() after several of them. The two sides share no
 * layout table: a change to a Put function or to Frame needs the same change in its reader, and a
 * new version number.
 */
#include "app/ReplayFile.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
constexpr char kMagic[4] = {'S', 'B', 'R', 'P'};
constexpr std::size_t kFlushBytes = 1 << 16;

// A frame's first byte: what follows it. Bits 0-5 describe a frame; kRepeat and kEnd stand alone.
enum : std::uint8_t {
  kPressed = 1,
  kPosition = 2,
  kControls = 4,
  kFrameTime = 8,
  kScreen = 16,
  kFocus = 32,
  kEnd = 64,
  kRepeat = 128,  // then a count: that many more frames like the last
};
// The controls byte.
enum : std::uint8_t { kCharge = 1, kConfirm = 2, kPause = 4, kSteer = 8 };
enum : std::uint8_t { kInteger, kReal, kText };
constexpr int kLargestScreen = 1 << 15;
// Ten years of frames at 60 a second: more is a damaged count.
constexpr std::uint64_t kMostFrames = 60ull * 60 * 60 * 24 * 366 * 10;

// FNV-1a, with the running hash passed in: hashing a file piece by piece, as Flush does, gives the
// same result as hashing it in one go, as ReadRecording does. The cast matters, since a negative
// char would otherwise spread its sign over the upper bits.
std::uint64_t Fnv(std::uint64_t hash, const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ull;
  return hash;
}
constexpr std::uint64_t kFnvStart = 0xcbf29ce484222325ull;

// Seven bits a byte, lowest first, with the top bit set on each byte but the last: 300 becomes
// 0xAC 0x02. Zero still takes one byte.
void PutVarint(std::string& out, std::uint64_t v) {
  for (; v >= 0x80; v >>= 7) out += static_cast<char>((v & 0x7F) | 0x80);
  out += static_cast<char>(v);
}
// Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
// become 0, 1, 2, 3. Plain two's complement would cost ten bytes for -1.
void PutSigned(std::string& out, std::int64_t v) {
  PutVarint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}
// Lowest byte first by shifting, so the file does not depend on the machine's byte order.
void PutFixed(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
}
void PutFloat(std::string& out, float v) { PutFixed(out, std::bit_cast<std::uint32_t>(v), 4); }
void PutText(std::string& out, const std::string& text) {
  PutVarint(out, text.size());
  out += text;
}
void PutVector(std::string& out, Vector2 v) {
  PutFloat(out, v.x);
  PutFloat(out, v.y);
}

// The byte between key and value names the value's type; ReadTable picks its decoder by it, so the
// kinds' numbers are part of the format.
void PutTable(std::string& out, const std::vector<StoreEntry>& entries) {
  PutVarint(out, entries.size());
  for (const StoreEntry& e : entries) {
    PutText(out, e.key);
    if (const auto* i = std::get_if<std::int64_t>(&e.value)) {
      out += static_cast<char>(kInteger);
      PutSigned(out, *i);
    } else if (const auto* r = std::get_if<double>(&e.value)) {
      out += static_cast<char>(kReal);
      PutFixed(out, std::bit_cast<std::uint64_t>(*r), 8);
    } else {
      out += static_cast<char>(kText);
      PutText(out, std::get<std::string>(e.value));
    }
  }
}

void PutStart(std::string& out, const ReplayStart& s) {
  PutVarint(out, s.seed);
  PutVarint(out, s.sideSeed);
  PutSigned(out, s.wallStart);
  PutText(out, s.scene);
  PutSigned(out, s.stages);
  out += static_cast<char>((s.headless ? 1 : 0) | (s.failLoad ? 2 : 0) | (s.failDisplay ? 4 : 0));
  for (const float f : {s.interstitialInterval, s.fill, s.loadDelay, s.countdown}) PutFloat(out, f);
  PutTable(out, s.saves);
  PutTable(out, s.preferences);
}

// Reads the file's bytes in order; the first fault stops it and is kept with where it was found.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}

  bool ok() const { return error_.empty(); }
  bool AtEnd() const { return at_ == bytes_.size(); }
  std::size_t at() const { return at_; }
  const std::string& error() const { return error_; }
  // Keeps the first reason, because later faults mostly follow from it. The false it returns lets
  // a caller fail and leave in one statement.
  bool Fail(const std::string& why) {
    if (ok()) error_ = why + " at byte " + std::to_string(at_);
    return false;
  }

  std::uint8_t Byte() {
    if (at_ >= bytes_.size()) return Short(), 0;
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  std::uint64_t Varint() {
    std::uint64_t v = 0;
    // Shifts run from 0 to 63, so a number has at most ten bytes; a tenth that still asks for more
    // is a fault.
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t b = Byte();
      if (!ok()) return 0;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    Fail("a number runs on too long");
    return 0;
  }
  // Undoes PutSigned: 3 has its low bit set, so 1 ^ -1 gives -2.
  std::int64_t Signed() {
    const std::uint64_t v = Varint();
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  }
  // Bytes past the end count as zero, so the result means something only while ok() holds.
  std::uint64_t Fixed(int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
    return v;
  }
  float Float() {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4)));
    // Stops NaN here, since it would pass a test such as the frame time's "below zero".
    if (ok() && !std::isfinite(f)) Fail("a number that is not finite");
    return f;
  }
  Vector2 Vector() {
    const float x = Float();
    return {x, Float()};
  }
  // A count of things each at least one byte long: never more than the bytes left.
  std::size_t Count() {
    const std::uint64_t n = Varint();
    // at_ never passes the size, so the subtraction cannot wrap. The bound keeps a damaged count
    // from making the callers allocate more elements than the file has bytes.
    if (ok() && n > bytes_.size() - at_) Short();
    // Zero after a fault, so that Text takes an empty string and does not move on.
    return ok() ? static_cast<std::size_t>(n) : 0;
  }
  std::string Text() {
    const std::size_t n = Count();
    std::string text = bytes_.substr(at_, n);
    at_ += n;
    return text;
  }

 private:
  void Short() { Fail("the file ends early (cut short?)"); }
  // Held by reference: the string must outlive the reader.
  const std::string& bytes_;
  std::size_t at_ = 0;
  std::string error_;
};

std::vector<StoreEntry> ReadTable(Reader& in) {
  std::vector<StoreEntry> entries(in.Count());
  for (StoreEntry& e : entries) {
    e.key = in.Text();
    switch (in.Byte()) {
      case kInteger: e.value = in.Signed(); break;
      case kReal: e.value = std::bit_cast<double>(in.Fixed(8)); break;
      case kText: e.value = in.Text(); break;
      default: in.Fail("an unknown kind of saved value");
    }
    // Catches the unknown kind above as well as a short read, and drops the half-read table.
    if (!in.ok()) return {};
  }
  return entries;
}

ReplayStart ReadStart(Reader& in) {
  ReplayStart s;
  s.seed = static_cast<std::uint32_t>(in.Varint());
  s.sideSeed = static_cast<std::uint32_t>(in.Varint());
  s.wallStart = in.Signed();
  s.scene = in.Text();
  s.stages = static_cast<int>(in.Signed());
  const std::uint8_t flags = in.Byte();
  // PutStart uses three bits, so 7 is the largest valid value.
  if (flags > 7) in.Fail("unknown start flags");
  s.headless = flags & 1;
  s.failLoad = flags & 2;
  s.failDisplay = flags & 4;
  for (float* f : {&s.interstitialInterval, &s.fill, &s.loadDelay, &s.countdown}) *f = in.Float();
  s.saves = ReadTable(in);
  s.preferences = ReadTable(in);
  return s;
}

// One frame's record after its first byte, over the frame before it.
bool ReadFrame(Reader& in, std::uint8_t what, FrameInput& frame) {
  // The press is in the first byte of each record, and focus changes belong to a single frame, so
  // neither is carried over. Fields whose bit is clear keep the previous frame's value.
  frame.pressed = what & kPressed;
  frame.focus.clear();
  if (what & kPosition) frame.position = in.Vector();
  if (what & kControls) {
    const std::uint8_t c = in.Byte();
    if (c > 15) return in.Fail("unknown control flags");
    frame.controls.charge = c & kCharge;
    frame.controls.confirm = c & kConfirm;
    frame.controls.pause = c & kPause;
    // Without this bit the steer stays as it was, even though other controls changed.
    if (c & kSteer) frame.controls.steer = in.Vector();
  }
  if (what & kFrameTime) {
    frame.frameTime = in.Float();
    if (frame.frameTime < 0) return in.Fail("a negative frame time");
  }
  if (what & kScreen) {
    frame.screen.width = static_cast<int>(in.Varint());
    frame.screen.height = static_cast<int>(in.Varint());
    const auto fits = [](int side) { return side > 0 && side <= kLargestScreen; };
    if (!fits(frame.screen.width) || !fits(frame.screen.height)) return in.Fail("a screen size out of range");
  }
  if (what & kFocus) {
    frame.focus.resize(in.Count());
    for (std::size_t i = 0; i < frame.focus.size(); ++i) {
      const std::uint8_t f = in.Byte();
      if (f > 1) return in.Fail("a focus change that is neither on nor off");
      frame.focus[i] = f == 1;
    }
  }
  // Covers the reads above that ran short without returning.
  return in.ok();
}
}  // namespace

std::optional<Recording> ReadRecording(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open the recording " + path + " (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) {
    error = "cannot read the recording " + path;
    return std::nullopt;
  }
  Reader in(bytes);
  const auto fail = [&](const std::string& why) {
    error = path + ": " + why;
    return std::nullopt;
  };
  // Six bytes hold the magic and the version, so the two reads below cannot run short.
  if (bytes.size() < 6 || std::memcmp(bytes.data(), kMagic, 4) != 0) return fail("not a slashbound recording");
  in.Fixed(4);
  if (const auto version = in.Fixed(2); version != Recording::kVersion)
    return fail("a recording of version " + std::to_string(version) + "; this slashbound plays version " +
                std::to_string(Recording::kVersion) + " only");
  Recording r;
  r.start = ReadStart(in);
  // The base for the first record's differences. It must start equal to the writer's last_, which
  // is also a default FrameInput.
  FrameInput frame;
  while (in.ok()) {
    const std::uint8_t what = in.Byte();
    if (!in.ok() || what == kEnd) break;
    if (what == kRepeat) {
      // The count adds to the run already there: one record followed by a repeat of 9 is a run of
      // ten frames.
      const std::uint64_t n = in.Varint();
      if (r.runs.empty() || n == 0) in.Fail("a repeat with nothing to repeat");
      if (n > kMostFrames - r.frames) in.Fail("more frames than a run can have");
      if (!in.ok()) break;
      r.runs.back().count += n;
      r.frames += n;
      continue;
    }
    // The end and repeat bytes were taken above when they stood alone; here one of those bits is
    // mixed with others.
    if (what & (kEnd | kRepeat)) {
      in.Fail("an unknown kind of frame");
      break;
    }
    if (!ReadFrame(in, what, frame)) break;
    r.runs.push_back({frame, 1});
    r.frames++;
  }
  // A fault in the loop also comes through here; what is read then is dropped, and the ok() test
  // below reports the first reason.
  const std::uint64_t frames = in.Varint();
  r.end.digest = in.Fixed(8);
  r.end.summary = in.Text();
  // The checksum covers the bytes from the magic up to here, not itself.
  const std::size_t checked = in.at();
  const std::uint64_t check = in.Fixed(8);
  // Reading faults are told before a checksum mismatch, because they name the byte where the
  // trouble showed.
  if (!in.ok()) return fail(in.error());
  if (!in.AtEnd()) return fail("bytes after the end of the recording");
  if (check != Fnv(kFnvStart, bytes.data(), checked)) return fail("damaged (its checksum does not match)");
  if (frames != r.frames)
    return fail("says " + std::to_string(frames) + " frames but holds " + std::to_string(r.frames));
  return r;
}

bool RecordingWriter::Open(const std::string& path, const ReplayStart& start, std::string& error) {
  path_ = path;
  file_.reset(std::fopen(path.c_str(), "wb"));
  if (!file_) {
    error = "cannot write the recording " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  check_ = kFnvStart;
  buffer_.assign(kMagic, 4);
  PutFixed(buffer_, Recording::kVersion, 2);
  PutStart(buffer_, start);
  // Sends the start off before the first frame, so that a write that fails already here is
  // reported by Open.
  Flush();
  return !failed_ || (error = "cannot write the recording " + path, false);
}

void RecordingWriter::Frame(const FrameInput& input) {
  // The first frame gets a record even if it equals the default last_, since a repeat needs a
  // record before it. Frames A A A B become A, a repeat of 2, then B.
  if (frames_++ > 0 && input == last_) {
    repeats_++;
    return;
  }
  // Held-back repeats belong to the previous record, so they must go out before the new one.
  Repeats();
  // May stay 0, which is a valid record: for instance when the press was let go and nothing else
  // changed.
  std::uint8_t what = input.pressed ? kPressed : 0;
  if (input.position != last_.position) what |= kPosition;
  if (input.controls != last_.controls) what |= kControls;
  if (input.frameTime != last_.frameTime) what |= kFrameTime;
  if (input.screen != last_.screen) what |= kScreen;
  // Tested for being there rather than for a difference, as the reader clears focus at each
  // record.
  if (!input.focus.empty()) what |= kFocus;
  buffer_ += static_cast<char>(what);
  if (what & kPosition) PutVector(buffer_, input.position);
  if (what & kControls) {
    const Controls::Raw& c = input.controls;
    // A changed button alone costs one byte; the steer's eight follow only when it moved.
    const bool steer = c.steer != last_.controls.steer;
    buffer_ += static_cast<char>((c.charge ? kCharge : 0) | (c.confirm ? kConfirm : 0) | (c.pause ? kPause : 0) |
                                 (steer ? kSteer : 0));
    if (steer) PutVector(buffer_, c.steer);
  }
  if (what & kFrameTime) PutFloat(buffer_, input.frameTime);
  if (what & kScreen) {
    PutVarint(buffer_, static_cast<std::uint64_t>(input.screen.width));
    PutVarint(buffer_, static_cast<std::uint64_t>(input.screen.height));
  }
  if (what & kFocus) {
    PutVarint(buffer_, input.focus.size());
    for (const bool f : input.focus) buffer_ += static_cast<char>(f ? 1 : 0);
  }
  last_ = input;
  if (buffer_.size() >= kFlushBytes) Flush();
}

void RecordingWriter::Repeats() {
  // ReadRecording refuses a repeat of zero, so none is written.
  if (repeats_ == 0) return;
  buffer_ += static_cast<char>(kRepeat);
  PutVarint(buffer_, repeats_);
  repeats_ = 0;
}

bool RecordingWriter::Close(const ReplayEnd& end, std::string& error) {
  if (!file_) {
    error = "the recording " + path_ + " was never started";
    return false;
  }
  // The run may have ended in the middle of a repeat.
  Repeats();
  buffer_ += static_cast<char>(kEnd);
  PutVarint(buffer_, frames_);
  PutFixed(buffer_, end.digest, 8);
  PutText(buffer_, end.summary);
  // Hashed here rather than through Flush, because the checksum must join the same buffer without
  // being hashed itself.
  check_ = Fnv(check_, buffer_.data(), buffer_.size());
  PutFixed(buffer_, check_, 8);
  std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get());
  buffer_.clear();
  const bool written = !failed_ && std::ferror(file_.get()) == 0;
  // Closing writes out what stdio still holds, so a full disk may show only now. Releasing the
  // pointer first keeps the Closer from closing the file a second time.
  const bool closed = std::fclose(file_.release()) == 0;
  if (written && closed) return true;
  error = "cannot write the recording " + path_ + " (the disk may be full)";
  return false;
}

void RecordingWriter::Flush() {
  check_ = Fnv(check_, buffer_.data(), buffer_.size());
  // The failure is remembered rather than returned: Frame reports nothing, and Close tells of it
  // at the end.
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size()) failed_ = true;
  buffer_.clear();
}
