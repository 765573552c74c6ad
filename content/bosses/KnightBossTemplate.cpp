#include "bosses/BossKnight.h"
#include "content/bosses/BossBodies.h"
#include "content/bosses/BossRig.h"
#include "content/bosses/BossTemplates.h"
#include "content/bosses/KnightBossSkills.h"
#include "content/enemies/EnemyRig.h"
#include "content/hero/HeroParts.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"

namespace {
// Nearly two and a half times a knight, feet on the floor under a root one unit above it.
constexpr float kBodyScale = 2.4f;
constexpr float kBodyRadius = 1.8f;
constexpr float kSweepRadius = 13;
constexpr float kChargeLength = 40, kChargeWidth = 5;
constexpr float kHoleDiameter = 12;
// The push lanes, stretched by the boss to 3 x 10, come out half as long again.
constexpr float kPushScale = 1.5f;

void BuildKnightBoss(GameObject& root) {
  const BossRig rig = BuildBossRig(root, kBodyScale, kBodyRadius, BuildKnightBossBody);
  const EnemyBody& body = rig.body;
  Animator* animator = rig.animator;
  animator->AddClip("animation", BossKnight::WindUpAnimation, AnimationClip{"Ready", 0.8f, true, {}});
  PoseBody(root, body, animator);

  auto* boss = root.AddComponent<BossKnight>();
  AttachBossRig(*boss, rig);
  boss->MaxSP = 20;
  boss->MaxSpeed = 6;
  // Sweep, charge, push waves, hole: unlocked at 2, 6 and 14 s into the fight, then these cool-downs.
  boss->SkillCooltime = {2, 4, 8, 1};
  boss->SkillReadyTime = {1.2f, 1.3f, 1.1f, 1.6f};

  boss->SlashAroundReday = BuildSweep(&root.transform, kSweepRadius);
  boss->DashReady = BuildCharge(&root.transform, boss, kChargeLength, kChargeWidth);
  boss->BlackHoleReady = BuildFallingHole(&root.transform, kHoleDiameter);
  boss->PushReadyTemplate = PushLaneTemplate();
  boss->PushParent = AddPivot(&root.transform, "PushParent", {0, -0.95f, 0});
  boss->PushParent->transform.localScale = Vector3(kPushScale);
  boss->WindUpEffect = BuildWindUpGlow(&root.transform, 3.5f);
}
}  // namespace

Prefab KnightBossTemplate() { return Prefab{"BossKnight", BuildKnightBoss}; }
