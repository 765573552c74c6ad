#pragma once
// A component that writes every hook it receives into a shared log, so tests can assert the order.
#include <string>
#include <vector>

#include "host/scene/GameObject.h"

struct CallLog {
  std::vector<std::string> lines;
  void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
  void Clear() { lines.clear(); }
};

// Hooks can fire inside AddComponent, so the log is shared rather than set per recorder.
class Recorder : public Component {
 public:
  static inline CallLog* sink = nullptr;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (sink) sink->Add(gameObject->name, what);
  }
};
