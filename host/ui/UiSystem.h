#pragma once
// The UI of the engine: its canvases, the routing of the pointer to the controls, and the labels of the
// immediate-mode pass. Right after input is polled each frame it lays the canvases out for the window (only
// the elements that asked for it, and the children of those whose rectangle changed) and routes the pointer:
//   - a press goes to the topmost element under the pointer that catches touches: a live interactable
//     control (on its whole rectangle) or a graphic with raycastTarget (which hands the press to the control
//     it belongs to, if that one is interactable, and otherwise just keeps it from what lies under it);
//     topmost means drawn last: a higher canvas, a later sibling, a deeper child;
//   - a click is the release of a press over the control that took it;
//   - the raw pointer stays readable by game code whatever the UI did with it;
//   - keyboard and controller players get a focused button (see UiFocus), and while there is one the
//     controls are the UI's.
#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/Math.h"
#include "host/input/Controls.h"
#include "host/input/Pointer.h"
#include "host/input/Screen.h"
#include "host/render/ComponentList.h"
#include "host/ui/GUI.h"
#include "host/ui/Rect.h"
#include "host/ui/UiFocus.h"

class Button;
class Canvas;
class GameObject;
class RectTransform;
class Selectable;

struct UiHit {
  GameObject* object = nullptr;      // the element that caught the point
  Selectable* selectable = nullptr;  // the control that takes a press there, if any
};

class UiSystem {
 public:
  static UiSystem& Current();

  // Frame step 1, after the pointer and controls poll.
  void Process(const Pointer& pointer, const Controls& controls, const ScreenState& screen);
  // Fits every canvas to the window and brings every element's position up to date.
  void Layout(const ScreenState& screen);
  // The object got a new parent while live: its elements lay out again, and elements that waited outside
  // every canvas may be inside one now.
  void OnParentChanged(const GameObject& obj);

  // The topmost touch-catching element under a window point.
  UiHit Raycast(Vector2 screen) const;
  bool IsPointOverUi(Vector2 screen) const { return Raycast(screen).object != nullptr; }
  // The press now held, or released this frame, began on the UI.
  bool pressTaken() const { return pressTaken_; }
  // The control holding the current press.
  Selectable* pressed() const { return pressed_; }
  // The button the keys would press, if any.
  Button* focused() const { return focus_.focused(); }
  bool controlsTaken() const { return focused() != nullptr; }

  // Root canvases in drawing order (later ones over earlier ones).
  const std::vector<Canvas*>& CanvasesInOrder() const;
  // Visits every element of every canvas in drawing order, skipping inactive objects and their children.
  void Walk(const std::function<void(GameObject&, Canvas&)>& visit) const;

  void AddLabel(GuiLabel label) { labels_.push_back(std::move(label)); }
  // The labels of the current frame's immediate-mode pass.
  const std::vector<GuiLabel>& labels() const { return labels_; }

 private:
  friend class Canvas;
  friend class RectTransform;
  friend class Selectable;
  friend class UiFocus;
  void Forget(Selectable* s);
  void Queue(RectTransform* r);
  void Forget(RectTransform* r);
  void Unpark();
  void LayoutQueued();
  // Where an element due a layout stands: under a live canvas (and how deep), under an inactive object, or
  // live outside every canvas.
  enum class Reach : std::uint8_t { Laid, Inactive, Outside };
  Reach Find(const RectTransform& r, int& depth) const;
  void LayoutBranch(GameObject& obj, const Rect* parent, bool all);

  ComponentList<Canvas> canvases_;
  ComponentList<Selectable> selectables_;  // awake ones, whose target graphics are bound every frame
  std::vector<RectTransform*> queued_;
  // Live elements due a layout outside every canvas: they wait until a re-parent or a new canvas.
  std::vector<RectTransform*> parked_;
  struct Due {
    int depth;
    RectTransform* rect;
  };
  std::vector<Due> due_;
  std::uint32_t pass_ = 0;
  Selectable* pressed_ = nullptr;
  bool pressTaken_ = false;
  UiFocus focus_;
  std::vector<GuiLabel> labels_;
  mutable std::vector<Canvas*> order_;
};
