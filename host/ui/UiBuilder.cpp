/*
 * Builds elements by stacking components on a fresh object: CreateObject gives it a RectTransform,
 * Place sizes and positions it, then the graphic is added and filled in. Buttons and sliders start
 * from CreateImage and put the control on that image's own object, with the caption, fill and
 * handle as children. What comes back is the component, whose gameObject leads to the object
 * itself.
 */
#include "host/ui/UiBuilder.h"

#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"

namespace Ui {
namespace {
// The object must already have a RectTransform, since the result of RectOf is used unchecked;
// CreateObject sees to that.
RectTransform* Place(GameObject* obj, Vector2 size, Vector2 position) {
  RectTransform* rect = RectOf(obj);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}
}  // namespace

GameObject* CreateObject(const std::string& name, Transform* parent) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->layer = kLayer;
  obj->AddComponent<RectTransform>();
  return obj;
}

// Null for a null object as well as for one without a RectTransform.
RectTransform* RectOf(GameObject* obj) { return obj ? obj->GetComponent<RectTransform>() : nullptr; }

Canvas* CreateCanvas(const std::string& name, int sortingOrder) {
  GameObject* obj = CreateObject(name, nullptr);
  auto* canvas = obj->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

Image* CreateImage(Transform* parent, const std::string& name, Sprite sprite, Color color, Vector2 size,
                   Vector2 anchoredPosition) {
  GameObject* obj = CreateObject(name, parent);
  Place(obj, size, anchoredPosition);
  auto* image = obj->AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

Text* CreateText(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color color,
                 Vector2 size, Vector2 anchoredPosition, TextAnchor alignment) {
  GameObject* obj = CreateObject(name, parent);
  Place(obj, size, anchoredPosition);
  auto* label = obj->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  return label;
}

Button* CreateButton(Transform* parent, const std::string& name, const std::string& caption, Sprite sprite, Color color,
                     Vector2 size, Vector2 anchoredPosition) {
  Image* image = CreateImage(parent, name, sprite, color, size, anchoredPosition);
  auto* button = image->gameObject->AddComponent<Button>();
  button->targetGraphic = image;
  // The font size follows the button's height: 50 units give 22.5, cut to 22.
  Text* text = CreateText(&image->gameObject->transform, "Text", caption, int(size.y * 0.45f), Color::White(), size);
  RectOf(text->gameObject)->StretchToParent();
  return button;
}

Slider* CreateSlider(Transform* parent, const std::string& name, Vector2 size, Vector2 anchoredPosition,
                     Color background, Color fill) {
  Image* back = CreateImage(parent, name, Sprite{SpriteShape::Panel}, background, size, anchoredPosition);
  auto* slider = back->gameObject->AddComponent<Slider>();
  slider->targetGraphic = back;
  Image* fillImage = CreateImage(&back->gameObject->transform, "Fill", Sprite{SpriteShape::Panel}, fill, {0, 0});
  slider->fillRect = RectOf(fillImage->gameObject);
  // Made after the fill because later siblings are drawn over earlier ones. Its sides are 1.6
  // times the bar's height: 32 by 32 on a bar 20 high.
  Image* handle = CreateImage(&back->gameObject->transform, "Handle", Sprite{SpriteShape::Circle}, Color::White(),
                              {size.y * 1.6f, size.y * 1.6f});
  slider->handleRect = RectOf(handle->gameObject);
  // Comes last because both parts have to be assigned first; the slider is given its own value
  // again, without running handlers.
  slider->SetValueWithoutNotify(slider->value());
  return slider;
}
}  // namespace Ui
