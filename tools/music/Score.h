#pragma once
// A music loop written as text: a tempo, a length in bars, and parts of notes counted in sixteenths.
//
//   tempo 140
//   bars 8
//   part lead channel 0 program 80 volume 100
//   a4:2 c5:2 e5+a5:4 r:8 |     notes (c..b, # or b, octave; `+` joins a chord), `r` a rest, `:` the length
//   [kick+hat:2 hat:2]4         a group played 4 times
//
// On channel 9 notes are drums by name (kick, snare, stick, clap, hat, open, crash, ride, tom, lowtom).
// `|` marks a bar line and must fall on one. Every part fills the loop exactly. A comment starts with a `#`
// standing on its own (`g#4` is a sharp).
#include <optional>
#include <string>
#include <vector>

struct ScoreNote {
  int step = 0;    // sixteenths from the loop's start
  int length = 1;  // sixteenths
  int key = 60;    // MIDI note
  int velocity = 100;
};

struct ScorePart {
  std::string name;
  int channel = 0;
  int program = 0;
  int volume = 100;  // 0..127
  std::vector<ScoreNote> notes;
};

struct Score {
  float tempo = 120;  // quarter notes a minute
  int bars = 4;
  std::vector<ScorePart> parts;

  int steps() const { return bars * 16; }
  float secondsPerStep() const { return 60.0f / tempo / 4; }
  float seconds() const { return secondsPerStep() * static_cast<float>(steps()); }
};

// The score, or nothing with "line N: what is wrong" in error.
std::optional<Score> ParseScore(const std::string& text, std::string& error);
