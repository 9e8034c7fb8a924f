#pragma once
// The desktop's remote configuration: a local JSON file of key -> value,
// delivered at start or after a delay of real time, and delivered again whenever
// the file changes.

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/services/RemoteConfig.h"

namespace Engine {

class FileRemoteConfig : public RemoteConfig, public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Services; }
    // How often, in seconds of real time, the file's modification time is looked at.
    static constexpr double CheckInterval = 0.5;

    // Reads the file now and becomes the current service. Throws
    // std::runtime_error "FILE: problem" when the file cannot be read. A file that
    // is not a JSON object is logged with its place and not delivered, as a bad
    // file arriving later is: play goes on with the defaults until a good one
    // arrives. With a delay of 0 good values are delivered at once; otherwise on
    // the first frame whose real time since now reaches the delay (negative
    // delays count as 0).
    FileRemoteConfig(App& app, std::filesystem::path file, double deliveryDelaySeconds = 0);
    ~FileRemoteConfig() override;
    FileRemoteConfig(const FileRemoteConfig&) = delete;
    FileRemoteConfig& operator=(const FileRemoteConfig&) = delete;

    bool IsCoreRunning() const override { return true; }
    bool HasConfig() const override { return m_Delivered; }

    // Delivers when due, and re-reads the file when its modification time changed:
    // a good file replaces the values (delivered with Loaded), a bad one is logged
    // and the previous values stay.
    void OnInput(App& app) override;

protected:
    const nlohmann::json& Values() const override { return *m_Values; }

private:
    void CheckFile(App& app);
    // Takes the text's values, or logs why they cannot be taken and returns false.
    bool Take(std::string_view text);
    // Makes the values visible, writes "RemoteConfigLoaded" to the trace, raises Loaded.
    void Deliver(App& app);

    std::filesystem::path m_File;
    std::optional<nlohmann::json> m_Values;  // none until a good file is read
    std::optional<std::filesystem::file_time_type> m_ModifiedTime;  // none while unreadable
    double m_DueTime;
    double m_NextCheckTime;
    bool m_Delivered = false;
};

}  // namespace Engine
