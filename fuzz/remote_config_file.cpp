// The remote configuration as a run gets it: any bytes as the --remote-config
// file, delivered by the file service at start and again when the file changes,
// and read by Config on each delivery.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/services/FileRemoteConfig.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzLog.h"
#include "game/config/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    static const std::filesystem::path file = Fuzz::ScratchFolder("remote") / "remote.json";
    Fuzz::WriteFile(file, data, size);
    Engine::App app;
    try {
        app.Install(std::make_unique<Engine::FileRemoteConfig>(app, file));
        Brisklet::Config::Instance();
        // The same bytes again as a changed file: the service looks twice a second.
        std::filesystem::last_write_time(
            file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
        for (int frame = 0; frame < 3; ++frame) app.Step(0.25f);
    } catch (const std::runtime_error&) {
        // An unreadable file is refused at start, as the runner refuses it.
    }
    Brisklet::Config::Reset();
    return 0;
}
