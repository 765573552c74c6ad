/*
 * Puts the mage boss together on an empty root: first the rig with its body and animator, then the
 * BossMage script with its numbers, then the markings and spells the script uses. The big meteor,
 * burst disc and wind-up glow are made here once, while the repeated spells are handed over as
 * templates with pivots to hold their clones.
 */
#include "bosses/BossMage.h"
#include "bosses/skills/MeteorReady.h"
#include "content/bosses/BossBodies.h"
#include "content/bosses/BossRig.h"
#include "content/bosses/BossTemplates.h"
#include "content/bosses/KnightBossSkills.h"
#include "content/bosses/MageBossSkills.h"
#include "content/enemies/EnemyRig.h"
#include "content/hero/HeroParts.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kBodyScale = 2.4f;
constexpr float kBodyRadius = 1.8f;
constexpr float kMeteorDiameter = 10;
constexpr float kSmallDiameter = 4;
// Six shocks over 24 units stand 4 apart; changing either number also changes the shocks' hit
// radius in QuakeLaneTemplate.
constexpr float kQuakeLength = 24, kQuakeWidth = 2.4f;
constexpr int kQuakeShocks = 6;
constexpr float kBurstDiameter = 9;
constexpr float kOrbDiameter = 3;

void BuildMageBoss(GameObject& root) {
  const BossRig rig = BuildBossRig(root, kBodyScale, kBodyRadius, BuildMageBossBody);
  const EnemyBody& body = rig.body;
  Animator* animator = rig.animator;
  animator->AddClip("animation", BossMage::WindUpAnimation, AnimationClip{"Ready", 0.8f, true, {}});
  PoseBody(root, body, animator);

  auto* boss = root.AddComponent<BossMage>();
  AttachBossRig(*boss, rig);
  boss->MaxSP = 24;
  boss->MaxSpeed = 4.5f;
  // Meteor, quake, burst, orbs: unlocked at 2, 6 and 13 s into the fight, then these cool-downs.
  boss->SkillCooltime = {2, 4, 7, 2};
  // Listed in the same skill order as the cool-downs, so the quake's value is 1.6.
  boss->SkillReadyTime = {1.4f, 1.6f, 1.2f, 1.2f};

  boss->MeteorSkillReady = BuildBigMeteor(&root.transform, kMeteorDiameter);
  // Must follow the line above: BuildBigMeteor is what adds MeteorReady and sets its AttackEffect
  // to the meteor.
  boss->MeteorSkillBig = boss->MeteorSkillReady->GetComponent<MeteorReady>()->AttackEffect;
  boss->MeteorSmallTemplate = SmallMeteorTemplate(kSmallDiameter);
  boss->MeteorSmallParent = AddPivot(&root.transform, "MeteorSmallParent", {0, 0, 0});
  boss->QuakeTemplate = QuakeLaneTemplate(kQuakeLength, kQuakeWidth, kQuakeShocks);
  boss->QuakeParent = AddPivot(&root.transform, "QuakeParent", {0, 0, 0});
  boss->BurstReday = BuildBurstDisc(&root.transform, kBurstDiameter);
  boss->BurstShotTemplate = BurstShotTemplate();
  boss->RotateTemplate = OrbTemplate(kOrbDiameter);
  boss->RotateParent = AddPivot(&root.transform, "RotateParent", {0, 0, 0});
  boss->WindUpEffect = BuildWindUpGlow(&root.transform, 3.5f, {1, 0.45f, 0.1f, 0.85f});
}
}  // namespace

Prefab MageBossTemplate() { return Prefab{"BossMage", BuildMageBoss}; }
