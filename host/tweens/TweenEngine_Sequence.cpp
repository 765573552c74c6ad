/*
 * Builds sequences and plays them. Insert, Join, Append and AppendInterval lay child tweens and
 * gaps on a timeline until the first step sets startupDone, after which they refuse. StepSequence
 * then spends each frame's time leg by leg, letting PlayRange render the children and
 * RewindChildren reset them between loops. Children are held by slot and serial and looked up at
 * each use, because callbacks may end tweens.
 */
#include <algorithm>
#include <string>

#include "host/log/Log.h"
#include "host/tweens/TweenEngine.h"

::Sequence TweenEngine::CreateSequence() {
  const Tween t = Create(TweenKind::Sequence, 0);
  return ::Sequence(t.slot_, t.serial_);
}

bool TweenEngine::Insert(const ::Sequence& seq, double at, const TweenHandle& tween) {
  TweenData* s = Find(seq);
  TweenData* c = Find(tween);
  if (!s || !c) return false;
  const char* refusal = nullptr;
  if (s->startupDone)
    refusal = "a sequence cannot change once it has started";
  else if (c->kind == TweenKind::Sequence)
    refusal = "sequences do not nest";
  else if (c->parent != TweenData::kNone)
    refusal = "the tween is already in a sequence";
  else if (c->startupDone || c->elapsed > 0 || c->delayElapsed > 0)
    refusal = "a running tween cannot join a sequence";
  if (refusal) {
    Log::Line(std::string("tween: ") + refusal);
    return false;
  }
  // The loop count is cut before FullDuration is read, so the timeline gets the length of a single
  // play.
  if (c->endless()) {
    Log::Line("tween: endless loops inside a sequence play once");
    c->loops = 1;
  }
  // The delay becomes part of the start time: at 1 with delay 0.5 and length 2, the child spans
  // 1.5 to 3.5 and the sequence lasts at least 3.5. A later Join starts from that 1.5 too.
  at = std::max(at, 0.0) + c->delay;
  c->delay = 0;
  c->parent = seq.slot_;
  stale_++;  // its ticket: the sequence plays it from now on
  c->parentSerial = s->serial;
  const double length = c->FullDuration();
  s->children.push_back({tween.slot_, tween.serial_, at, length, false});
  s->lastInsert = at;
  s->duration = std::max(s->duration, static_cast<float>(at + length));
  return true;
}

bool TweenEngine::Join(const ::Sequence& seq, const TweenHandle& tween) {
  const TweenData* s = Find(seq);
  return s && Insert(seq, s->lastInsert, tween);
}

bool TweenEngine::Append(const ::Sequence& seq, const TweenHandle& tween) {
  const TweenData* s = Find(seq);
  return s && Insert(seq, s->duration, tween);
}

// Only the end moves: from duration 2, an interval of 0.5 makes the next Append start at 2.5.
// Negative seconds count as 0.
bool TweenEngine::AppendInterval(const ::Sequence& seq, float seconds) {
  TweenData* s = Find(seq);
  if (!s) return false;
  if (s->startupDone) {
    Log::Line("tween: a sequence cannot change once it has started");
    return false;
  }
  s->duration += std::max(seconds, 0.0f);
  return true;
}

// With length 2, legPos 1.5 and budget 1, the first 0.5 ends the leg. The other 0.5 plays the next
// leg: to 0.5 after a rewind, or back to 1.5 under Yoyo, whose odd legs run backwards.
void TweenEngine::StepSequence(std::uint32_t slot, double budget) {
  TweenData& d = slots_[slot];
  d.startupDone = true;
  const double length = d.duration;
  while (true) {
    const bool backwards = d.loopType == LoopType::Yoyo && d.leg % 2 == 1;
    const double remaining = backwards ? d.legPos : length - d.legPos;
    if (budget < remaining - kEpsilon) {
      const double to = backwards ? d.legPos - budget : d.legPos + budget;
      // False means a callback ended the sequence, so the slot must not be touched again.
      if (!PlayRange(slot, d.legPos, to, backwards)) return;
      d.legPos = to;
      break;
    }
    const double to = backwards ? 0 : length;
    if (!PlayRange(slot, d.legPos, to, backwards)) return;
    budget -= remaining;
    d.legPos = to;
    if (!d.endless() && d.leg + 1 >= d.loops) {
      if (d.onUpdate && !Fire(slot, &TweenData::onUpdate)) return;
      Finish(slot);
      return;
    }
    d.leg++;
    // Yoyo turns round where it stands, so only the other loop types rewind and start again from
    // 0.
    if (d.loopType != LoopType::Yoyo) {
      RewindChildren(d);
      d.legPos = 0;
    }
    for (SequenceChild& c : d.children) c.done = false;
    // An empty timeline loops once per frame (but Complete runs through all its loops).
    if (length <= kEpsilon && budget != std::numeric_limits<double>::infinity()) break;
  }
  if (d.onUpdate) Fire(slot, &TweenData::onUpdate);
}

bool TweenEngine::PlayRange(std::uint32_t slot, double from, double to, bool backwards) {
  TweenData& s = slots_[slot];
  // Kept aside because the slot may pass to another tween during a callback; the lookup by this
  // serial then fails.
  const std::uint32_t serial = s.serial;
  if (backwards) {
    for (std::size_t i = s.children.size(); i-- > 0;) {
      const SequenceChild& c = s.children[i];
      // Skips children lying wholly outside the stretch between to and from. One that the stretch
      // has passed is clamped to its start.
      if (c.at > from + kEpsilon || c.at + c.length < to - kEpsilon) continue;
      if (TweenData* cd = Find(c.slot, c.serial)) cd->RenderAt(std::clamp(to - c.at, 0.0, c.length));
    }
    return true;
  }
  // Index loop and fresh lookups: callbacks may create tweens, but the timeline is fixed once playing.
  for (std::size_t i = 0; i < s.children.size(); ++i) {
    SequenceChild& c = s.children[i];
    if (c.done || c.at > to + kEpsilon) continue;
    TweenData* cd = Find(c.slot, c.serial);
    if (!cd) continue;
    const double local = to - c.at;
    // A child at 1 with length 2, played to 3.5, has local time 2.5: it is marked done and
    // rendered at exactly 2, and later steps of this leg skip it.
    c.done = local >= c.length - kEpsilon;
    cd->RenderAt(c.done ? c.length : std::max(local, 0.0));
    if (cd->onUpdate) {
      Fire(c.slot, &TweenData::onUpdate);
      if (!Find(slot, serial)) return false;
    }
    if (c.done && cd->onComplete) {
      Fire(c.slot, &TweenData::onComplete);
      if (!Find(slot, serial)) return false;
    }
  }
  return true;
}

void TweenEngine::RewindChildren(TweenData& seq) {
  // Latest first, so a value that several parts drive ends on the earliest start.
  for (std::size_t i = seq.children.size(); i-- > 0;) {
    SequenceChild& c = seq.children[i];
    c.done = false;
    TweenData* cd = Find(c.slot, c.serial);
    if (cd && cd->startupDone) cd->RenderStart();
  }
}
