#pragma once
// The pause: a pause press or the window losing focus stands the game's time still and shows the pause card;
// another press or the card's resume button lets it go on exactly where it was. While the card shows, the
// effects are held and the music is turned down, and the hero lets go of any hold it had. The card's switches
// turn sound effects, music and vibration on and off for good.
#include <array>

#include "host/scene/Component.h"
#include "progress/PlayerSettings.h"

class Button;
class GameObject;
class Image;
class Text;

class PauseMenu : public Component {
 public:
  // A switch on the card: its button's face and caption, in the order of PlayerSetting.
  struct Switch {
    Image* face = nullptr;
    Text* caption = nullptr;
  };

  GameObject* card = nullptr;
  std::array<Switch, 3> switches{};
  // The music's share of its volume while the card shows.
  float duckedVolume = 0.3f;

  // The stored switches reach the sound players and the haptics when a scene with the card opens.
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  // A card that goes while it shows hands the time back.
  void OnDestroy() override;

  bool isPaused() const { return paused_; }
  void Pause();
  void Resume();
  void Flip(PlayerSetting setting);

 private:
  void ShowSwitches();

  bool paused_ = false;
  float volumeBefore_ = 1;
};
