#pragma once
// Starts a scaled wait of a tenth of a second when it goes live, as a trap's obstacle does, and notes the
// frames at which it began and ended.
#include <cstdint>

#include "host/routines/Routine.h"
#include "host/scene/Component.h"
#include "host/time/Time.h"

struct TenthWait : Component {
  std::int64_t began = -1, ended = -1;
  void OnEnable() override { StartCoroutine(Wait()); }
  Routine Wait() {
    began = Time::frameCount();
    co_await WaitForSeconds{0.1f};
    ended = Time::frameCount();
  }
};
