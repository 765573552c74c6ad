#pragma once
// The look the battle's reward and defeat panels share with the start panel: a cream card in a wooden edge,
// a ribbon title, bold captions, and the big rounded buttons (orange to go on, blue with a play mark for an
// advert).
#include <string>

#include "host/core/Math.h"
#include "host/render/Sprite.h"

class Button;
class Image;
class Text;
class Transform;

namespace PanelStyle {
inline constexpr Color kDimmer{0, 0, 0, 0.8f};
inline constexpr Color kCard{0.98f, 0.95f, 0.88f, 1};
inline constexpr Color kCardEdge{0.55f, 0.38f, 0.22f, 1};
inline constexpr Color kInk{0.3f, 0.2f, 0.12f, 1};
inline constexpr Color kGold{1.0f, 0.8f, 0.25f, 1};
inline constexpr Color kGoOn{1.0f, 0.55f, 0.12f, 1};
inline constexpr Color kAdvert{0.25f, 0.5f, 0.9f, 1};
inline constexpr Color kRibbon{0.85f, 0.22f, 0.18f, 1};

// A card of that outer size; its face is a child, so children added to the returned edge draw over it.
Image* Card(Transform* parent, const std::string& name, Vector2 size, Vector2 at);
// A ribbon with a white title across it.
Image* Ribbon(Transform* parent, const std::string& name, const std::string& title, Color color, Vector2 size,
              Vector2 at);
Text* Bold(Transform* parent, const std::string& name, const std::string& text, int size, Color color, Vector2 box,
           Vector2 at);
// A button with a bold white caption.
Button* BigButton(Transform* parent, const std::string& name, const std::string& caption, Color color, Vector2 size,
                  Vector2 at);
// The advert's button: a play mark in a white disc at its left, a coin and the amount it pays (the returned
// text), and a "x3" badge on its corner.
Button* TripleButton(Transform* parent, const std::string& name, Vector2 size, Vector2 at, Text** amount);
// A picture on a control or card.
Image* Icon(Transform* parent, const std::string& name, SpriteShape shape, Color color, float size, Vector2 at);
}  // namespace PanelStyle
