/*
 * Adds the current level's moving mode to a report, looking for the mode's component on the
 * level's own object and leaving the event untouched when there is no level.
 */
#include "game/modes/ModeReport.h"

#include "engine/core/Object.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/modes/CarLevel.h"
#include "game/modes/CarStage.h"
#include "game/modes/HelicopterLevel.h"

namespace Brisklet {

void ReportModes(nlohmann::json& event) {
    const GameManager* game = GameManager::Instance();
    const Level* level = game ? game->CurrentLevel.Get() : nullptr;
    if (!level) return;
    if (const auto* car = level->GetObject().GetComponent<CarLevel>()) {
        const CarStage* stage = car->CurrentStage.Get();
        // The "stage" key is present even between stages; its value is then null.
        event["car"] = {{"distance", car->DistanceTravelled()},
                        {"speed", car->CurrentSpeed()},
                        {"health", car->CurrentHealth()},
                        {"stage", stage ? nlohmann::json(stage->StageNo) : nullptr}};
    }
    // Tested separately from the car, so neither entry depends on the other.
    if (const auto* helicopter = level->GetObject().GetComponent<HelicopterLevel>())
        event["helicopter"] = {{"distance", helicopter->DistanceTravelled()}};
}

}  // namespace Brisklet
