#pragma once
// The game scene with the shipped interface: the Canvas template and its
// panels copied from the repository, a success sound and three confetti
// objects, over the small level content of the game fixture.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/GuiManager.h"
#include "tests/gameflow/GameFixture.h"

namespace ScreensTest {

namespace fs = std::filesystem;

class ScreensFixture : public GameTest::GameFixture {
public:
    void StartWithScreens(int levels = 5, const GameTest::LevelContent& content = {}) {
        WriteLevelSet("Levels", levels, content);
        StartScreens();
    }
    // Over level sets the test wrote itself.
    void StartScreens() {
        for (const char* folder : {"Ui", "Texts"})
            for (const auto& file :
                 fs::directory_iterator(fs::path(BRISKLET_SOURCE_DIR) / "content" / folder))
                Write(std::string(folder) + "/" + file.path().filename().string(),
                      TestSupport::ReadText(file.path()));
        sceneExtras.push_back({{"template", "Ui/Canvas"}});
        Write("Sounds/Success.wav", "RIFF");
        sceneExtras.push_back(
            {{"name", "AudioManager"},
             {"components", {{{"type", "AudioManager"}, {"SuccessSound", "AudioManager/Sound"}}}},
             {"children",
              {{{"name", "Sound"},
                {"components", {{{"type", "AudioSource"}, {"Clip", "Success"}}}}}}}});
        nlohmann::json confettis = nlohmann::json::array();
        nlohmann::json children = nlohmann::json::array();
        for (const char* name : {"A", "B", "C"}) {
            confettis.push_back(std::string("Confetti/") + name);
            children.push_back({{"name", name}});
        }
        sceneExtras.push_back(
            {{"name", "Confetti"},
             {"components", {{{"type", "ConfettiManager"}, {"Confettis", confettis}}}},
             {"children", children}});
        Start();
        Step(3);  // the first level loads behind the main menu
    }

    using GameFixture::Game;
    Brisklet::GuiManager& Gui() { return *Brisklet::GuiManager::Instance(); }
    Engine::Object& Canvas() { return Gui().GetObject(); }
    Engine::Object& Element(const std::string& path) {
        Engine::Object* found = Canvas().Find(path);
        if (!found) throw std::runtime_error("no element " + path);
        return *found;
    }
    // A tap on the button, as the script's button action makes it.
    void Tap(const std::string& path) { Element(path).GetComponent<Engine::Button>()->Click(); }

    // The main screens that are up, in draw order.
    std::vector<std::string> ShownScreens() {
        std::vector<std::string> shown;
        for (const char* screen : {"PlayPanel", "MainMenu", "LevelPassed", "Gameover"})
            if (Element(screen).ActiveSelf()) shown.push_back(screen);
        return shown;
    }
    bool IsShown(const std::string& path) { return Element(path).ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) {
        return Element(path).GetComponent<Engine::Text>()->Value;
    }

    // The shop is not part of the shipped layout yet: a bare panel stands in.
    Brisklet::ShopPanel& AddShop() {
        Engine::Object& shop = app->GetScene().CreateObject("Shop", &Canvas());
        shop.SetActive(false);
        auto& panel = shop.AddComponent<Brisklet::ShopPanel>();
        Gui().ShopPanel = panel;
        return panel;
    }

    void PassLevel() {
        Game().ProgressGame();
        Step();
    }
    // The light reward step's no-thanks button, once the praise and the delay
    // before it are over.
    static constexpr const char* NoThanks = "LevelPassed/LightMainPanel/ActualPanel/NoClaimButton";
    void WaitForNoThanks() { StepSeconds(2.6); }
    // Declines the reward and waits out the coin flight and the hand-over.
    void Decline() {
        WaitForNoThanks();
        Tap(NoThanks);
        StepSeconds(1.3);
    }
    void LoseLevel() {
        Game().GameOver(Brisklet::GameOverReason::HostageDead);
        Step();
    }
};

}  // namespace ScreensTest
