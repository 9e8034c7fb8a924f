#pragma once
// The local ad service's settings file: the build's account values and how the
// test-mode ads behave. A JSON object; every member is optional:
//
//   "applicationKey"        86 letters, digits, "-" or "_"
//   "rewardedVideoAdUnits", "bannerAdUnits", "interstitialAdUnits"
//                           lists of ad unit identifiers, 16 lowercase hex digits
//   "initialize"            whether initialisation succeeds (true)
//   "initializeSeconds"     real seconds it takes (0.5)
//   "loadSeconds"           real seconds an ad takes to load (0.5)
//   "seed"                  seed of the fill draws (1)
//   "banner", "interstitial", "rewarded", each an object of
//       "fill"              chance from 0 to 1 that a load fills (1)
//       "misses"            numbers of the loads of that kind, from 1, that come
//                           back empty whatever the chance ([])
//   and for "interstitial" "closeSeconds": the countdown before its close
//   button shows (3); for "rewarded" "videoSeconds": the video's length (5)
//   and "result": what a video left to play to its end reports, "finished",
//   "skipped" or "failed" ("finished").
//
// A member left out keeps the value it had before the file was read.
// A bad value (wrong type, out of range, malformed identifier, unknown member)
// is a problem naming the file and the member's place, and the default (the value it had) stays.
// A file that cannot be read or is not a JSON object is one problem, and every
// value stays as it was.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Ads.h"

namespace Engine {

struct AdFill {
    float Fill = 1;
    std::vector<int32_t> Misses;
};

struct AdSettings {
    AdAccount Account;
    bool Initializes = true;
    float InitializeSeconds = 0.5f;
    float LoadSeconds = 0.5f;
    uint64_t Seed = 1;
    AdFill Banner;
    AdFill Interstitial;
    AdFill Rewarded;
    float InterstitialCloseSeconds = 3;
    float VideoSeconds = 5;
    RewardedResult UntouchedResult = RewardedResult::Finished;
};

struct AdSettingsRead {
    AdSettings Settings;
    // "FILE: /place: what is wrong (the default is used)", one per problem.
    std::vector<std::string> Problems;
};

// The values the file holds over those of `base`: a build's shipped settings
// under a test's own.
AdSettingsRead ReadAdSettings(const std::filesystem::path& file, const AdSettings& base = {});
// The same over a parsed document; `source` names it in the problems.
AdSettingsRead ParseAdSettings(const nlohmann::json& document, const std::string& source,
                               const AdSettings& base = {});

// Each file over the ones before it (a build's shipped settings, then a run's
// own); every problem goes to the log as an error.
AdSettings LoadAdSettings(const std::vector<std::filesystem::path>& files);

bool IsApplicationKey(const std::string& key);
bool IsAdUnitId(const std::string& id);

}  // namespace Engine
