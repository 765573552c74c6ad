#pragma once
// What the simulated network draws: the full-screen advert card (its kind, a countdown with a bar, and a close
// button) over everything else, and the banner strip along the bottom. Both live on one canvas kept across
// scene loads. The card catches every touch while it is up; the banner catches none.
#include <functional>
#include <string>

class Button;
class GameObject;
class Image;
class Text;

class AdCard {
 public:
  // Builds the canvas, with the card and the banner hidden; close runs when the close button is pressed.
  explicit AdCard(std::function<void()> close);

  void Show(const std::string& kind, float seconds);
  // Seconds left (the bar and the count follow); at 0 the card tells the player the advert has run.
  void SetRemaining(float seconds, float total, const std::string& done);
  void Hide();
  bool shown() const;

  void ShowBanner(bool on);
  bool bannerShown() const;

  GameObject* closeButton() const;
  const std::string& caption() const;

 private:
  GameObject* canvas_ = nullptr;
  GameObject* card_ = nullptr;
  GameObject* banner_ = nullptr;
  Text* kind_ = nullptr;
  Text* count_ = nullptr;
  Image* bar_ = nullptr;
  Button* close_ = nullptr;
};
