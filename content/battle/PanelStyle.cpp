/*
 * Assembles the panels' shared controls from Ui primitives. Card and Ribbon lay a smaller face
 * over a larger panel, and the part left uncovered is the border. The button helpers stack on one
 * another: TripleButton starts from BigButton and adds its pictures with Icon and its texts with
 * Bold. Each helper returns the outer piece, so callers can add children or listeners to it.
 */
#include "content/battle/PanelStyle.h"

#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/UiBuilder.h"

namespace PanelStyle {
Image* Card(Transform* parent, const std::string& name, Vector2 size, Vector2 at) {
  Image* edge = Ui::CreateImage(parent, name, Sprite{SpriteShape::Panel}, kCardEdge, size, at);
  // The face is 30 smaller in both directions, which leaves an edge of 15 on each side.
  Ui::CreateImage(&edge->gameObject->transform, "Face", Sprite{SpriteShape::Panel}, kCard, size - Vector2(30));
  return edge;
}

Image* Ribbon(Transform* parent, const std::string& name, const std::string& title, Color color, Vector2 size,
              Vector2 at) {
  Image* rim = Ui::CreateImage(parent, name, Sprite{SpriteShape::Panel}, Color::White(), size, at);
  Transform* t = &rim->gameObject->transform;
  Ui::CreateImage(t, "Face", Sprite{SpriteShape::Panel}, color, size - Vector2(16));
  // The title's font is half the ribbon's height: 190 gives 95.
  Bold(t, "Title", title, static_cast<int>(size.y * 0.5f), Color::White(), size, Vector2(0));
  return rim;
}

Text* Bold(Transform* parent, const std::string& name, const std::string& text, int size, Color color, Vector2 box,
           Vector2 at) {
  Text* t = Ui::CreateText(parent, name, text, size, color, box, at);
  t->fontStyle = FontStyle::Bold;
  return t;
}

Button* BigButton(Transform* parent, const std::string& name, const std::string& caption, Color color, Vector2 size,
                  Vector2 at) {
  Button* button = Ui::CreateButton(parent, name, caption, Sprite{SpriteShape::Panel}, color, size, at);
  // This relies on CreateButton making a Text child even for an empty caption, which TripleButton
  // passes.
  button->gameObject->GetComponentInChildren<Text>()->fontStyle = FontStyle::Bold;
  return button;
}

// The amount pointer must not be null, as the new text is written through it. Sizes follow the
// button's, so the layout scales with it.
Button* TripleButton(Transform* parent, const std::string& name, Vector2 size, Vector2 at, Text** amount) {
  Button* button = BigButton(parent, name, "", kAdvert, size, at);
  Transform* t = &button->gameObject->transform;
  const float left = -size.x / 2 + size.y * 0.55f;
  Icon(t, "PlayBack", SpriteShape::Circle, Color::White(), size.y * 0.7f, Vector2(left, 0));
  Icon(t, "Play", SpriteShape::Play, kAdvert, size.y * 0.36f, Vector2(left + 4, 0));
  const float coin = size.y * 0.6f, coinX = -size.x * 0.1f;
  Icon(t, "Coin", SpriteShape::Coin, kGold, coin, Vector2(coinX, 0));
  // At 700 x 170 the coin is 102 wide at x -70, so the text starts at -70 + 51 + 14 = -5 and is
  // 294 wide.
  const float width = size.x * 0.42f;
  *amount = Bold(t, "Amount", "0", static_cast<int>(size.y * 0.5f), Color::White(), Vector2(width, size.y),
                 Vector2(coinX + coin / 2 + 14 + width / 2, 0));
  (*amount)->alignment = TextAnchor::MiddleLeft;
  // The badge hangs over the corner: at 700 x 170 it reaches about 27 past the right edge and 36
  // above the top.
  Image* badge = Icon(t, "Badge", SpriteShape::Circle, kRibbon, size.y * 0.62f,
                      Vector2(size.x / 2 - size.y * 0.15f, size.y / 2 - size.y * 0.1f));
  Bold(&badge->gameObject->transform, "Text", "x3", static_cast<int>(size.y * 0.3f), Color::White(),
       Vector2(size.y * 0.62f), Vector2(0));
  return button;
}

Image* Icon(Transform* parent, const std::string& name, SpriteShape shape, Color color, float size, Vector2 at) {
  return Ui::CreateImage(parent, name, Sprite{shape}, color, Vector2(size), at);
}
}  // namespace PanelStyle
