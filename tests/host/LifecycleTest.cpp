/*
 * Checks when components get their hooks, how scene switches and destruction proceed, and that
 * passes and look-ups stay right while objects change. Most tests make objects in a TestWorld,
 * advance it frame by frame and compare the lines that Recorder components leave in the fixture's
 * log with an expected list, clearing the log between phases. The order of steps matters in the
 * table-driven tests, where one case starts from the state the previous one left. The engine test
 * stands apart from the fixture because it needs several worlds with controlled lifetimes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "host/render/ParticleSystem.h"
#include "host/scene/Scene.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestWorld.h"

namespace {
using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  // The sink is static and shared by the Recorders, so it has to point at this test's log before
  // any object is made.
  void SetUp() override { Recorder::sink = &log; }
  // Cleared before the members are destroyed: log is declared after world and therefore goes
  // first, which would leave the sink dangling while the world is torn down.
  void TearDown() override { Recorder::sink = nullptr; }
  // Only the hooks that mark a change of state, without the per-frame ones.
  Lines Transitions() const {
    Lines out;
    for (const auto& l : log.lines)
      if (l.find("Update") == std::string::npos) out.push_back(l);
    return out;
  }
  TestWorld world;
  CallLog log;
};

// A store that must stay single across scene loads.
struct Store : Component {
  static inline Store* instance = nullptr;
  void Awake() override {
    if (instance) {
      Destroy(gameObject);
      // Returning here keeps the extra copy from taking over instance or becoming persistent
      // itself.
      return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject);
  }
  void OnDestroy() override {
    // An extra copy also gets here when it is destroyed. Without the comparison it would clear the
    // pointer to the surviving store.
    if (instance == this) instance = nullptr;
  }
};

// Adds a component in a chosen frame pass.
class AddsInUpdate : public Component {
 public:
  void Update() override {
    // The guard limits this to one Recorder, however many frames run.
    if (!added) added = gameObject->AddComponent<Recorder>();
  }
  Recorder* added = nullptr;
};
}  // namespace

TEST_F(LifecycleTest, HookOrderThroughALife) {
  struct Case {
    const char* what;
    std::function<void(GameObject*)> act;
    Lines expected;
  };
  GameObject* a = world.Make("a");
  a->AddComponent<Recorder>();
  // The cases run in order on the same object, so their order is part of the test. The first does
  // nothing because its lines were already logged when the Recorder was added above.
  const std::vector<Case> cases = {
      {"creation", [](GameObject*) {}, {"a.Awake", "a.OnEnable"}},
      {"first frame", [&](GameObject*) { world.Step(); }, {"a.Start", "a.Update", "a.LateUpdate"}},
      {"deactivation", [](GameObject* o) { o->SetActive(false); }, {"a.OnDisable"}},
      {"inactive frame", [&](GameObject*) { world.Step(); }, {}},
      {"activation (no second Awake or Start)", [](GameObject* o) { o->SetActive(true); }, {"a.OnEnable"}},
      {"same value again", [](GameObject* o) { o->SetActive(true); }, {}},
      {"destruction", [](GameObject* o) { Destroy(o); }, {"a.OnDisable", "a.OnDestroy"}},
      {"after destruction", [&](GameObject*) { world.Step(3); }, {}},
  };
  for (const Case& c : cases) {
    c.act(a);
    EXPECT_EQ(log.lines, c.expected) << c.what;
    log.Clear();
  }
  // The object was destroyed several frames ago, yet its pointer must still be usable for asking
  // about its state.
  EXPECT_TRUE(a->destroyed());
  EXPECT_FALSE(a->activeInHierarchy());
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  GameObject* a = world.Make("a");
  a->AddComponent<Recorder>();
  log.Clear();
  world.Step(2);  // 1/60 then 2/60 s: one fixed step, in the second frame before its Update
  EXPECT_EQ(log.lines, (Lines{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  log.Clear();
  world.SetTimeScale(0);
  world.Step(10);
  // Ten frames at scale 0 give ten Update and ten LateUpdate lines, which makes the 20 below.
  // Start is not among them, since it ran in the first frame.
  for (const auto& l : log.lines) EXPECT_NE(l, "a.FixedUpdate");
  EXPECT_EQ(log.lines.size(), 20u) << "Update and LateUpdate still run at time scale 0";
}

TEST_F(LifecycleTest, DisablingAComponentCallsOnlyOnChange) {
  GameObject* a = world.Make("a");
  Recorder* r = a->AddComponent<Recorder>();
  world.Step();
  log.Clear();
  r->SetEnabled(false);
  // The repeated call must add no second OnDisable, and the frame that follows must add nothing
  // for a disabled component.
  r->SetEnabled(false);
  world.Step();
  r->SetEnabled(true);
  EXPECT_EQ(log.lines, (Lines{"a.OnDisable", "a.OnEnable"}));
  a->SetActive(false);
  // Drops the OnDisable caused by deactivating the object, so that only the effect of the two
  // enable calls is looked at.
  log.Clear();
  r->SetEnabled(false);
  r->SetEnabled(true);  // the object is inactive: its components get nothing until it is activated
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(LifecycleTest, BuiltInactiveWakesOnFirstActivationAfterItsFieldsAreSet) {
  // A pooled marking: its owner sets it up before the first activation runs Awake.
  struct Marking : Component {
    float size = 0;
    // Starts at -1 rather than 0 so that an Awake run too early, which would copy the default size
    // 0, can be told from no Awake at all.
    float sizeAtAwake = -1;
    void Awake() override { sizeAtAwake = size; }
  };
  const Prefab prefab{"Marking", [](GameObject& root) {
                        root.AddComponent<Marking>();
                        // The component is added while the root is still active, so the test holds
                        // only if Spawn delays the hooks until this builder has finished.
                        root.SetActive(false);
                      }};
  GameObject* m = world.Spawn(prefab);
  Marking* marking = m->GetComponent<Marking>();
  EXPECT_EQ(marking->sizeAtAwake, -1) << "no Awake while built inactive";
  marking->size = 3;
  m->SetActive(true);
  EXPECT_EQ(marking->sizeAtAwake, 3);
}

TEST_F(LifecycleTest, TemplateHooksRunAfterTheWholeHierarchyIsWired) {
  struct Owner : Component {
    Transform* child = nullptr;
    bool childWiredAtAwake = false;
    void Awake() override { childWiredAtAwake = child != nullptr; }
  };
  const Prefab prefab{"Owner", [](GameObject& root) {
                        // Owner is added before its child exists and gets the pointer last. An
                        // Awake run straight from AddComponent would see null.
                        Owner* o = root.AddComponent<Owner>();
                        GameObject* c = GameObject::Create("child", &root.transform);
                        c->AddComponent<Recorder>();
                        o->child = &c->transform;
                      }};
  GameObject* root = world.Spawn(prefab);
  EXPECT_TRUE(root->GetComponent<Owner>()->childWiredAtAwake);
  EXPECT_EQ(log.lines, (Lines{"child.Awake", "child.OnEnable"}));
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->gameObject->name, "child");
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenOnlyWhereTheyAreActive) {
  GameObject* p = world.Make("p");
  GameObject* c = world.Make("c", &p->transform);
  GameObject* off = world.Make("off", &p->transform);
  off->SetActive(false);
  c->AddComponent<Recorder>();
  off->AddComponent<Recorder>();
  // The parent gets its Recorder last and still has to report first below: the order follows the
  // hierarchy, not the order in which components were added.
  p->AddComponent<Recorder>();
  log.Clear();
  p->SetActive(false);
  EXPECT_EQ(log.lines, (Lines{"p.OnDisable", "c.OnDisable"}));
  // Deactivating a parent leaves the child's own flag set; only the combined state turns false.
  // That flag is what brings the child back with its parent, while "off" stays silent.
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  log.Clear();
  p->SetActive(true);
  EXPECT_EQ(log.lines, (Lines{"p.OnEnable", "c.OnEnable"}));
  log.Clear();
  off->transform.SetParent(nullptr);  // detaching keeps its own flag: still inactive
  EXPECT_TRUE(log.lines.empty());
  c->transform.SetParent(&off->transform);  // moving under an inactive parent deactivates
  EXPECT_EQ(log.lines, (Lines{"c.OnDisable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
  GameObject* a = world.Make("a");
  AddsInUpdate* adder = a->AddComponent<AddsInUpdate>();
  world.Step();
  ASSERT_NE(adder->added, nullptr);
  // Awake and OnEnable run at once inside AddComponent, while Start and the per-frame hooks wait
  // for the next frame.
  EXPECT_EQ(log.lines, (Lines{"a.Awake", "a.OnEnable"})) << "neither Update nor LateUpdate in the frame it joined";
  log.Clear();
  world.Step();  // this frame holds a fixed step, which Start precedes
  EXPECT_EQ(log.lines, (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneSwitchEndsTheOldSceneAndKeepsPersistentObjects) {
  world.RegisterScene("One", [] {
    GameObject::Create("old")->AddComponent<Recorder>();
    GameObject* keep = GameObject::Create("keeper");
    keep->AddComponent<Recorder>();
    DontDestroyOnLoad(keep);
  });
  world.RegisterScene("Two", [] { GameObject::Create("new")->AddComponent<Recorder>(); });
  world.Open("One");
  EXPECT_EQ(Transitions(), (Lines{"old.Awake", "old.OnEnable", "keeper.Awake", "keeper.OnEnable"}));
  // Lets the Start lines of the first scene come out before the log is cleared, since Transitions
  // would keep them.
  world.Step();
  log.Clear();
  SceneManager::LoadScene("Two");
  EXPECT_NE(world.Find("old"), nullptr) << "the switch waits for the end of the frame";
  world.Step();
  // The old scene ends completely before the new one is built. The keeper has no line here because
  // it is neither disabled nor woken again, and "new" has no Start yet because it arrives at the
  // end of the frame.
  EXPECT_EQ(Transitions(), (Lines{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
  EXPECT_EQ(world.Find("old"), nullptr);
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
}

TEST_F(LifecycleTest, HeldActivationWaitsUntilAllowed) {
  world.RegisterScene("Lobby", [] { GameObject::Create("lobby"); });
  world.RegisterScene("Game", [] { GameObject::Create("battle"); });
  world.Open("Lobby");
  auto op = SceneManager::LoadSceneAsync("Game");
  op->allowSceneActivation = false;
  world.Step(30);
  EXPECT_FALSE(op->isDone);
  // A held load stops at 0.9 however many frames pass, and the old scene stays in place. Once
  // allowed, a single frame completes the switch.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_NE(world.Find("lobby"), nullptr);
  op->allowSceneActivation = true;
  world.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(world.Find("battle"), nullptr);
  EXPECT_EQ(world.Find("lobby"), nullptr);
}

TEST_F(LifecycleTest, LaterCopiesOfAPersistentSingletonDestroyThemselves) {
  world.RegisterScene("Lobby", [] { GameObject::Create("DataManager")->AddComponent<Store>(); });
  world.Open("Lobby");
  Store* first = Store::instance;
  ASSERT_NE(first, nullptr);
  // Loading the same scene again runs its builder again, so each load makes another Store that has
  // to remove itself.
  SceneManager::LoadScene("Lobby");
  world.Step();
  SceneManager::LoadScene("Lobby");
  world.Step();
  EXPECT_EQ(Store::instance, first);
  int live = 0;
  // Both lists are counted, as the survivor lives in the persistent scene and the copies are made
  // in the active one. Destroyed objects may still be listed, hence the test of their flag.
  for (const auto& o : world.engine().scenes.persistent()->objects()) live += !o->destroyed();
  for (const auto& o : world.engine().scenes.active()->objects()) live += !o->destroyed();
  EXPECT_EQ(live, 1);
  // The pointer is static and would otherwise outlast this test's world.
  Store::instance = nullptr;
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
  GameObject* a = world.Make("a");
  Destroy(a, 0.5f);
  world.SetTimeScale(0);
  // Sixty frames pass without any scaled time, so the half second has not begun to run down.
  world.Step(60);
  EXPECT_FALSE(a->destroyed());
  world.SetTimeScale(1);
  world.StepSeconds(0.5f);
  EXPECT_TRUE(a->destroyed());
}

namespace {
// What a fresh particle system of this engine throws out: its generator's seed shows in the speeds.
std::vector<Vector3> Sparks(TestWorld& w) {
  auto* sparks = w.Make("sparks")->AddComponent<ParticleSystem>();
  // Keeps the system from emitting by itself, so the six particles come from the Emit call alone.
  sparks->playOnAwake = false;
  sparks->startSpeed = {1, 5};
  sparks->Emit(6);
  std::vector<Vector3> out;
  for (const Particle& p : sparks->particles()) out.push_back(p.velocity);
  return out;
}
}  // namespace

// Two engines in one process (as tests make them) share no state: neither's effects shift the other's, and
// ending them in either order leaves the one still alive current.
TEST(Engines, TwoInOneProcessDoNotSeeEachOther) {
  std::vector<Vector3> alone;
  {
    // The scope ends this world before the next is made, so the reference velocities come from an
    // engine that had no neighbour.
    TestWorld only;
    alone = Sparks(only);
  }
  auto first = std::make_unique<TestWorld>();
  // Draws from the first engine's generator. If the generator were shared, the second engine would
  // continue from there and its velocities would differ from the reference.
  for (int i = 0; i < 5; ++i) Sparks(*first);
  auto second = std::make_unique<TestWorld>();
  EXPECT_EQ(Sparks(*second), alone);
  EXPECT_EQ(&Engine::Current(), &second->engine());

  first.reset();
  // Ending an engine that is no longer current must leave the current one in place.
  EXPECT_EQ(&Engine::Current(), &second->engine()) << "the earlier one ended first";
  EXPECT_EQ(Sparks(*second).size(), 6u);
  second->Step(2);
}

namespace {
// Runs a chosen action in its Update, once.
class ActsInUpdate : public Component {
 public:
  std::function<void()> act;
  void Update() override {
    // The action is taken out of act before it is called. It therefore runs once, and an action
    // that sets act anew would not have the new one wiped afterwards.
    if (act) std::exchange(act, nullptr)();
  }
};

// Says who it is and what it found when it goes.
struct LooksUpOnDestroy : Component {
  // Static, so that the test can read the result after the component has been destroyed.
  static inline Recorder* found = nullptr;
  void OnDestroy() override { found = GetComponent<Recorder>(); }
};

struct Base : Component {};
struct Derived : Base {};
}  // namespace

// Pooled objects go off and on many times a frame: the passes must still run in creation order, once each,
// and skip who went live during the pass.
TEST_F(LifecycleTest, PassesKeepCreationOrderWhileObjectsGoOffAndOn) {
  GameObject* t = world.Make("t");
  // Made before the others, so its Update comes first in the pass and its action takes effect
  // before a to d have their turn.
  auto* actor = t->AddComponent<ActsInUpdate>();
  std::vector<GameObject*> o;
  for (const char* name : {"a", "b", "c", "d"}) {
    o.push_back(world.Make(name));
    o.back()->AddComponent<Recorder>();
  }
  world.Step();
  // Runs one frame and returns the names in the order their Update ran. The dot in ".Update"
  // matters: it keeps "a.LateUpdate" and "a.FixedUpdate" out.
  auto updates = [&] {
    log.Clear();
    world.Step();
    Lines out;
    for (const auto& l : log.lines)
      if (l.ends_with(".Update")) out.push_back(l.substr(0, l.find('.')));
    return out;
  };
  struct Case {
    const char* what;
    std::function<void()> before;
    Lines expected;
  };
  // State carries over from case to case. For example, c is switched off during one pass, back on
  // during the next, and so first appears again in the last case, where b is gone.
  const std::vector<Case> cases = {
      {"all on", [] {}, {"a", "b", "c", "d"}},
      {"two off",
       [&] {
         o[1]->SetActive(false);
         o[3]->SetActive(false);
       },
       {"a", "c"}},
      {"back on in reverse order",
       [&] {
         o[3]->SetActive(true);
         o[1]->SetActive(true);
       },
       {"a", "b", "c", "d"}},
      {"off and on again and again before the pass",
       [&] {
         for (int i = 0; i < 3; ++i) {
           o[2]->SetActive(false);
           o[2]->SetActive(true);
         }
       },
       {"a", "b", "c", "d"}},
      {"on, off, on across frames: once",
       [&] {
         o[0]->SetActive(false);
         // A whole pass runs while a is off, so the switching that follows meets a list that has
         // already been used without it.
         world.Step();
         o[0]->SetActive(true);
         o[0]->SetActive(false);
         o[0]->SetActive(true);
       },
       {"a", "b", "c", "d"}},
      {"switched off and on by an earlier one during the pass",
       [&] {
         actor->act = [&] {
           o[1]->SetActive(false);
           // Although b is on again before its turn, it went live during this pass and has to wait
           // for the next frame.
           o[1]->SetActive(true);
         };
       },
       {"a", "c", "d"}},
      {"back the frame after", [] {}, {"a", "b", "c", "d"}},
      {"switched off during the pass", [&] { actor->act = [&] { o[2]->SetActive(false); }; }, {"a", "b", "d"}},
      {"the last one first made live during a pass",
       [&] { actor->act = [&] { o[2]->SetActive(true); }; },
       {"a", "b", "d"}},
      {"destroyed while listed", [&] { Destroy(o[1]); }, {"a", "c", "d"}},
  };
  for (const Case& c : cases) {
    c.before();
    EXPECT_EQ(updates(), c.expected) << c.what;
  }
}

// Look-ups by type are remembered per object: each must still see components added, destroyed, of derived
// types, and more of a type than one, however many types were asked for in between.
TEST_F(LifecycleTest, ComponentLookUpsFollowTheComponentsOfTheObject) {
  GameObject* a = world.Make("a");
  // Asking before anything is there matters: a remembered "none" must not hide the component added
  // next.
  EXPECT_EQ(a->GetComponent<Base>(), nullptr);
  Derived* first = a->AddComponent<Derived>();
  EXPECT_EQ(a->GetComponent<Base>(), first) << "added after a look-up that found none";
  EXPECT_EQ(a->GetComponent<Derived>(), first);
  Base* second = a->AddComponent<Base>();
  EXPECT_EQ(a->GetComponent<Base>(), first) << "the first one of the type";
  // Derived counts as a Base, so both are listed in the order they were added, whereas asking for
  // Derived leaves the plain Base out.
  EXPECT_EQ(a->GetComponentsInChildren<Base>(), (std::vector<Base*>{first, second}));
  EXPECT_EQ(a->GetComponentsInChildren<Derived>(), (std::vector<Derived*>{first}));
  // More types than the object remembers, then the first ones again.
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(a->GetComponent<ActsInUpdate>(), nullptr);
  EXPECT_EQ(a->GetComponent<LooksUpOnDestroy>(), nullptr);
  EXPECT_EQ(a->GetComponent<ParticleSystem>(), nullptr);
  EXPECT_EQ(a->GetComponent<Store>(), nullptr);
  EXPECT_EQ(a->GetComponent<Base>(), first);
  EXPECT_EQ(a->GetComponentsInChildren<Base>().size(), 2u);

  // A later component's OnDestroy no longer finds the earlier ones, though it found them before.
  GameObject* b = world.Make("b");
  Recorder* recorder = b->AddComponent<Recorder>();
  b->AddComponent<LooksUpOnDestroy>();
  // This look-up comes first so that a remembered answer exists, which the destruction below has
  // to invalidate.
  EXPECT_EQ(b->GetComponent<Recorder>(), recorder);
  Destroy(b);
  EXPECT_EQ(LooksUpOnDestroy::found, nullptr);
  EXPECT_EQ(b->GetComponent<Recorder>(), nullptr);
  Destroy(a);
  EXPECT_EQ(a->GetComponent<Base>(), nullptr);
}
