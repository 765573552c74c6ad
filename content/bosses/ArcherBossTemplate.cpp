/*
 * Assembles the archer boss when its template is cloned: first the shared rig, then the clips of
 * its own, then the BossArcher component with its numbers, markings and arrow templates. The rig
 * has to come first, because the clips go on its animator and AttachBossRig hands that animator to
 * the boss.
 */
#include "bosses/BossArcher.h"
#include "content/bosses/ArcherBossSkills.h"
#include "content/bosses/BossBodies.h"
#include "content/bosses/BossRig.h"
#include "content/bosses/BossTemplates.h"
#include "content/bosses/KnightBossSkills.h"
#include "content/enemies/EnemyRig.h"
#include "content/hero/HeroParts.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kBodyScale = 2.3f;
constexpr float kBodyRadius = 1.6f;
constexpr float kFanRadius = 25;
constexpr float kDiveDiameter = 5;
constexpr float kRingLength = 9, kRingWidth = 1.2f;
constexpr float kUltDiameter = 14;

void BuildArcherBoss(GameObject& root) {
  const BossRig rig = BuildBossRig(root, kBodyScale, kBodyRadius, BuildArcherBossBody);
  const EnemyBody& body = rig.body;
  Animator* animator = rig.animator;
  // Volley and wind-up both play the Ready clip and the ring plays Strike, so a change to Ready's
  // pose shows in both skills.
  animator->AddClip("animation", BossArcher::VolleyAnimation, AnimationClip{"Ready", 0.8f, true, {}});
  animator->AddClip("animation", BossArcher::RingAnimation, AnimationClip{"Strike", 0.4f, false, {}});
  animator->AddClip("animation", BossArcher::WindUpAnimation, AnimationClip{"Ready", 0.8f, true, {}});
  PoseBody(root, body, animator);

  auto* boss = root.AddComponent<BossArcher>();
  AttachBossRig(*boss, rig);
  boss->MaxSP = 22;
  boss->MaxSpeed = 5;
  // Fan, diving arrows, ring, ultimate: unlocked at 1.5, 5.5 and 12.5 s into the fight, then these cool-downs.
  boss->SkillCooltime = {1.5f, 4, 7, 3};
  // Same order as the cool-downs, so the ring, third in both lists, has 7 and 2. Both need one
  // entry for each skill.
  boss->SkillReadyTime = {1.1f, 1.4f, 2, 1.8f};

  // Markings and parents hang from the root, not from the body's scaled frame, so sizes are plain
  // units: the fan reaches 25, not 25 times 2.3.
  boss->SpreadSkillReady = BuildArrowFan(&root.transform, kFanRadius);
  boss->SpreadArrowTemplate = FanArrowTemplate();
  boss->SpreadParent = AddPivot(&root.transform, "SpreadParent", {0, 0, 0});
  boss->RandomArrowTemplate = DivingArrowTemplate(kDiveDiameter);
  boss->RandomArrowParent = AddPivot(&root.transform, "RandomArrowParent", {0, 0, 0});
  boss->AroundArrowTemplate = RingLaneTemplate(kRingLength, kRingWidth);
  boss->AroundArrowParent = AddPivot(&root.transform, "AroundArrowParent", {0, 0, 0});
  boss->UltArrowReady = BuildUltimateDisc(&root.transform, kUltDiameter);
  boss->UltArrowTemplate = UltArrowTemplate();
  boss->UltArrowParent = AddPivot(&root.transform, "UltArrowParent", {0, 0, 0});
  boss->WindUpEffect = BuildWindUpGlow(&root.transform, 3, {0.2f, 1, 0.85f, 0.85f});
}
}  // namespace

Prefab ArcherBossTemplate() { return Prefab{"BossArcher", BuildArcherBoss}; }
