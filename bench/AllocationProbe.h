#pragma once
// Reports the heap allocations of a benchmark's timed loop, per iteration, as a counter named by `per`.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocationCounter.h"

class AllocationProbe {
 public:
  explicit AllocationProbe(benchmark::State& state, const char* per = "allocs/frame")
      : state_(state), per_(per), start_(AllocationCounter::Count()) {}
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;
  ~AllocationProbe() {
    state_.counters[per_] = benchmark::Counter(static_cast<double>(AllocationCounter::Count() - start_),
                                               benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  const char* per_;
  std::uint64_t start_;
};
