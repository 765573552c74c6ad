#include "app/Bot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "battle/GameManager.h"
#include "bosses/BossMove.h"
#include "bosses/skills/BossSkillReady.h"
#include "bosses/skills/HoleAttack.h"
#include "bosses/skills/HoleEffect.h"
#include "enemies/AI.h"
#include "enemies/markings/EnemyCircleAttack.h"
#include "host/core/Engine.h"
#include "host/navigation/Navigation.h"
#include "host/physics/SphereCollider.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"
#include "player/PlayerMove.h"

namespace {
// How far a drag reaches from the touch-down point, in screen pixels: far past the dead zone.
constexpr float kDragPixels = 120;
// Enemies closer than this are in sword reach: stand and slash.
constexpr float kSlashReach = 2.5f;
// A wind-up is dodged once its gauge is this full, within the enemy's reach (capped: far shooters send bullets,
// which are dodged on their own) and a margin.
constexpr float kDodgeAtGauge = 0.45f;
constexpr float kMeleeReach = 8.0f;
constexpr float kDangerMargin = 1.5f;
constexpr float kBulletDanger = 3.5f;
// Boss markings are left with room to spare: their strikes are heavy.
constexpr float kBossMargin = 2.0f;
constexpr int kProgressCheckFrames = 60;
constexpr float kMinProgress = 0.5f;
constexpr int kDetourFrames = 45;
constexpr int kReadFrames = 30;
// Kept out of sword reach of every enemy this long, the bot closes in for this long without dodging.
constexpr int kPatienceFrames = 8 * 60;
constexpr int kCommitFrames = 3 * 60;
// A walk's corner this close counts as passed; the one after it is run to.
constexpr float kCornerReached = 0.3f;
constexpr int kRouteCorners = 4;

// In the lobby a player buys what the purse allows, attack first, then health, then SP, before starting.
constexpr std::string_view kShopOrder[] = {"AttackUpgradeBtn", "HPUpgradeBtn", "SPUpgradeBtn"};

int ShopRank(std::string_view name) {
  for (int i = 0; i < 3; ++i)
    if (name == kShopOrder[i]) return i;
  return -1;
}

Vector2 ScreenCentre(GameObject& obj) {
  auto* rect = obj.GetComponent<RectTransform>();
  if (!rect) return {0, 0};
  Vector3 c[4];
  rect->GetWorldCorners(c);
  return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }
}  // namespace

Button* Bot::ButtonToPress() const {
  Button* found = nullptr;
  Button* upgrade = nullptr;
  int upgradeRank = 0;
  UiSystem& ui = UiSystem::Current();
  ui.Walk([&](GameObject& obj, Canvas&) {
    auto* button = obj.GetComponent<Button>();
    if (!button || !button->IsInteractable()) return;
    // A rewarded advert is the player's choice to make; the bot plays without them. Nor does it give up a
    // battle by going home.
    if (obj.name.find("AD") != std::string::npos || obj.name.find("Ad") != std::string::npos) return;
    if (obj.name == "HomeButton") return;
    // Nor does it leave for another game's store page.
    if (obj.name == "CPVideo") return;
    // A covered button says it cannot be paid for.
    if (const Transform* cover = obj.transform.Find("Cover"); cover && cover->gameObject->activeSelf()) return;
    // Only what a finger can reach: the button must be the topmost thing at its centre.
    if (ui.Raycast(ScreenCentre(obj)).selectable != button) return;
    if (const int rank = ShopRank(obj.name); rank >= 0) {
      if (!upgrade || rank < upgradeRank) {
        upgrade = button;
        upgradeRank = rank;
      }
      return;
    }
    found = button;  // later in drawing order is on top
  });
  return upgrade ? upgrade : found;
}

Vector3 Bot::Escape(const Vector3& hero) {
  Vector2 away{0, 0};
  const GameManager* gm = GameManager::instance;
  if (!gm) return Vector3(0);
  for (GameObject* e : gm->EnemyList) {
    if (!e || !e->activeInHierarchy()) continue;
    const AI* ai = e->GetComponent<AI>();
    // Like a player, dodge late: once the gauge over a close enemy is well on its way.
    if (!ai || !ai->IsAttackReady || ai->AttackCoolTime <= 0) continue;
    if (ai->BulletTimerTemp / ai->AttackCoolTime < kDodgeAtGauge) continue;
    // Far shooters are answered by dodging their bullets; their circles below.
    if (ai->Range <= kMeleeReach) {
      const float reach = ai->Range + kDangerMargin;
      const Vector2 d = Flat(hero - e->transform.position());
      const float len = glm::length(d);
      if (len < reach && len > 1e-3f) away += d / len * (reach - len);
    }
    circles_.clear();
    e->GetComponentsInChildren<EnemyCircleAttack>(circles_);
    for (const EnemyCircleAttack* c : circles_) {
      const auto* area = c->_collider ? dynamic_cast<const SphereCollider*>(c->_collider) : nullptr;
      if (!area) continue;
      const Vector3 s = area->transform->lossyScale();
      const float radius = area->radius * std::max(s.x, s.z) + kDangerMargin;
      const Vector2 d = Flat(hero - area->worldCenter());
      const float len = glm::length(d);
      if (len < radius) away += (len > 1e-3f ? d / len : Vector2(1, 0)) * (radius - len);
    }
  }
  DodgeBossMarkings(hero, away);
  for (GameObject* b : gm->BulletList) {
    if (!b || !b->activeInHierarchy()) continue;
    const Vector2 d = Flat(hero - b->transform.position());
    const float len = glm::length(d);
    const Vector2 heading = Flat(b->transform.forward());
    // Only bullets coming this way count; step aside from their line rather than running ahead of them.
    if (len >= kBulletDanger || len < 1e-3f || glm::dot(heading, d) <= 0) continue;
    Vector2 side(-heading.y, heading.x);
    if (glm::dot(side, d) < 0) side = -side;
    away += side * (kBulletDanger - len);
  }
  return {away.x, 0, away.y};
}

void Bot::DodgeBossMarkings(const Vector3& hero, Vector2& away) const {
  const GameManager* gm = GameManager::instance;
  const BossMove* boss = gm && gm->BossTemp ? gm->BossTemp->GetComponent<BossMove>() : nullptr;
  if (!boss || boss->IsBossDead()) return;
  const auto awayFromDisc = [&](const Vector3& centre, float radius) {
    const Vector2 d = Flat(hero - centre);
    const float len = glm::length(d);
    if (len < radius) away += (len > 1e-3f ? d / len : Vector2(1, 0)) * (radius - len);
  };
  for (GameObject* piece : boss->AttackPieces()) {
    // The burning fields a hole leaves are no place to stand either.
    if (const auto* hole = piece->GetComponent<HoleAttack>())
      for (const GameObject* field : hole->Fields)
        if (field->activeInHierarchy())
          awayFromDisc(field->transform.position(), field->GetComponent<HoleEffect>()->Size_Col + kDangerMargin);
    if (!piece->activeInHierarchy() || !piece->GetComponent<BossSkillReady>()) continue;
    // The plate is the marking's first picture; a released marking has turned it clear.
    const MeshRenderer* plate = piece->GetComponentInChildren<MeshRenderer>();
    if (!plate || plate->sharedMaterial()->color.a <= 0) continue;
    const Transform& t = *plate->transform;
    const Vector3 size = t.lossyScale();
    if (plate->mesh.type == PrimitiveType::Quad) {
      // A lane from its near end outward; what it releases runs on to the wall.
      const Vector2 along = Flat(t.up());
      const float len = glm::length(along);
      if (len < 1e-4f) continue;
      const Vector2 dir = along / len;
      const Vector2 side(-dir.y, dir.x);
      const Vector2 rel = Flat(hero - t.position()) + dir * (size.y * 0.5f);
      if (glm::dot(rel, dir) < -kBossMargin) continue;
      const float across = glm::dot(rel, side);
      const float half = size.x * 0.5f + kBossMargin;
      if (std::abs(across) < half) away += side * (across < 0 ? -1.0f : 1.0f) * (half - std::abs(across));
    } else {
      awayFromDisc(t.position(), size.x * 0.5f + kBossMargin);
    }
  }
}

GameObject* Bot::NearestEnemy(const Vector3& hero, float& distance) const {
  GameObject* best = nullptr;
  distance = 1e9f;
  if (!GameManager::instance) return nullptr;
  for (GameObject* e : GameManager::instance->EnemyList) {
    if (!e || !e->activeInHierarchy()) continue;
    const float d = glm::length(Flat(e->transform.position() - hero));
    if (d < distance) {
      distance = d;
      best = e;
    }
  }
  return best;
}

Vector3 Bot::WayTo(Engine& engine, const Vector3& hero, const Vector3& goal) {
  Vector2 corners[kRouteCorners];
  const int n = engine.navigation ? engine.navigation->Route(hero, goal, corners, kRouteCorners) : 0;
  // The walk's end is only the walkable spot nearest the goal: past the last turn, run at the goal itself.
  for (int i = 0; i + 1 < n; ++i)
    if (glm::distance(corners[i], Flat(hero)) > kCornerReached)
      return {corners[i].x - hero.x, 0, corners[i].y - hero.z};
  return goal - hero;
}

void Bot::Hold(bool pressed, Vector2 screen) {
  pressed_ = pressed;
  at_ = screen;
}

void Bot::Tap(Vector2 screen) {
  hand_ = Hand::Tapping;
  tapFrames_ = 2;
  touchDown_ = screen;
  Hold(true, screen);
}

void Bot::Steer(Engine& engine, const Vector3& dir) {
  const float len = glm::length(Flat(dir));
  if (len < 1e-4f) return;
  if (hand_ != Hand::Steering) {
    // A fresh touch in the lower middle of the screen, where a thumb rests.
    hand_ = Hand::Steering;
    touchDown_ = {engine.screen.width * 0.5f, engine.screen.height * 0.3f};
    Hold(true, touchDown_);
    return;
  }
  // Screen right is world +x and screen up is world +z.
  Hold(true, touchDown_ + Vector2(dir.x, dir.z) / len * kDragPixels);
}

void Bot::Lift() {
  hand_ = Hand::Up;
  Hold(false, touchDown_);
}

void Bot::Think(Engine& engine) {
  Decide(engine);
  // The bot's hand replaces any other: it says every frame what the finger is doing.
  engine.pointer.SetRaw(pressed_, at_);
}

void Bot::Decide(Engine& engine) {
  // A pause (the window lost focus under it) is answered by the pause key alone: the finger lifts, and the
  // card's buttons are never pressed.
  if (engine.time.paused) {
    if (hand_ != Hand::Up) Lift();
    engine.controls.PressPause();
    return;
  }
  if (hand_ == Hand::Tapping) {
    if (--tapFrames_ <= 0) Lift();
    return;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  PlayerMove* hero = PlayerMove::instance;
  const bool fighting = hero && hero->enabled() && hero->isActiveAndEnabled() && !hero->isDead;
  if (!fighting || engine.time.timeScale == 0) {
    if (hand_ != Hand::Up) Lift();
    Button* b = ButtonToPress();
    // A player reads what a panel offers before pressing: the same button stays in view a moment first.
    const std::uint64_t serial = b ? b->serial() : 0;
    if (serial != looking_) {
      looking_ = serial;
      lookFrames_ = 0;
    }
    if (b && ++lookFrames_ >= kReadFrames) {
      Tap(ScreenCentre(*b->gameObject));
      waitFrames_ = 20;  // a player looks at what the press did before pressing again
      looking_ = 0;
    }
    return;
  }
  const Vector3 at = hero->transform->position();
  float distance = 0;
  GameObject* target = NearestEnemy(at, distance);
  // A player whom wind-ups keep out of reach of every enemy for long stops dodging a while and trades blows.
  if (!target || distance < kSlashReach) {
    chaseFrames_ = 0;
  } else if (++chaseFrames_ >= kPatienceFrames) {
    chaseFrames_ = 0;
    commitFrames_ = kCommitFrames;
  }
  const Vector3 escape = commitFrames_ > 0 ? Vector3(0) : Escape(at);
  if (commitFrames_ > 0) --commitFrames_;
  if (glm::length(escape) > 0.01f) {
    Steer(engine, escape);
    return;
  }
  if (hand_ == Hand::Charging) {
    // Hold still until the gauge shows full, then lift to release the wave at the locked target.
    if (hero->CurSP >= hero->Chargetimer2) Lift();
    return;
  }
  if (!target) {
    if (hand_ != Hand::Up) Lift();
    return;
  }
  if (distance < kSlashReach) {
    if (hand_ != Hand::Up) Lift();
    return;  // no finger down: the hero slashes
  }
  // Now and then, with a target within lock-on reach, charge a wave instead of closing in.
  if (hand_ == Hand::Up && distance < hero->Range * 0.5f && random_.Value() < 0.01f) {
    hand_ = Hand::Charging;
    touchDown_ = {engine.screen.width * 0.5f, engine.screen.height * 0.3f};
    Hold(true, touchDown_);
    return;
  }
  Vector3 towards = WayTo(engine, at, target->transform.position());
  // A player who runs into a block steps around it: if a second of running got nowhere, go sideways a while.
  if (detourFrames_ > 0) {
    --detourFrames_;
    towards = Vector3(-towards.z, 0, towards.x) * detourSide_;
  } else if (++progressFrames_ >= kProgressCheckFrames) {
    if (glm::length(Flat(at - lastCheck_)) < kMinProgress) {
      detourFrames_ = kDetourFrames;
      detourSide_ = random_.Value() < 0.5f ? -1.0f : 1.0f;
    }
    progressFrames_ = 0;
    lastCheck_ = at;
  }
  Steer(engine, towards);
}
