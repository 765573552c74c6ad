/*
 * Builds the start panel as a tree of images and captions, and leaves the pieces that change later
 * in the GameManager's fields. BuildStartPanel works from back to front: dimmer, card edge, card
 * face, stage track, captions, then the roulette, so later pieces draw over earlier ones. Pieces
 * kept in no field, such as the LV label, are set once here. Each build appends three ticks to
 * StageCompleteImage, so a second build for the same GameManager would leave six.
 */
#include "content/battle/StartPanel.h"

#include <string>

#include "battle/GameManager.h"
#include "content/battle/Roulette.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Color kDimmer{0, 0, 0, 0.8f};
constexpr Color kCard{0.98f, 0.95f, 0.88f, 1};
constexpr Color kCardEdge{0.55f, 0.38f, 0.22f, 1};
constexpr Color kInk{0.3f, 0.2f, 0.12f, 1};
constexpr Color kTrack{0.78f, 0.72f, 0.63f, 1};
constexpr Color kProgress{1.0f, 0.6f, 0.15f, 1};
constexpr Color kMarker{0.86f, 0.55f, 0.2f, 1};
constexpr Color kBossRed{0.85f, 0.22f, 0.18f, 1};
constexpr Color kTick{0.3f, 0.82f, 0.35f, 1};

// Markers sit at a quarter, a half, three quarters and the end of the progress line, so that filling the line
// to (small stage + 1) / 4 reaches the marker of the small stage being offered.
constexpr float kLineLeft = -420, kLineLength = 800, kMarkerRowY = 430;
// Four steps of 200: marker 0 stands at -220, marker 1 at -20 and marker 3 at 380, the right end
// of the line.
float MarkerX(int i) { return kLineLeft + kLineLength * (i + 1) * 0.25f; }

Text* Caption(Transform* parent, const char* name, const std::string& text, int size, Color color, Vector2 box,
              Vector2 at, bool bold = true) {
  Text* t = Ui::CreateText(parent, name, text, size, color, box, at);
  if (bold) t->fontStyle = FontStyle::Bold;
  return t;
}

void BuildStageTrack(Transform* card, GameManager& gm) {
  // -420 + 400 puts the centre at -20, so a bar 800 wide runs from -420 to 380, the span that
  // MarkerX divides.
  const Vector2 lineCentre(kLineLeft + kLineLength / 2, kMarkerRowY);
  Ui::CreateImage(card, "StageTrack", Sprite{SpriteShape::Panel}, kTrack, Vector2(kLineLength, 22), lineCentre);
  gm.StageLine =
      Ui::CreateImage(card, "StageLine", Sprite{SpriteShape::Panel}, kProgress, Vector2(kLineLength, 22), lineCentre);
  // The filled bar has the track's size and place and covers it only up to its fill amount: at 0.5
  // it ends at x = -20, on marker 1.
  gm.StageLine->type = ImageType::Filled;
  gm.StageLine->fillMethod = FillMethod::Horizontal;
  for (int i = 0; i < 4; ++i) {
    const bool boss = i == 3;
    Image* marker =
        Ui::CreateImage(card, "StageImage" + std::to_string(i), Sprite{SpriteShape::Circle}, boss ? kBossRed : kMarker,
                        Vector2(boss ? 130 : 110, boss ? 130 : 110), Vector2(MarkerX(i), kMarkerRowY));
    Transform* at = &marker->gameObject->transform;
    if (boss)
      Ui::CreateImage(at, "Icon", Sprite{SpriteShape::Sword}, Color::White(), Vector2(80, 80));
    else
      Caption(at, "Number", std::to_string(i + 1), 56, Color::White(), Vector2(100, 100), Vector2(0));
    gm.StageImage[i] = marker;
    if (!boss) {
      // The tick hangs from the card, not from the marker, so it is switched on its own. The boss
      // gets none, which keeps indices 0 to 2 of StageCompleteImage in step with the markers.
      Image* tick = Ui::CreateImage(card, "StageCompleteImage" + std::to_string(i), Sprite{SpriteShape::Check}, kTick,
                                    Vector2(110, 110), Vector2(MarkerX(i) + 30, kMarkerRowY + 35));
      tick->gameObject->SetActive(false);
      gm.StageCompleteImage.push_back(tick->gameObject);
    }
  }
  Image* bossBadge = Ui::CreateImage(card, "BossImage", Sprite{SpriteShape::Panel}, kBossRed, Vector2(170, 64),
                                     Vector2(MarkerX(3), kMarkerRowY + 105));
  Caption(&bossBadge->gameObject->transform, "Text", "BOSS", 44, Color::White(), Vector2(170, 64), Vector2(0));
  bossBadge->gameObject->SetActive(false);
  gm.BossImage = bossBadge->gameObject;
}

}  // namespace

void BuildStartPanel(Transform* ui, GameManager& gm) {
  Image* dimmer = Ui::CreateImage(ui, "StartPanel", Sprite{}, kDimmer, Vector2(0));
  Ui::RectOf(dimmer->gameObject)->StretchToParent();
  gm.StartPanel = dimmer->gameObject;

  Image* edge = Ui::CreateImage(&dimmer->gameObject->transform, "Paper", Sprite{SpriteShape::Panel}, kCardEdge,
                                Vector2(960, 1480), Vector2(0, -40));
  Transform* card = &edge->gameObject->transform;
  // 30 smaller than the edge both ways, leaving a rim of 15. The later pieces are its siblings, so
  // built after them it would cover them.
  Ui::CreateImage(card, "Face", Sprite{SpriteShape::Panel}, kCard, Vector2(930, 1450));
  gm.Paper = edge->gameObject;

  gm.StageTxt = Caption(card, "StageTxt", "STAGE 1", 110, kInk, Vector2(880, 140), Vector2(0, 600));
  BuildStageTrack(card, gm);
  gm.StagenumTxt = Caption(card, "StagenumTxt", "1-1", 72, kInk, Vector2(300, 90), Vector2(-200, 300));
  Caption(card, "LevelLabel", "LV", 44, kCardEdge, Vector2(90, 70), Vector2(170, 300));
  gm.lv_txt = Caption(card, "lv_txt", "1", 72, kInk, Vector2(160, 90), Vector2(260, 300));
  BuildRoulette(card, gm);
  BuildRouletteButtons(card, gm);
}
