/*
 * Reads the text line by line into a Score. Line splits a line into tokens, Token handles bar
 * lines and groups and passes the rest to Note, while Header takes the settings and opens parts.
 * They share the current part, the running step and the stack of open groups. A failure stores its
 * message through Fail and returns false all the way up to ParseScore, which then gives no score.
 */
#include "tools/music/Score.h"

#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

namespace {
const std::map<std::string, int> kDrums = {{"kick", 36}, {"stick", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42},
                                           {"open", 46}, {"crash", 49}, {"ride", 51},  {"tom", 47},  {"lowtom", 43}};

// "c#4" -> 61; nothing when the text is not a pitch.
std::optional<int> Pitch(const std::string& text) {
  // Semitones above c; a and b are the highest because an octave starts at c.
  static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') return std::nullopt;
  int key = kLetters[text[0] - 'a'];
  std::size_t at = 1;
  if (text[at] == '#')
    ++key, ++at;
  else if (text[at] == 'b' && at + 1 < text.size())
    --key, ++at;
  if (at + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return std::nullopt;
  // The +1 puts c4 at 0 + 12 * 5 = 60 and a4 at 69.
  return key + 12 * (text[at] - '0' + 1);
}

// A whole-number text, or 0.
int Number(const std::string& text) {
  int value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text also gives 0, so "4x" fails the callers' range checks just as a missing number
  // does.
  return fault == std::errc() && end == text.data() + text.size() ? value : 0;
}

struct Parser {
  Score score;
  ScorePart* part = nullptr;
  int step = 0;
  // Open groups: where each began in the part's notes and in steps.
  struct Group {
    std::size_t firstNote;
    int firstStep;
  };
  std::vector<Group> groups;
  std::string error;

  bool Fail(int line, const std::string& what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
  }

  bool Note(int line, const std::string& token) {
    const auto colon = token.find(':');
    if (colon == std::string::npos) return Fail(line, "\"" + token + "\" has no length (write it as note:sixteenths)");
    const int length = Number(token.substr(colon + 1));
    if (length <= 0 || length > 64) return Fail(line, "\"" + token + "\" has no length of 1 to 64 sixteenths");
    const std::string keys = token.substr(0, colon);
    if (keys != "r") {
      std::stringstream chord(keys);
      std::string one;
      while (std::getline(chord, one, '+')) {
        std::optional<int> key;
        if (part->channel == 9) {
          if (auto it = kDrums.find(one); it != kDrums.end()) key = it->second;
        } else {
          key = Pitch(one);
        }
        if (!key) return Fail(line, "\"" + one + "\" is not a " + (part->channel == 9 ? "drum" : "note"));
        // Chord notes share one step: "e5+a5:4" at step 8 adds two notes there, and the step then
        // moves to 12. A rest only moves the step.
        part->notes.push_back({step, length, *key, 100});
      }
    }
    step += length;
    return true;
  }

  bool Token(int line, const std::string& token) {
    if (token == "|") {
      // A bar line inside a group is checked on the first pass only, since repeats copy notes and
      // not tokens.
      if (step % 16 != 0) return Fail(line, "bar line at sixteenth " + std::to_string(step % 16) + " of a bar");
      return true;
    }
    if (token == "[") {
      groups.push_back({part->notes.size(), step});
      return true;
    }
    if (token[0] == ']') {
      if (groups.empty()) return Fail(line, "\"]\" without \"[\"");
      const int times = Number(token.substr(1));
      if (times < 1 || times > 64) return Fail(line, "\"" + token + "\" repeats 1 to 64 times");
      // The innermost group closes first, so its copies are already among the outer group's notes.
      const Group g = groups.back();
      groups.pop_back();
      // Copied out because push_back below may move the notes. "[kick+hat:2 hat:2]4" from step 0
      // has a span of 4: its three notes are added again at 4, 8 and 12, and the step ends at 16.
      const std::vector<ScoreNote> body(part->notes.begin() + static_cast<long>(g.firstNote), part->notes.end());
      const int span = step - g.firstStep;
      for (int t = 1; t < times; ++t)
        for (ScoreNote n : body) {
          n.step += span * t;
          part->notes.push_back(n);
        }
      step = g.firstStep + span * times;
      return true;
    }
    return Note(line, token);
  }

  bool EndPart(int line) {
    if (!part) return true;
    if (!groups.empty()) return Fail(line, "part " + part->name + " leaves a \"[\" open");
    // With 8 bars each part must end at step 128.
    if (step != score.steps())
      return Fail(line, "part " + part->name + " lasts " + std::to_string(step) + " sixteenths, the loop " +
                            std::to_string(score.steps()));
    return true;
  }

  bool Header(int line, std::istringstream& words, const std::string& key) {
    if (key == "tempo") {
      if (!(words >> score.tempo) || score.tempo < 30 || score.tempo > 300)
        return Fail(line, "tempo is 30 to 300 beats a minute");
      return true;
    }
    if (key == "bars") {
      if (!(words >> score.bars) || score.bars < 1 || score.bars > 64) return Fail(line, "bars is 1 to 64");
      return true;
    }
    // part NAME channel C program P volume V
    if (!EndPart(line)) return false;
    ScorePart p;
    if (!(words >> p.name)) return Fail(line, "a part needs a name");
    std::string field;
    int value = 0;
    while (words >> field >> value) {
      if (field == "channel" && value >= 0 && value < 16)
        p.channel = value;
      else if (field == "program" && value >= 0 && value < 128)
        p.program = value;
      else if (field == "volume" && value >= 0 && value < 128)
        p.volume = value;
      else
        return Fail(line, "part " + p.name + ": \"" + field + " " + std::to_string(value) + "\" is not a setting");
    }
    score.parts.push_back(std::move(p));
    // Taken anew for each part, because push_back may move the earlier ones and leave the old
    // pointer dangling.
    part = &score.parts.back();
    step = 0;
    return true;
  }

  bool Line(int line, const std::string& text) {
    // A comment starts with a '#' of its own; inside a note it is a sharp.
    std::size_t comment = 0;
    // Skips sharps: "c#4:2 # low" passes the '#' at 1 and is cut at 6. Without a comment the
    // search ends at npos and substr keeps the whole line.
    while ((comment = text.find('#', comment)) != std::string::npos && comment > 0 &&
           !std::isspace(static_cast<unsigned char>(text[comment - 1])))
      ++comment;
    std::istringstream words(text.substr(0, comment));
    std::string first;
    if (!(words >> first)) return true;
    if (first == "tempo" || first == "bars" || first == "part") {
      // Keeps the loop's length settled before EndPart measures a part against it.
      if (part && first != "part") return Fail(line, first + " comes before the parts");
      return Header(line, words, first);
    }
    if (!part) return Fail(line, "notes before any part");
    std::string token = first;
    do {
      // A group's brackets may touch their notes: "[kick:2" and "hat:2]4".
      while (token.size() > 1 && token[0] == '[') {
        if (!Token(line, "[")) return false;
        token = token.substr(1);
      }
      const auto close = token.find(']');
      // Splits "hat:2]4" into "hat:2" and "]4". Only the first bracket splits, so two closings
      // need a space between them: "]4]2" fails as a count.
      if (close != std::string::npos && close > 0) {
        if (!Token(line, token.substr(0, close)) || !Token(line, token.substr(close))) return false;
      } else if (!Token(line, token)) {
        return false;
      }
    } while (words >> token);
    return true;
  }
};
}  // namespace

std::optional<Score> ParseScore(const std::string& text, std::string& error) {
  Parser p;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line))
    if (!p.Line(++number, line)) {
      error = p.error;
      return std::nullopt;
    }
  // No further header follows the last part, so its open groups and length are checked here.
  if (!p.EndPart(number)) {
    error = p.error;
    return std::nullopt;
  }
  if (p.score.parts.empty()) {
    error = "the score has no parts";
    return std::nullopt;
  }
  return std::move(p.score);
}
