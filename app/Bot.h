#pragma once
// The autoplay bot: a player that only uses the finger. Each frame, before the engine polls input, it looks at
// what a player sees (buttons on screen, the hero, enemies winding up, bullets in flight) and moves, holds or
// lifts the pointer. It never calls game code.
#include <cstdint>
#include <vector>

#include "host/core/Math.h"
#include "host/time/Random.h"

class Engine;
class Button;
class EnemyCircleAttack;
class GameObject;

class Bot {
 public:
  explicit Bot(std::uint32_t seed) : random_(seed ^ 0x5EEDB07u) {}
  void Think(Engine& engine);

 private:
  enum class Hand { Up, Tapping, Steering, Charging };
  // The topmost live button worth pressing, or none; in the lobby the upgrades the purse can pay for come first,
  // in the shop's order. Advert buttons and covered ones are left alone.
  Button* ButtonToPress() const;
  // Where the hero should run to get clear of attacks winding up and bullets in flight; zero when safe.
  Vector3 Escape(const Vector3& hero);
  // The boss's markings while they announce: out of a round one radially, out of a lane (and the line it runs
  // on to the wall) sideways.
  void DodgeBossMarkings(const Vector3& hero, Vector2& away) const;
  GameObject* NearestEnemy(const Vector3& hero, float& distance) const;
  // Which way to run to reach a point: to the next corner of the walk around walls and blocks (as the arena
  // shows them), straight at it once no corner is left.
  static Vector3 WayTo(Engine& engine, const Vector3& hero, const Vector3& goal);
  void Tap(Vector2 screen);
  void Steer(Engine& engine, const Vector3& worldDirection);
  void Lift();
  void Decide(Engine& engine);
  void Hold(bool pressed, Vector2 screen);

  RandomGenerator random_;
  Hand hand_ = Hand::Up;
  Vector2 touchDown_{0, 0};
  int tapFrames_ = 0;
  int waitFrames_ = 0;
  // The button the bot is reading before it presses it (by serial: a button made later may take the address of
  // one gone), and for how long.
  std::uint64_t looking_ = 0;
  int lookFrames_ = 0;
  int progressFrames_ = 0;
  int detourFrames_ = 0;
  float detourSide_ = 1;
  Vector3 lastCheck_{0, 0, 0};
  // How long no enemy has been in sword reach, and the frames left of closing in without dodging.
  int chaseFrames_ = 0;
  int commitFrames_ = 0;
  std::vector<EnemyCircleAttack*> circles_;  // reused, so looking costs no allocation per frame
  bool pressed_ = false;
  Vector2 at_{0, 0};
};
