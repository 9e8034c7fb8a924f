#include "game/core/Intro.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/Ads.h"
#include "game/config/Config.h"
#include "game/services/Analytics.h"
#include "game/services/LanguageSetting.h"

namespace Brisklet {

void Intro::OnCreate() {
    Analytics::Instance(GetApp());
    // Created now, so that it follows the configuration service from the start.
    Config::Init();
    InitAds();
    LocalizationHelper::SetLanguageFromDevice(GetApp());
}

void Intro::InitAds() {
    Engine::Ads* ads = Engine::Ads::Current();
    if (!ads) return;
    try {
        ads->Initialize(ads->Account(), false);
    } catch (const std::exception& e) {
        Engine::Log::Warning("ads: the initialisation failed: {}", e.what());
    }
}

}  // namespace Brisklet
