/*
 * Assembles the spear boss on a given root and wraps that builder in a prefab. The shared boss rig
 * is built first, because the later steps use its body and animator. Clips are then registered
 * under the boss's own animation values, the pose and rig are attached, and the skill timings,
 * markings and effects are handed to the boss component.
 */
#include "bosses/BossSpear.h"
#include "bosses/skills/SmashDown.h"
#include "content/bosses/BossBodies.h"
#include "content/bosses/BossRig.h"
#include "content/bosses/BossTemplates.h"
#include "content/bosses/KnightBossSkills.h"
#include "content/bosses/SpearBossSkills.h"
#include "content/enemies/EnemyRig.h"
#include "content/hero/HeroParts.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kBodyScale = 2.4f;
constexpr float kBodyRadius = 1.8f;
constexpr float kSlashLength = 26, kSlashWidth = 3;
constexpr float kSmashDiameter = 7;
constexpr float kWhirlDiameter = 16;
// The smash series' loop and the moment in it its spear comes down.
constexpr float kSmashLoop = 0.55f, kSmashHitAt = 0.3f;

void BuildSpearBoss(GameObject& root) {
  const BossRig rig = BuildBossRig(root, kBodyScale, kBodyRadius, BuildSpearBossBody);
  const EnemyBody& body = rig.body;
  Animator* animator = rig.animator;
  auto* boss = root.AddComponent<BossSpear>();
  auto* smash = body.model->AddComponent<SmashDown>();
  smash->_bossSpear = boss;
  // EnemyPose chooses a pose by clip name, so these clips reuse Ready and Strike; a name it does
  // not know would give the standing sway.
  animator->AddClip("animation", BossSpear::WindUpAnimation, AnimationClip{"Ready", 0.8f, true, {}});
  animator->AddClip("animation", BossSpear::SlashAnimation, AnimationClip{"Strike", 0.4f, false, {}});
  animator->AddClip("animation", BossSpear::SpinAnimation, AnimationClip{"Strike", 0.3f, true, {}});
  // The event keeps the raw smash pointer, so the component has to be added before this call and
  // must live as long as the clip.
  animator->AddClip("animation", BossSpear::SmashAnimation,
                    AnimationClip{"Strike", kSmashLoop, true, {{kSmashHitAt, [smash] { smash->SmashDownHit(); }}}});
  PoseBody(root, body, animator);

  AttachBossRig(*boss, rig);
  boss->MaxSP = 20;
  boss->MaxSpeed = 6;
  // Slash fan, smash series, whirlwind: the fan at 2 s into the fight, the smashes 5 s later.
  boss->SkillCooltime = {2, 5, 0};
  // Same order as the cooldowns, so the whirlwind has the longest value, 1.4.
  boss->SkillReadyTime = {1.2f, 1.1f, 1.4f};

  boss->SlashDownReadyTemplate = SlashLaneTemplate(kSlashLength, kSlashWidth);
  boss->SlashDownParent = AddPivot(&root.transform, "SlashDownParent", {0, 0, 0});
  boss->SmashDownReadyTemplate = SmashTemplate(kSmashDiameter);
  boss->SmashDownParent = AddPivot(&root.transform, "SmashDownParent", {0, 0, 0});
  boss->WhirlWindReady = BuildWhirlwind(&root.transform, kWhirlDiameter);
  boss->WindUpEffect = BuildWindUpGlow(&root.transform, 3.5f, {0.35f, 0.7f, 1, 0.85f});
}
}  // namespace

Prefab SpearBossTemplate() { return Prefab{"BossSpear", BuildSpearBoss}; }
