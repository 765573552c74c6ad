/*
 * Keeps a process-wide table of recipes and the clips made from them, under one mutex. Get runs a
 * recipe at the first request and hands out the shared result from then on.
 */
#include "host/audio/AudioClips.h"

#include <map>
#include <mutex>

#include "host/log/Log.h"

namespace {
struct Entry {
  AudioClips::Recipe recipe;
  std::shared_ptr<const AudioClip> made;
  bool tried = false;
};

// Clips are shared by every engine of the process (tests open many), so the library is process-wide.
std::mutex g_mutex;
// The transparent comparison lets Get search by string_view without building a string.
std::map<std::string, Entry, std::less<>> g_clips;
std::vector<std::string> g_order;
}  // namespace

namespace AudioClips {
void Register(std::string name, Recipe recipe) {
  std::lock_guard lock(g_mutex);
  if (g_clips.contains(name)) return;
  g_order.push_back(name);
  g_clips.emplace(std::move(name), Entry{std::move(recipe), nullptr, false});
}

std::shared_ptr<const AudioClip> Get(std::string_view name) {
  std::lock_guard lock(g_mutex);
  auto it = g_clips.find(name);
  if (it == g_clips.end()) {
    Log::Line("no audio clip named \"" + std::string(name) + "\"");
    return nullptr;
  }
  Entry& entry = it->second;
  if (!entry.tried) {
    // Set before the recipe runs, so one that yields nothing is not run again.
    entry.tried = true;
    // The lock is held here, so a recipe must not call back into this library.
    std::vector<float> samples = entry.recipe ? entry.recipe() : std::vector<float>{};
    if (samples.empty()) {
      Log::Line("audio clip \"" + it->first + "\" could not be made");
    } else {
      auto clip = std::make_shared<AudioClip>();
      clip->name = it->first;
      clip->samples = std::move(samples);
      entry.made = std::move(clip);
    }
  }
  return entry.made;
}

std::vector<std::string> Names() {
  std::lock_guard lock(g_mutex);
  return g_order;
}

void SynthesiseAll() {
  // Names returns a copy and releases the lock, which Get then takes for each clip.
  for (const std::string& name : Names()) Get(name);
}
}  // namespace AudioClips
