#include "app/ControlMapping.h"

#include <algorithm>
#include <string>

#include "host/log/Log.h"

namespace {
constexpr float kAxisFull = 32767;

// The direction bit of a steering key, or 0.
unsigned KeyDirection(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A: return 1;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D: return 2;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W: return 4;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S: return 8;
    default: return 0;
  }
}

unsigned CrossDirection(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 1;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 2;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 4;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 8;
    default: return 0;
  }
}

// Past the dead zone the stick's own deflection, so the knob on the screen leans as far as the thumb (the hero
// runs at full speed whatever the lean); the square of the two axes is cut to the round of the knob.
Vector2 Stick(Vector2 raw) {
  const float length = glm::length(raw);
  if (length <= ControlMapping::kDeadZone) return {0, 0};
  return length > 1 ? raw / length : raw;
}

void SetBit(unsigned& bits, unsigned bit, bool on) { bits = on ? bits | bit : bits & ~bit; }
}  // namespace

ControlMapping::~ControlMapping() {
  for (auto& [id, pad] : pads_)
    if (pad.device) SDL_GameControllerClose(pad.device);
}

Vector2 ControlMapping::FromDirections(unsigned bits) {
  // Opposite directions held together cancel; a diagonal is as fast as a straight line.
  const Vector2 v(float(bool(bits & kRight)) - float(bool(bits & kLeft)),
                  float(bool(bits & kUp)) - float(bool(bits & kDown)));
  return v == Vector2(0) ? v : glm::normalize(v);
}

Vector2 ControlMapping::Steer() const {
  if (keys_) return FromDirections(keys_);
  for (const auto& [id, pad] : pads_) {
    if (pad.cross) return FromDirections(pad.cross);
    const Vector2 stick = Stick(pad.stick);
    if (stick != Vector2(0)) return stick;
  }
  return {0, 0};
}

void ControlMapping::ReleaseAll() {
  keys_ = 0;
  chargeKey_ = false;
  // A controller sends nothing to a window without focus, so whatever it held then would stay held.
  for (auto& [id, pad] : pads_) pad = Pad{pad.device};
}

void ControlMapping::Apply(Controls& controls) {
  Controls::Raw raw = controls.raw();
  raw.steer = Steer();
  raw.charge = chargeKey_ || std::any_of(pads_.begin(), pads_.end(), [](const auto& p) { return p.second.south; });
  raw.confirm = raw.confirm || confirm_;
  raw.pause = raw.pause || pause_;
  confirm_ = pause_ = false;
  controls.SetRaw(raw);
}

ControlMapping::Request ControlMapping::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const SDL_Scancode key = e.key.keysym.scancode;
      if (const unsigned bit = KeyDirection(key)) SetBit(keys_, bit, down);
      if (key == SDL_SCANCODE_SPACE) chargeKey_ = down;
      // A key held down repeats its press: only the first one counts.
      if (!down || e.key.repeat) break;
      switch (key) {
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: confirm_ = true; break;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_P: pause_ = true; break;
        case SDL_SCANCODE_F11: return Request::ToggleFullscreen;
        default: break;
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is the device index here; every later event names the controller by its instance id.
      SDL_GameController* device = SDL_GameControllerOpen(e.cdevice.which);
      if (!device) {
        Log::Line(std::string("slashbound: a game controller could not be opened (") + SDL_GetError() + ")");
        break;
      }
      Pad& pad = pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device))];
      // A second notice of the same controller took a second hold on it: one is enough.
      if (pad.device) SDL_GameControllerClose(pad.device);
      pad.device = device;
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        if (it->second.device) SDL_GameControllerClose(it->second.device);
        pads_.erase(it);
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      Pad& pad = pads_[e.caxis.which];
      const float value = std::clamp(float(e.caxis.value) / kAxisFull, -1.0f, 1.0f);
      // SDL counts the stick's y downwards; the controls count up, as the screen does.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stick.x = value;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stick.y = -value;
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      Pad& pad = pads_[e.cbutton.which];
      if (const unsigned bit = CrossDirection(e.cbutton.button)) SetBit(pad.cross, bit, down);
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
        pad.south = down;
        if (down) confirm_ = true;
      }
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START && down) pause_ = true;
      break;
    }
    case SDL_WINDOWEVENT:
      // Keys let go while another window has the focus never come back up here.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    default: break;
  }
  return Request::None;
}
