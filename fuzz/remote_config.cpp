// The remote configuration: any bytes as the delivered JSON file, read by Config
// through the service's typed reads, level and economy documents included.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/JsonReader.h"
#include "engine/services/RemoteConfig.h"
#include "fuzz/FuzzLog.h"
#include "game/config/Config.h"

namespace {

class ServedConfig final : public Engine::RemoteConfig {
public:
    explicit ServedConfig(nlohmann::json values) : m_Values(std::move(values)) {}
    bool IsCoreRunning() const override { return true; }
    bool HasConfig() const override { return true; }

protected:
    const nlohmann::json& Values() const override { return m_Values; }

private:
    nlohmann::json m_Values;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    nlohmann::json values;
    try {
        values = Engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Engine::Json::JsonError&) {
        return 0;
    }
    if (!values.is_object()) return 0;
    ServedConfig service(std::move(values));
    Engine::RemoteConfig::SetCurrent(&service);
    Brisklet::Config::Reset();
    // Creation reads once; a second delivery reads again over the stored values.
    Brisklet::Config::Instance();
    service.Loaded.Raise();
    Brisklet::Config::Reset();
    Engine::RemoteConfig::SetCurrent(nullptr);
    return 0;
}
