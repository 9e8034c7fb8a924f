// The game in a web page: wiring only. The content and the font are packed
// into the page's file system; save.db lives in the browser's storage; the
// trace goes to the console; remote configuration comes from
// remote-config.json beside the page when there is one (else the shipped
// tuning of the content), and the test-mode ads' settings from ads.json
// beside it over the packed content's Ads.json; with analytics.json beside it
// ({"url": ...}) the analytics go to that collector; the interface language is
// the browser's, or English where the page cannot draw its script. The sounds
// are not packed: they are fetched once the main
// menu shows (late-files.txt lists them), so the first download stays small.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/render/Audio.h"
#include "engine/render/FrontEndDriver.h"
#include "engine/render/web/BrowserLanguage.h"
#include "engine/render/web/ButtonReport.h"
#include "engine/render/web/FetchPoster.h"
#include "engine/render/web/LateFiles.h"
#include "engine/render/web/StbFont.h"
#include "engine/render/web/WebLoop.h"
#include "engine/render/web/WebPage.h"
#include "engine/render/web/WebStorage.h"
#include "engine/services/CollectorAnalytics.h"
#include "engine/services/FileRemoteConfig.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/LocalAds.h"
#include "engine/services/LocalizationTable.h"
#include "game/GameInstall.h"
#include "game/core/GameManager.h"

namespace {

const std::filesystem::path ContentDir = "/content";
const std::filesystem::path DataDir = "/data";
const std::filesystem::path RemoteConfigFile = "/remote-config.json";
const std::filesystem::path AdsFile = "/ads.json";
const std::filesystem::path AnalyticsFile = "/analytics.json";
// A collector that takes longer than this over one batch has failed it.
constexpr double CollectorTimeoutSeconds = 5;
const char* const LateFileList = "late-files.txt";

// Lives as long as the page.
struct Game {
    Engine::Web::WebPage Page;
    Engine::App App{{1, DataDir}};
    Engine::ComponentRegistry Registry;
    Engine::Web::PersistentFolder Saved{DataDir / "save.db"};
    bool LateFilesAsked = false;
};

// The sounds, asked for once the game (and with it the main menu) is up.
void FetchSoundsOnceTheMenuShows(Game& game) {
    if (game.LateFilesAsked || !Brisklet::GameManager::Instance()) return;
    game.LateFilesAsked = true;
    Engine::Audio& audio = Engine::Audio::Of(game.App);
    Engine::Web::FetchLateFiles(
        LateFileList, ContentDir, [&audio] { audio.ClipsArrived(); },
        [&audio] { audio.SetClipsArriving(false); });
}

void Start() {
    auto* game = new Game;
    Engine::App& app = game->App;
    Brisklet::InstallRunner(app, game->Registry, ContentDir);
    Engine::Audio::Of(app).SetClipsArriving(true);
    app.GetTrace().Open("/dev/stdout");
    // A remote-config.json beside the page replaces the shipped tuning.
    const std::filesystem::path remoteConfig = std::filesystem::exists(RemoteConfigFile)
                                                   ? RemoteConfigFile
                                                   : ContentDir / Brisklet::DefaultRemoteConfigFile;
    app.Install(std::make_unique<Engine::FileRemoteConfig>(app, remoteConfig, 0));
    if (const auto url = Engine::ReadCollectorUrl(AnalyticsFile)) {
        app.Install(std::make_unique<Engine::CollectorAnalytics>(
            app, DataDir / "analytics", *url,
            Engine::Web::MakeFetchPoster(CollectorTimeoutSeconds)));
    } else {
        app.Install(std::make_unique<Engine::JsonLinesAnalytics>(app, DataDir / "analytics"));
    }
    std::vector<std::filesystem::path> adFiles = {ContentDir / "Ads.json"};
    if (std::filesystem::exists(AdsFile)) adFiles.push_back(AdsFile);
    app.Install(std::make_unique<Engine::LocalAds>(app, Engine::LoadAdSettings(adFiles)));
    auto& texts = Engine::LocalizationTable::Of(app);
    texts.Device = Engine::DeviceLanguageOfLocale(Engine::Web::BrowserLanguage());
    // The page draws Latin-1 only: a language written otherwise shows in English.
    texts.CanDraw = Engine::Web::DrawsCodePoint;
    texts.FallbackLanguage = "English";
    auto& driver = app.Install(std::make_unique<Engine::FrontEndDriver>(app, game->Page));
    Engine::Web::ExposeButtons(app, game->Page);
    app.LoadSceneNow("Intro");
    Engine::Web::RunInAnimationFrames(app, driver, [game] {
        FetchSoundsOnceTheMenuShows(*game);
        game->Saved.PersistIfChanged();
        game->App.GetTrace().Flush();
    });
}

}  // namespace

int main() {
    try {
        Engine::Web::PrepareFiles(DataDir,
                                  {{"remote-config.json", RemoteConfigFile},
                                   {"ads.json", AdsFile},
                                   {"analytics.json", AnalyticsFile}},
                                  [] {
                                      try {
                                          Start();
                                      } catch (const std::exception& e) {
                                          std::cerr << "brisklet: " << e.what() << '\n';
                                      }
                                  });
    } catch (const std::exception& e) {
        std::cerr << "brisklet: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
