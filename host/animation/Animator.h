#pragma once
// Integer parameters by name, each with its own clip table: the clip of (parameter, value) plays while the
// parameter has that value ("animation" drives the main clip; "Attack" may drive another). Setting a parameter
// to the value it has changes nothing; another value starts that value's clip from its beginning. Parameters
// are Names, so a call with a literal compares integers, never text.
//
// The animator advances in its Update by scaled time, so it stands still at time scale 0 and, like every
// Update, runs in creation order (a parameter set by a later component's Update shows from the next frame).
// Events fire once per pass of their time, in time order, even when one frame spans several loops; an event
// that changes its own parameter or switches the animator off ends that frame's events for the clip. Events
// at time 0 fire when the clip starts and at each loop. Re-enabling restarts the clips.
#include <cstdint>
#include <vector>

#include "host/animation/AnimationClip.h"
#include "host/core/Name.h"
#include "host/scene/Component.h"

class Animator : public Component {
 public:
  // Declares the parameter (at 0) when it is new; a second clip for the same value replaces the first. Meant
  // for building a model; a clip without a positive length is refused with a log line.
  void AddClip(Name parameter, int value, AnimationClip clip);
  // Declares the parameter when it is new (a value with no clip just plays nothing).
  void SetInteger(Name parameter, int value);
  // 0 for a parameter never declared.
  int GetInteger(Name parameter) const;

  // The clip playing for the parameter (null when its value has none), and how far through it is: 0 at the
  // start, within [0, 1) while looping, 1 at the end of a clip that does not loop.
  const AnimationClip* currentClip(Name parameter = "animation") const;
  float normalizedTime(Name parameter = "animation") const;

  void OnEnable() override;
  void Update() override;

 private:
  struct Entry {
    Name parameter;
    int value;
    AnimationClip clip;
  };
  struct Parameter {
    Name name;
    int value = 0;
    int clip = -1;  // index into clips_
    double time = 0;
    bool fresh = true;  // events at the clip's very start are still due
    std::uint32_t generation = 0;
  };

  Parameter* Find(Name name);
  const Parameter* Find(Name name) const;
  Parameter& Declare(Name name);
  int ClipFor(Name parameter, int value) const;
  void Start(Parameter& p);
  void Advance(std::size_t index, double dt);

  std::vector<Entry> clips_;
  std::vector<Parameter> parameters_;
};
