/*
 * Drives the lobby's pause card by taps and key presses, then checks the outcome in stored
 * preferences, button captions and the live audio and haptics state. Every test gets its own
 * fixture, and with it a LobbyWorld whose preferences no other test has touched. The lobby has to
 * be opened before the card, because buttons are looked up by name in the running scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/haptics/Haptics.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "progress/PlayerSettings.h"
#include "tests/lobby/LobbyWorld.h"
#include "tests/support/LogRecorder.h"

namespace {
// Whether what a switch controls is heard or felt right now.
bool EffectsHeard() {
  // One muted source is enough to answer false; an empty sound list answers true.
  for (const Sound& s : SoundManager::instance->sounds)
    if (s.source->mute) return false;
  return true;
}
bool MusicHeard() { return !BgmManager::instance->source->mute; }
bool PulsesFelt() {
  // The probe fires a pulse itself, so it compares the counter before and after instead of
  // expecting a fixed total.
  const int before = Haptics::lightCount();
  Haptics::LightImpact();
  return Haptics::lightCount() == before + 1;
}

struct SwitchCase {
  PlayerSetting setting;
  const char* button;
  std::function<bool()> inForce;
};

class PauseSettings : public ::testing::Test {
 protected:
  void OpenCard() {
    // The press is only acted on in the frame that follows, hence the step before time is checked.
    lobby.world().engine().controls.PressPause();
    lobby.world().Step();
    ASSERT_TRUE(Time::paused());
  }
  const Button& Find(const char* name) { return *GameObject::Find(name)->GetComponent<Button>(); }
  std::string Caption(const char* name) { return GameObject::Find(name)->GetComponentInChildren<Text>()->text; }
  StoreTable& Preferences() { return SaveStore::Default().Preferences(); }
  LobbyWorld lobby;
};

TEST_F(PauseSettings, EachSwitchIsStoredTakesEffectAtOnceAndIsKeptAcrossARestart) {
  const SwitchCase cases[] = {{PlayerSetting::Sound, "SOUNDSwitch", EffectsHeard},
                              {PlayerSetting::Music, "MUSICSwitch", MusicHeard},
                              {PlayerSetting::Vibration, "VIBRATIONSwitch", PulsesFelt}};
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.button);
    lobby.Restart();
    lobby.OpenLobby();
    EXPECT_TRUE(c.inForce()) << "on until switched off";
    OpenCard();
    EXPECT_EQ(Caption(c.button), "ON");
    lobby.Tap(Find(c.button));
    // The fallback of -1 tells a missing key from a stored 0, so the tap must really have written
    // the value.
    EXPECT_EQ(Preferences().GetInt(PlayerSettings::Key(c.setting), -1), 0);
    EXPECT_FALSE(c.inForce());
    EXPECT_EQ(Caption(c.button), "OFF");
    // Comparing pointers is enough here, as both loops walk the same array.
    for (const SwitchCase& other : cases)
      if (other.button != c.button) {
        EXPECT_TRUE(other.inForce()) << other.button << " is left alone";
      }

    lobby.Restart();
    lobby.OpenLobby();
    EXPECT_FALSE(c.inForce()) << "kept off from the start of the next run";
    OpenCard();
    EXPECT_EQ(Caption(c.button), "OFF");
    // Switching back on also resets the stage for the next case: a restart keeps the data folder,
    // so a switch left off would fail that case's checks of the others.
    lobby.Tap(Find(c.button));
    EXPECT_EQ(Preferences().GetInt(PlayerSettings::Key(c.setting), -1), 1);
    EXPECT_TRUE(c.inForce());
  }
}

TEST_F(PauseSettings, TheLobbyCardsQuitAsksTheProgramToEndAndResumeDoesNot) {
  lobby.OpenLobby();
  OpenCard();
  EXPECT_EQ(Caption("LeaveButton"), "QUIT");
  lobby.Tap(Find("ResumeButton"));
  EXPECT_FALSE(Time::paused());
  EXPECT_FALSE(lobby.world().engine().quitRequested);
  // Resume closed the card, so it has to be opened again before its other button can be tapped.
  OpenCard();
  lobby.Tap(Find("LeaveButton"));
  EXPECT_TRUE(lobby.world().engine().quitRequested);
}

TEST_F(PauseSettings, TheKeysFocusLandsOnResumeNotOnTheStartButtonUnderTheCard) {
  lobby.OpenLobby();
  OpenCard();
  Engine& engine = lobby.world().engine();
  engine.controls.PressConfirm();  // shows the focus
  lobby.world().Step();
  ASSERT_NE(engine.ui->focused(), nullptr);
  EXPECT_EQ(engine.ui->focused()->gameObject->name, "ResumeButton");
  // With the focus showing, this second press activates the focused button, and time running again
  // proves that it was Resume.
  engine.controls.PressConfirm();
  lobby.world().Step();
  EXPECT_FALSE(Time::paused());
}

TEST_F(PauseSettings, AStoredValueThatIsNeitherOnNorOffIsTakenAsOnWithALineAndKept) {
  // Stored before the lobby opens, so the bad value is already there when the settings are first
  // applied.
  Preferences().SetInt("Music", 7);
  LogRecorder log;
  lobby.OpenLobby();
  EXPECT_TRUE(MusicHeard());
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines().front().find("Music holds 7"), std::string::npos) << log.Lines().front();
  EXPECT_EQ(Preferences().GetInt("Music", -1), 7) << "nothing is overwritten until the player flips it";
}
}  // namespace
