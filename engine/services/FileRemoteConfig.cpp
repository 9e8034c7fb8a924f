/*
 * Serves a JSON file as remote configuration by polling it from the per-frame OnInput. The
 * constructor reads the file and sets the due time; OnInput looks for changes at intervals and
 * makes the first delivery once values exist and are due. CheckFile re-reads a changed file, and
 * Take replaces the values only if the text parses. m_Delivered separates the first, timed
 * delivery from later ones, made as soon as a change is read.
 */
#include "engine/services/FileRemoteConfig.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/content/JsonReader.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Frame deltas are floats; this keeps a delay of 0.5 s reached after 50 frames of 0.01 s.
constexpr double DueTolerance = 1e-6;

std::optional<std::filesystem::file_time_type> ModifiedTime(const std::filesystem::path& file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return time;
}

// A real configuration is a few kilobytes.
constexpr std::size_t MaxFileBytes = 4 << 20;

// The file's values; throws Json::JsonError when the text is not a JSON object.
nlohmann::json ParseValues(std::string_view text) {
    nlohmann::json values = Json::Parse(text);
    if (!values.is_object()) {
        throw Json::JsonError(std::string("expected a JSON object of key -> value, got ") +
                              values.type_name());
    }
    return values;
}

// Throws std::runtime_error "FILE: problem".
std::string ReadText(const std::filesystem::path& file) {
    try {
        return ReadFileText(file, MaxFileBytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace

FileRemoteConfig::FileRemoteConfig(App& app, std::filesystem::path file,
                                   double deliveryDelaySeconds)
    : m_File(std::move(file)),
      m_ModifiedTime(ModifiedTime(m_File)),
      m_DueTime(app.GetTime().RealTime() + std::max(0.0, deliveryDelaySeconds)),
      m_NextCheckTime(app.GetTime().RealTime() + CheckInterval) {
    // A read failure throws before SetCurrent, leaving the current service as it was. The
    // modification time was taken before this read, so a write that comes after it can still be
    // noticed.
    Take(ReadText(m_File));
    SetCurrent(this);
    if (deliveryDelaySeconds <= 0) OnInput(app);
}

FileRemoteConfig::~FileRemoteConfig() {
    // A service installed in the meantime stays current.
    if (Current() == this) SetCurrent(nullptr);
}

void FileRemoteConfig::OnInput(App& app) {
    const double now = app.GetTime().RealTime();
    if (now >= m_NextCheckTime) {
        // Counted from now, so a long frame brings one check rather than several: a check at 12.3
        // s sets the next for 12.8 s.
        m_NextCheckTime = now + CheckInterval;
        CheckFile(app);
    }
    if (!m_Delivered && m_Values && now >= m_DueTime - DueTolerance) Deliver(app);
}

bool FileRemoteConfig::Take(std::string_view text) {
    try {
        // ParseValues finishes before the assignment, so text that fails leaves m_Values
        // untouched.
        m_Values = ParseValues(text);
        return true;
    } catch (const Json::JsonError& error) {
        Log::Error("{}: {} ({})", m_File.string(), error.what(),
                   m_Values ? "the remote configuration keeps its previous values"
                            : "play goes on with the defaults");
        return false;
    }
}

void FileRemoteConfig::CheckFile(App& app) {
    const auto modified = ModifiedTime(m_File);
    if (modified == m_ModifiedTime) return;
    // Recorded before reading, so a broken or vanished file is logged once and not at each check.
    // A missing file compares as no time, and its return counts as a change.
    m_ModifiedTime = modified;
    std::string text;
    try {
        text = ReadText(m_File);
    } catch (const std::runtime_error& error) {
        Log::Error("{} (the remote configuration keeps {})", error.what(),
                   m_Values ? "its previous values" : "to the defaults");
        return;
    }
    // Before the first delivery a change only replaces what will be delivered.
    if (Take(text) && m_Delivered) Deliver(app);
}

void FileRemoteConfig::Deliver(App& app) {
    // Set before Loaded is raised, so listeners already find HasConfig true. Callers make sure
    // that m_Values holds a value.
    m_Delivered = true;
    app.GetTrace().Write("RemoteConfigLoaded",
                         {{"path", m_File.string()}, {"keys", m_Values->size()}});
    Loaded.Raise();
}

}  // namespace Engine
