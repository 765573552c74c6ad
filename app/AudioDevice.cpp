#include "app/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

namespace {
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own lines to stderr for every missing card it looks at; the game says it once instead. The
// library SDL loads is the one opened here, so its error hook is quiet for SDL too.
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto* set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsa);
}
}  // namespace

AudioDevice::~AudioDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
}

bool AudioDevice::Open(std::string& error) {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioDevice::Pull;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!device_) {
    error = SDL_GetError();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Feed(const AudioWorld& world) {
  if (!device_) return;
  world.Snapshot(voices_);
  mixer_.Submit(voices_);
}

void AudioDevice::Pull(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  device->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}
