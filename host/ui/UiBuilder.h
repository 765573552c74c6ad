#pragma once
// One-line UI elements for scene builders. Sizes and positions are UI units of the canvas; every element
// hangs from the centre of its parent unless its anchors are changed afterwards.
#include <string>

#include "host/core/Math.h"
#include "host/render/Sprite.h"
#include "host/ui/Text.h"

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Transform;

namespace Ui {
// An object with a RectTransform, on the UI layer.
GameObject* CreateObject(const std::string& name, Transform* parent);
RectTransform* RectOf(GameObject* obj);
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
Image* CreateImage(Transform* parent, const std::string& name, Sprite sprite, Color color, Vector2 size,
                   Vector2 anchoredPosition = {0, 0});
Text* CreateText(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color color,
                 Vector2 size, Vector2 anchoredPosition = {0, 0}, TextAnchor alignment = TextAnchor::MiddleCenter);
// An image with a button and a caption in a child named "Text".
Button* CreateButton(Transform* parent, const std::string& name, const std::string& caption, Sprite sprite, Color color,
                     Vector2 size, Vector2 anchoredPosition = {0, 0});
// A background image, a fill image in a child named "Fill" and a round handle in a child named "Handle".
Slider* CreateSlider(Transform* parent, const std::string& name, Vector2 size, Vector2 anchoredPosition,
                     Color background, Color fill);

inline constexpr int kLayer = 5;
}  // namespace Ui
