/*
 * Checks particle systems, trails and materials by the state they report: counts, clocks,
 * velocities, points and colours. Each test builds a TestWorld of its own, adds components to
 * objects made in it, then moves time on with Step or StepSeconds and reads the state back. Burst
 * gives the particle tests a system whose count is known at any moment, so they can compare exact
 * numbers. The trail and buffer tests also compare data pointers, since reuse of memory is part of
 * what they pin down.
 */
#include <gtest/gtest.h>

#include "host/render/MeshRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/TrailRenderer.h"
#include "host/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {
// All particles come from one burst at time 0: the steady rate is 0 and the system doesn't loop.
// Both ends of the lifetime are the same, so they also die together, and a test sees either the
// full count or none.
ParticleSystem* Burst(GameObject* obj, int count, float lifetime) {
  auto* ps = obj->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.1f;
  ps->rateOverTime = 0;
  ps->bursts = {{0, count}};
  ps->startLifetime = {lifetime, lifetime};
  // Set up after it awoke: start again as activation would.
  ps->Clear();
  ps->Play();
  return ps;
}
}  // namespace

TEST(ParticleSystemTest, ActivationRestartsAndStopLetsParticlesDieOut) {
  TestWorld world;
  GameObject* obj = world.Make("Burst");
  ParticleSystem* ps = Burst(obj, 12, 0.5f);
  world.Step();
  EXPECT_EQ(ps->particleCount(), 12);
  // 0.6 s outlasts both the 0.5 s lifetime and the 0.1 s duration, so nothing is left to emit or
  // to fade.
  world.StepSeconds(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());

  obj->SetActive(false);
  obj->SetActive(true);
  world.Step();
  EXPECT_EQ(ps->particleCount(), 12) << "a second activation bursts again";

  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive()) << "stopping ends emission, not the particles in flight";
  world.StepSeconds(0.6f);
  EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystemTest, SimulateDrivesChildrenAndKeepsItsOwnClock) {
  TestWorld world;
  // With time standing still, the world's own steps add nothing, and whatever the clocks show
  // below must come from Simulate.
  world.SetTimeScale(0);
  GameObject* parent = world.Make("Effect");
  ParticleSystem* outer = Burst(parent, 5, 10);
  ParticleSystem* inner = Burst(world.Make("Sparks", &parent->transform), 3, 10);
  // Half a second stays inside the first one-second cycle, so the looping burst fires once and the
  // counts stay at 5 and 3.
  outer->loop = inner->loop = true;
  outer->duration = inner->duration = 1;
  world.Step();
  EXPECT_EQ(outer->time(), 0) << "time scale 0 holds an ordinary system still";

  for (int i = 0; i < 10; ++i) {
    // Only the outer system is told to advance, children included and without a restart: ten times
    // 0.05 s puts 0.5 s on both clocks.
    outer->Simulate(0.05f, true, false);
    world.Step();
  }
  EXPECT_NEAR(outer->time(), 0.5f, 1e-4f);
  EXPECT_NEAR(inner->time(), 0.5f, 1e-4f);
  EXPECT_TRUE(outer->isPaused());
  EXPECT_EQ(inner->particleCount(), 3) << "advancing without restart keeps the particles";

  world.SetTimeScale(1);
  // Five running frames would add about 0.08 s, far more than the tolerance below.
  world.Step(5);
  EXPECT_NEAR(outer->time(), 0.5f, 1e-4f) << "a simulated system moves only when simulated";
  // Restarting is the default here. Carrying on would give 1.1 s instead of 0.6 s.
  outer->Simulate(0.6f);
  EXPECT_NEAR(outer->time(), 0.6f, 1e-4f) << "with restart it starts over";
  EXPECT_EQ(outer->particleCount(), 5);
}

// A local system's gravity pulls towards the world's down as seen from the object now, after its own turn or
// a turn of what carries it.
TEST(ParticleSystemTest, LocalGravityFollowsTurnsOfTheObjectAndItsCarrier) {
  TestWorld world;
  GameObject* rig = world.Make("Rig");
  GameObject* obj = world.Make("Fountain", &rig->transform);
  // The long lifetime keeps this one particle alive through all the turns, so index 0 is the same
  // particle each time.
  ParticleSystem* ps = Burst(obj, 1, 100);
  ps->startSpeed = {0, 0};
  ps->gravity = 10;
  world.Step();
  ASSERT_EQ(ps->particleCount(), 1);
  // The turns add up: the rig tips while the object is still turned, and the last entry
  // straightens the object under the tipped rig. After the first, world down is the object's local
  // -x; after the last, its local +z.
  const struct {
    Transform* turned;
    Vector3 degrees;
  } turns[] = {{&obj->transform, {0, 0, 90}}, {&rig->transform, {90, 0, 0}}, {&obj->transform, {0, 0, 0}}};
  for (const auto& turn : turns) {
    turn.turned->localRotation = Math::Euler(turn.degrees);
    const Vector3 before = ps->particles()[0].velocity;
    world.Step();
    // The velocity still holds the pull of earlier turns, so only its change over this one step
    // shows where gravity points now.
    const Vector3 pull = glm::normalize(ps->particles()[0].velocity - before);
    const Vector3 down = obj->transform.InverseTransformDirection({0, -1, 0});
    EXPECT_NEAR(glm::dot(pull, down), 1, 1e-4f) << turn.degrees.x << " " << turn.degrees.z;
  }
}

// A deactivated system hands its buffer to the next one to start; neither may end up writing into the other's.
TEST(ParticleSystemTest, ABufferHandedOnIsNeverShared) {
  TestWorld world;
  GameObject* first = world.Make("First");
  ParticleSystem* shortLived = Burst(first, 12, 0.3f);
  world.Step();
  first->SetActive(false);
  // Starts while the first system is off, with the same count, so the buffer just given up suits
  // it. The first must then find another when it wakes.
  ParticleSystem* longLived = Burst(world.Make("Second"), 12, 1);
  first->SetActive(true);
  world.Step();
  ASSERT_EQ(shortLived->particleCount(), 12);
  ASSERT_EQ(longLived->particleCount(), 12);
  EXPECT_NE(shortLived->particles().data(), longLived->particles().data());
  // Past the 0.3 s lifetime of one system but well short of the other's 1 s.
  world.StepSeconds(0.4f);
  EXPECT_EQ(shortLived->particleCount(), 0);
  EXPECT_EQ(longLived->particleCount(), 12) << "the other's particles dying out leaves these alone";
  for (const Particle& p : longLived->particles()) EXPECT_LT(p.age, p.lifetime);
}

TEST(TrailRendererTest, PointsExpireAndActivationStartsAFreshTrail) {
  TestWorld world;
  GameObject* obj = world.Make("Trail");
  auto* trail = obj->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  for (int i = 0; i < 10; ++i) {
    obj->transform.localPosition.x += 1;
    world.Step();
  }
  // Ten frames take a sixth of a second, so no point has reached 0.5 s yet.
  EXPECT_EQ(trail->points().size(), 10u);
  world.StepSeconds(0.6f);
  EXPECT_EQ(trail->points().size(), 1u) << "only the point where it rests";
  obj->SetActive(false);
  obj->transform.localPosition = {50, 0, 0};
  obj->SetActive(true);
  EXPECT_TRUE(trail->points().empty()) << "no streak from where it was switched off";

  // A long flight: the faded points make room for new ones in the same buffer, oldest first, none stale.
  obj->transform.localPosition.x += 1;
  world.Step();
  const TrailPoint* buffer = trail->points().data();
  for (int i = 0; i < 200; ++i) {
    obj->transform.localPosition.x += 1;
    world.Step();
  }
  const auto points = trail->points();
  // Half a second at 60 frames per second is 30 points; one either way allows for rounding.
  ASSERT_GE(points.size(), 29u);
  EXPECT_LE(points.size(), 31u);
  EXPECT_EQ(points.back().position, obj->transform.position());
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_FLOAT_EQ(points[i].position.x - points[i - 1].position.x, 1) << i;
    EXPECT_LT(Time::time() - points[i - 1].time, trail->time) << i;
  }
  // The first live point may move along as older ones fade, but only within the room of the
  // original buffer. If 201 points were simply laid end to end, it would be about 170 places on.
  EXPECT_GE(trail->points().data(), buffer) << "the flight kept its buffer";
  EXPECT_LT(trail->points().data(), buffer + 31);
}

TEST(MaterialTest, ARendererCopiesASharedMaterialOnlyForItself) {
  TestWorld world;
  auto shared = Material::Make(Material::Shader::Standard, Color(1, 0, 0), "Knight");
  auto* a = world.Make("A")->AddComponent<MeshRenderer>();
  auto* b = world.Make("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Asking for material() gives this renderer its own copy, so neither the shared red nor what the
  // other renderer sees may change.
  a->material()->color = Color::White();
  a->material()->SetFloat("_Metallic", 1);
  EXPECT_EQ(shared->color, Color(1, 0, 0));
  EXPECT_EQ(b->material()->GetFloat("_Metallic"), 0);
  EXPECT_EQ(a->material(), a->material()) << "one copy, kept";

  // A body whose parts were given one material blinks as one.
  auto body = Material::Make(Material::Shader::Standard, Color::White());
  // Unlike SetSharedMaterial, this hands over the very object that material() returns later, so a
  // write through one renderer shows in the other.
  a->SetMaterial(body);
  b->SetMaterial(body);
  a->material()->SetFloat("_Metallic", 1);
  EXPECT_EQ(b->material()->GetFloat("_Metallic"), 1);

  EXPECT_FALSE(body->blended());
  body->SetFloat("_Mode", 2);
  EXPECT_TRUE(body->blended()) << "the fading mode";
  Material glow(Material::Shader::Additive, Color(1, 1, 0, 1));
  glow.SetColor("_TintColor", Color(1, 1, 0, 0));
  EXPECT_EQ(glow.color.a, 0) << "_TintColor is the colour of a glowing material";
  EXPECT_TRUE(glow.HasProperty("_TintColor"));
  EXPECT_FALSE(glow.HasProperty("_Color"));
}
