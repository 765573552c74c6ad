/*
 * Builds the advert canvas once, and from then on only switches its parts on and off or rewrites
 * their text and width. The constructor creates the whole tree, keeps pointers to the elements
 * that change later, and leaves card and banner inactive. Show fills in the card and activates it,
 * SetRemaining moves the countdown on, and Hide takes the card down. Nothing here measures time or
 * ends an advert: the caller passes the seconds in, and a press on the close button just runs the
 * callback.
 */
#include "host/ads/AdCard.h"

#include <cmath>
#include <utility>

#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
// Above every canvas of the game.
constexpr int kCardOrder = 1000;
constexpr Color kBackdrop{0.05f, 0.05f, 0.09f, 0.94f};
constexpr Color kCard{0.16f, 0.2f, 0.32f, 1};
constexpr Color kAccent{0.98f, 0.78f, 0.2f, 1};
// The bar's full length, shared by its background, the bar itself and SetRemaining, so the three
// stay in step.
constexpr float kBarWidth = 700;
constexpr float kBannerHeight = 96;
}  // namespace

AdCard::AdCard(std::function<void()> close) {
  Canvas* canvas = Ui::CreateCanvas("AdCanvas", kCardOrder);
  canvas_ = canvas->gameObject;
  DontDestroyOnLoad(canvas_);
  Transform* root = &canvas_->transform;

  Image* backdrop = Ui::CreateImage(root, "AdCard", Sprite{SpriteShape::Square}, kBackdrop, Vector2(0));
  Ui::RectOf(backdrop->gameObject)->StretchToParent();
  backdrop->raycastTarget = true;
  card_ = backdrop->gameObject;
  Transform* card = &card_->transform;
  Ui::CreateImage(card, "Panel", Sprite{SpriteShape::Panel}, kCard, Vector2(900, 1100));
  Ui::CreateText(card, "Title", "ADVERT", 110, kAccent, Vector2(800, 150), Vector2(0, 360))->fontStyle =
      FontStyle::Bold;
  kind_ = Ui::CreateText(card, "Kind", "", 60, Color::White(), Vector2(800, 100), Vector2(0, 220));
  Ui::CreateImage(card, "Picture", Sprite{SpriteShape::Play}, Color(1, 1, 1, 0.85f), Vector2(220), Vector2(0, 20));
  count_ = Ui::CreateText(card, "Countdown", "", 64, Color::White(), Vector2(800, 100), Vector2(0, -200));
  Ui::CreateImage(card, "BarBack", Sprite{SpriteShape::Panel}, Color(1, 1, 1, 0.2f), Vector2(kBarWidth, 36),
                  Vector2(0, -300));
  bar_ = Ui::CreateImage(card, "Bar", Sprite{SpriteShape::Panel}, kAccent, Vector2(kBarWidth, 36), Vector2(0, -300));
  // Drains towards its left end.
  Ui::RectOf(bar_->gameObject)->SetPivot({0, 0.5f});
  // The pivot is now the left end, so it goes to -350 and the full bar covers -350 to 350 like its
  // background. At half time the bar is 350 wide and ends at 0.
  Ui::RectOf(bar_->gameObject)->SetAnchoredPosition({-kBarWidth / 2, -300});
  close_ = Ui::CreateButton(card, "AdCloseButton", "X", Sprite{SpriteShape::Circle}, Color(0.85f, 0.25f, 0.25f, 1),
                            Vector2(130), Vector2(360, 470));
  close_->onClick.AddListener(std::move(close));
  card_->SetActive(false);

  // A phone banner's height; what lies under it still shows a little through it.
  Image* banner = Ui::CreateImage(root, "AdBanner", Sprite{SpriteShape::Square}, Color(0.12f, 0.14f, 0.22f, 0.85f),
                                  Vector2(0, kBannerHeight));
  RectTransform* strip = Ui::RectOf(banner->gameObject);
  strip->SetAnchors({0, 0}, {1, 0});
  strip->SetAnchoredPosition({0, kBannerHeight / 2});
  Ui::CreateText(&banner->gameObject->transform, "Caption", "ADVERT  \xC2\xB7  banner", 40, kAccent,
                 Vector2(900, kBannerHeight));
  banner_ = banner->gameObject;
  banner_->SetActive(false);
}

// Texts and bar are set before the card is activated, so it does not come up with the previous
// advert's countdown.
void AdCard::Show(const std::string& kind, float seconds) {
  kind_->text = kind;
  SetRemaining(seconds, seconds, "");
  if (Button* b = close_) b->interactable = true;
  card_->SetActive(true);
}

// With 2 of 5 seconds left the bar is 700 * 0.4 = 280 wide. The count rounds up, so 0.3 seconds
// still reads "1" and the done text appears only at 0. A total of 0 gives an empty bar instead of
// a division by zero.
void AdCard::SetRemaining(float seconds, float total, const std::string& done) {
  const float share = total > 0 ? seconds / total : 0;
  Ui::RectOf(bar_->gameObject)->SetSizeDelta(Vector2(kBarWidth * share, 36));
  count_->text = seconds > 0 ? std::to_string(static_cast<int>(std::ceil(seconds))) : done;
}

void AdCard::Hide() { card_->SetActive(false); }
bool AdCard::shown() const { return card_->activeSelf(); }
void AdCard::ShowBanner(bool on) { banner_->SetActive(on); }
bool AdCard::bannerShown() const { return banner_->activeSelf(); }
GameObject* AdCard::closeButton() const { return close_->gameObject; }
// The countdown's current text (a number or the done text), not the title or the kind.
const std::string& AdCard::caption() const { return count_->text; }
