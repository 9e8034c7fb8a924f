// The game runner: argument parsing and wiring only.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "apps/brisklet/RunFiles.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/RunLoop.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/FrontEndDriver.h"
#include "engine/render/FrontEndLibrary.h"
#include "engine/render/Resolution.h"
#include "engine/services/CollectorAnalytics.h"
#include "engine/services/FileRemoteConfig.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/LocalizationTable.h"
#include "engine/services/LocalAds.h"
#include "engine/store/DataFolderLock.h"
#include "game/GameInstall.h"
#include "game/bot/Bot.h"
#include "game/services/LanguageSetting.h"

namespace {

// The exit code of Fail: a refused command line, an output that would overwrite something of the
// run, or an exception that ends it.
constexpr int UsageError = 2;
// Accepted by --remote-config in place of a file. The word wins over a file of that name in the
// working folder, which can still be given as ./none.
constexpr std::string_view NoRemoteConfig = "none";
// The exit code when the run itself came to its end but its trace or its log could not be written.
constexpr int OutputLost = 1;
// The limit, in game time, of a headless run given neither --frames nor --seconds: it has no
// window to close, so nothing else would stop it.
constexpr double DefaultHeadlessSeconds = 60;
// Far beyond any real run, and small enough that frames and times stay exact.
constexpr double MaxSeconds = 1e7;
// The same cap in frames of 1/60 s.
constexpr uint64_t MaxFrames = static_cast<uint64_t>(MaxSeconds) * 60;
// A collector that takes longer than this over one batch has failed it.
constexpr double CollectorTimeoutSeconds = 5;

// A variable that is set but empty counts as unset. With XDG_DATA_HOME unset and HOME=/home/player
// the result is /home/player/.local/share/brisklet; with neither set it is a folder relative to
// the working directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "brisklet";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "brisklet";
    return "brisklet-data";
}

// The initial values are what a run gets for options left out, and parsing overwrites the others
// in place. An empty optional means the option was not given, which main relies on when it picks
// fallbacks.
struct Options {
    bool Headless = false;
    std::filesystem::path DataDir = DefaultDataDir();
    std::filesystem::path ContentDir = BRISKLET_DEFAULT_CONTENT_DIR;
    uint64_t Seed = 1;
    // At most one of Frames and Seconds is set, since the parser refuses both together. With
    // neither, main decides from whether there is a window.
    std::optional<uint64_t> Frames;
    std::optional<double> Seconds;
    bool Realtime = false;
    std::optional<std::filesystem::path> Script;
    std::optional<std::filesystem::path> Trace;
    std::optional<std::filesystem::path> LogFile;
    // Kept as text and parsed again in main. The default goes through the formatter so that it has
    // the same form as a typed value.
    std::string Resolution = Engine::FormatResolution(Engine::DefaultResolution);
    std::optional<std::filesystem::path> Screenshot;
    // Empty after parsing means the shipped tuning. Once main has settled it, empty means that no
    // remote configuration is installed at all.
    std::optional<std::filesystem::path> RemoteConfig;
    double RemoteConfigDelay = 0;
    std::optional<std::filesystem::path> Ads;
    std::optional<std::string> AnalyticsUrl;
    bool Bot = false;
    Brisklet::BotSkill BotSkill = Brisklet::BotSkill::Expert;
    std::string Language;
};

// Numbers are checked as text, before CLI11 converts them: that conversion lets
// "nan" and numbers beyond 64 bits through.
CLI::Validator WholeNumber(uint64_t min, uint64_t max = UINT64_MAX) {
    // CLI11 takes an empty message as acceptance and any other as the error to show. The bounds
    // are captured by value because the validator is used long after this call has returned.
    return CLI::Validator(
        [min, max](const std::string& text) -> std::string {
            const std::optional<uint64_t> number = Engine::ParseNumber<uint64_t>(text);
            // Both ends are included: with 1 as the minimum, "0" is refused and "1" passes.
            if (number && *number >= min && *number <= max) return "";
            return fmt::format("expected a whole number from {} to {}", min, max);
        },
        "UINT");
}

// Zero makes sense for a delay but not for the length of a run, so the caller says whether it is
// allowed: "0" passes for --remote-config-delay and is refused for --seconds.
CLI::Validator Seconds(bool allowZero) {
    return CLI::Validator(
        [allowZero](const std::string& text) -> std::string {
            const std::optional<double> seconds = Engine::ParseNumber<double>(text);
            // A NaN is refused by the finite test, a negative number by the two tests against
            // zero. MaxSeconds itself still passes.
            if (seconds && std::isfinite(*seconds) && *seconds <= MaxSeconds &&
                (*seconds > 0 || (allowZero && *seconds == 0)))
                return "";
            return fmt::format("expected seconds {} 0 up to {}", allowZero ? "from" : "above",
                               MaxSeconds);
        },
        "SECONDS");
}

// Only a regular file: a FIFO or a device would block the start or never end.
const CLI::Validator RegularFile(
    [](const std::string& text) -> std::string {
        return Engine::IsRegularFile(text) ? "" : "not a regular file: " + text;
    },
    "FILE");

// An output that exists must be a regular file or a character device such as
// /dev/null: opening a FIFO for writing waits for a reader, so the run would
// hang before its first frame, and a folder or socket cannot be written.
const CLI::Validator OutputFile(
    [](const std::string& text) -> std::string {
        // The overload with an error code reports trouble without throwing. The status is that of
        // a link's target, so a link to a regular file passes, and so does a path with nothing
        // there yet.
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(text, error);
        if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status) ||
            std::filesystem::is_character_file(status))
            return "";
        return "not a regular file: " + text;
    },
    "FILE");

// Returns the exit code so that main can print and leave in one statement. Messages go to stderr,
// apart from the summary line on stdout.
int Fail(const std::string& message) {
    std::cerr << "brisklet: " << message << '\n';
    return UsageError;
}

// Lists just the options that hold a path, each under the name the user typed, so that a clash can
// be reported by that name. Call it after main has settled RemoteConfig: before that, the word
// "none" would be listed as an input file.
Runner::RunFiles RunFilesOf(const Options& options) {
    // Filled in the order of the struct's members. The two folders have the same type, so swapping
    // them would still compile.
    Runner::RunFiles files{{}, options.ContentDir, options.DataDir, {}};
    const auto add = [](std::vector<Runner::NamedPath>& list, const char* option,
                        const std::optional<std::filesystem::path>& path) {
        if (path) list.push_back({option, *path});
    };
    add(files.Inputs, "--script", options.Script);
    add(files.Inputs, "--remote-config", options.RemoteConfig);
    add(files.Inputs, "--ads", options.Ads);
    add(files.Outputs, "--trace", options.Trace);
    add(files.Outputs, "--log", options.LogFile);
    add(files.Outputs, "--screenshot", options.Screenshot);
    return files;
}

}  // namespace

// Works in three stages: parse the options, settle the defaults and check the outputs, then build
// the app and run it. No output is opened before the second stage has passed.
int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"Brisklet: shoot the zombies before they reach the hostages."};
    cli.add_flag("--headless", options.Headless, "Run without a window (tests, CI, the bot)");
    cli.add_option("--data-dir", options.DataDir,
                   "Folder for save.db and logs (default: XDG data folder/brisklet)");
    // The check runs on a folder given on the command line, not on the built-in default.
    cli.add_option("--content", options.ContentDir, "Content folder")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", options.Seed, "Seed of the random source")->check(WholeNumber(0));
    // The pointer is kept so that --seconds can exclude this option. N may go from 1 to
    // 600,000,000, which is MaxSeconds at 60 frames a second.
    auto* frames = cli.add_option("--frames", options.Frames, "Stop after N frames")
                       ->check(WholeNumber(1, MaxFrames));
    cli.add_option("--seconds", options.Seconds, "Stop after S seconds of game time")
        ->check(Seconds(false))
        ->excludes(frames);
    cli.add_flag("--realtime", options.Realtime,
                 "Pace at the target frame rate (headless runs flat out otherwise)");
    cli.add_option("--script", options.Script, "JSON Lines input script")->check(RegularFile);
    cli.add_option("--trace", options.Trace, "Write a JSON Lines trace of the run")
        ->check(OutputFile);
    cli.add_option("--log", options.LogFile, "Send the debug log to a file")->check(OutputFile);
    // Uses the same parser as main does later, so a size accepted here can be dereferenced there
    // without another test.
    cli.add_option("--resolution", options.Resolution, "Screen size: " + Engine::PresetList())
        ->check(CLI::Validator(
            [](const std::string& text) {
                return Engine::ParseResolution(text) ? ""
                                                     : "expected one of " + Engine::PresetList();
            },
            "WIDTHxHEIGHT"));
    cli.add_option("--screenshot", options.Screenshot,
                   "Write a PNG of the window after the last frame")
        ->check(OutputFile);
    // Either check is enough, so the word "none" passes although it names no file. The pointer is
    // kept for the delay option, which depends on this one.
    auto* remoteConfig =
        cli.add_option("--remote-config", options.RemoteConfig,
                       "JSON file of remote configuration values (key -> value), or none; "
                       "default the content's " + std::string(Brisklet::DefaultRemoteConfigFile))
            ->check(RegularFile | CLI::IsMember({std::string(NoRemoteConfig)}));
    // Refused without an explicit --remote-config, so the shipped tuning is always installed with
    // a delay of 0.
    cli.add_option("--remote-config-delay", options.RemoteConfigDelay,
                   "Deliver the remote configuration after S seconds of real time")
        ->check(Seconds(true))
        ->needs(remoteConfig);
    // Not checked here: a bad ads file is reported and the defaults play on.
    cli.add_option("--ads", options.Ads, "JSON file of the test-mode ads' settings");
    cli.add_option("--analytics-url", options.AnalyticsUrl,
                   "Send the analytics events to the collector at this http(s) address")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return Engine::IsHttpUrl(text) ? "" : "expected an http:// or https:// address";
            },
            "URL"));
    auto* bot = cli.add_flag("--bot", options.Bot,
                             "Let the bot play, through the pointer, from the main menu on");
    // Turns the word into the enum value before CLI11 converts it, and refuses words that are not
    // in the map. Needs --bot, as the skill is read only when the bot is installed.
    cli.add_option("--bot-skill", options.BotSkill,
                   "How the bot plays: expert (default) or human, a person's reaction and aim")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Brisklet::BotSkill>{
            {"expert", Brisklet::BotSkill::Expert}, {"human", Brisklet::BotSkill::Human}}))
        ->needs(bot);
    cli.add_option("--language", options.Language,
                   "Interface language in place of the device's (LC_ALL, LANG): English, Turkish, ...")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                return Brisklet::ParseLanguageSetting(text) ? "" : "not a language of the game: " + text;
            },
            "NAME"));
    // Help is also a ParseError in CLI11, so its handler has to come first; otherwise --help would
    // print as an error and exit with UsageError.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Goes through Fail rather than cli.exit, so that a bad command line gives one exit code
        // instead of CLI11's own set.
        return Fail(e.what());
    }

    // A player gets the shipped tuning (when the content folder has it) unless a
    // file replaces it or "none" asks for the bare defaults.
    if (!options.RemoteConfig) {
        const auto shipped = options.ContentDir / Brisklet::DefaultRemoteConfigFile;
        // A content folder without the file is no error: the option stays empty and the game keeps
        // its bare defaults.
        if (Engine::IsRegularFile(shipped.string())) options.RemoteConfig = shipped;
    } else if (*options.RemoteConfig == NoRemoteConfig) {
        // From here on the word must not be mistaken for a path, neither by the clash check nor by
        // the module that reads the file.
        options.RemoteConfig.reset();
    }

    // Has to follow the settling above, so that the shipped tuning counts as an input too, and
    // come before the log is opened, the first output to be touched.
    if (const auto clash = Runner::FindOutputClash(RunFilesOf(options))) return Fail(*clash);

    try {
        if (options.LogFile) Engine::Log::SendToFile(*options.LogFile);
        // Makes missing parent folders as well and accepts a folder that exists. It comes before
        // the lock, which is taken on this folder.
        std::filesystem::create_directories(options.DataDir);
        // Held to the end: a second run on this folder would overwrite our saves.
        const Engine::DataFolderLock dataFolderLock(options.DataDir);
        // Dereferenced untested: a typed value has passed this same parser, and the default was
        // written by FormatResolution.
        const Engine::Size2 resolution = *Engine::ParseResolution(options.Resolution);

        // Both outlive the App: its modules call into the window until they are gone.
        std::optional<Engine::FrontEndLibrary> library;
        // Declared after the library that opens it, so it is destroyed first.
        std::unique_ptr<Engine::FrontEnd> window;
        if (!options.Headless) {
            // Failing to get a window does not end the run. The window stays null, and from there
            // the run is treated like one started with --headless, down to its default time limit.
            try {
                library.emplace(Engine::FrontEndLibrary::BesideProgram());
                window = library->Open({resolution});
            } catch (const std::exception& e) {
                std::cerr << "brisklet: no window (" << e.what() << "); running headless\n";
            }
        }

        Engine::App app({options.Seed, options.DataDir});
        Engine::ComponentRegistry registry;
        Engine::InputScript& script = Brisklet::InstallRunner(app, registry, options.ContentDir);
        // Taken from the option and not from the window, so a headless run has a screen size as
        // well.
        Engine::Input::Of(app).SetScreenSize(Engine::Vec2(resolution));
        if (options.Bot) app.Install(std::make_unique<Brisklet::Bot>(options.BotSkill));
        if (options.Script) script.Load(*options.Script);
        if (options.Trace) app.GetTrace().Open(*options.Trace);
        // After the trace opens, so that an immediate delivery is traced too.
        if (options.RemoteConfig) {
            app.Install(std::make_unique<Engine::FileRemoteConfig>(app, *options.RemoteConfig,
                                                                   options.RemoteConfigDelay));
        }

        const std::filesystem::path analytics = options.DataDir / "analytics";
        // One of the two modules is installed, never both, and either one gets the same folder.
        if (options.AnalyticsUrl) {
            app.Install(std::make_unique<Engine::CollectorAnalytics>(
                app, analytics, *options.AnalyticsUrl,
                Engine::MakeCurlPoster(CollectorTimeoutSeconds)));
        } else {
            app.Install(std::make_unique<Engine::JsonLinesAnalytics>(app, analytics));
        }

        auto& texts = Engine::LocalizationTable::Of(app);
        texts.Device = Engine::DeviceLanguageOfEnvironment();
        texts.ChosenLanguage = options.Language;

        // The content's file comes first and the one from --ads after it, the order in which the
        // web page lists its own file too.
        std::vector<std::filesystem::path> adFiles = {options.ContentDir / "Ads.json"};
        if (options.Ads) adFiles.push_back(*options.Ads);
        app.Install(std::make_unique<Engine::LocalAds>(app, Engine::LoadAdSettings(adFiles)));

        Engine::RunLimits limits{options.Frames, options.Seconds, options.Realtime};
        std::function<bool()> beforeFrame;
        // Not owned: the app holds the module. Null means there is no window, which later decides
        // whether a screenshot can be taken.
        Engine::FrontEndDriver* driver = nullptr;
        if (window) {
            // A window runs at the target frame rate until it is closed; a run told
            // when to stop steps as a headless one does, so its screenshot is the
            // same picture every time.
            driver = &app.Install(std::make_unique<Engine::FrontEndDriver>(app, *window));
            // With --frames 600 in a window and no --realtime, this is skipped and the frames are
            // not held to the target rate.
            if (!limits.Frames && !limits.Seconds) limits.Realtime = true;
            beforeFrame = [driver] { return driver->PumpEvents(); };
        } else if (!limits.Frames && !limits.Seconds) {
            limits.Seconds = DefaultHeadlessSeconds;
        }
        // Loaded last, when the modules, the language and the ad settings are in place for the
        // first scene.
        app.LoadSceneNow("Intro");
        Engine::RunLoop(app, limits, beforeFrame);
        // Taken after the last frame and while the app still owns the driver. Asking for one
        // without a window prints a note and leaves the exit code alone.
        if (options.Screenshot) {
            if (driver) {
                driver->SaveScreenshot(*options.Screenshot);
            } else {
                std::cerr << "brisklet: no window, so no screenshot\n";
            }
        }

        const Engine::Time& time = app.GetTime();
        std::cout << "brisklet: " << time.FrameCount() << " frames, " << time.GameTime()
                  << " s of game time, scene " << app.SceneName() << '\n';
        // Flushed here, so that a failure to write is known for the exit code.
        app.GetTrace().Flush();
        if (app.GetTrace().WriteFailed() || Engine::Log::WriteFailed()) return OutputLost;
    } catch (const std::exception& e) {
        // The app, the window and the folder lock are already destroyed here, as they belong to
        // the try block.
        return Fail(e.what());
    }
    return 0;
}
