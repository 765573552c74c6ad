#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/PngFile.h"
#include "battle/GameManager.h"
#include "content/GameScenes.h"
#include "content/battle/PanelStyle.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "host/ui/UiSystem.h"
#include "tests/render/Screenshot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {
constexpr int kWidth = 540, kHeight = 960;

// The scene as far as a player gets before pausing: a fight under way, or the lobby at rest.
void PlayUpToThePause(TestWorld& world, const std::string& scene) {
  world.Open(scene);
  if (scene != "Game") {
    world.Step(120);
    return;
  }
  world.Step(180);  // the start panel has slid in
  world.PointerDown(Inside(GameManager::instance->buffButton[1], 0.5f, 0.5f));
  world.Step();
  world.PointerUp();
  world.Step(330);  // the entrance and the count-in, then a moment of fight
}
}  // namespace

// The real renderer draws the pause card over each scene off screen; the pictures are left in the temporary
// folder for a person to look at.
TEST(PauseCardPicture, TheCardIsDrawnOverAFightAndOverTheLobby) {
  OffscreenDrawing drawing(kWidth, kHeight);
  if (!drawing.missing().empty()) GTEST_SKIP() << drawing.missing() << "; nothing to look at";
  ASSERT_TRUE(drawing.ready());
  const TempFolder data;
  SaveStore::CloseDefault();
  DataFolder::SetOverride(data.Path());
  SaveStore::Default().Saves().SetInt("TutoCount", 3);  // no tutorial over the fight
  for (const std::string scene : {"Game", "Lobby"}) {
    SCOPED_TRACE(scene);
    TestWorld world;
    Engine& engine = world.engine();
    engine.screen = {kWidth, kHeight};
    RegisterGameScenes(engine.scenes);
    PlayUpToThePause(world, scene);
    engine.controls.PressPause();
    world.Step();
    // Drawn only now: software GL is slow, and the frames before need no picture.
    drawing.DrawFrames(engine);
    world.Step();
    const Picture pic = drawing.Read(engine);
    const std::string file =
        (std::filesystem::temp_directory_path() / ("slashbound-pause-card-" + scene + ".png")).string();
    std::string error;
    EXPECT_TRUE(WritePng(file, kWidth, kHeight, pic.rgb, error)) << error;
    std::cout << "pause card over " << scene << ": " << file << "\n";

    ExpectColor(pic.At(Inside(world.Find("Card"), 0.05f, 0.5f)), PanelStyle::kCard, "the card's face");
    ExpectColor(pic.At(Inside(world.Find("ResumeButton"), 0.06f, 0.5f)), PanelStyle::kGoOn, "resume");
    const Color corner = pic.At(Vector2(6, kHeight - 6));
    EXPECT_LT(std::max({corner.r, corner.g, corner.b}), 0.25f) << "the stopped game is dimmed";
  }
  SaveStore::CloseDefault();
  DataFolder::SetOverride({});
}
