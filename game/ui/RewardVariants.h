#pragma once
// The reward step's variants: the classic panel (row statistics, the level's
// title, a x3 claim; its buttons leave the screen's automatic openings be),
// the light and bonus panels (badge statistics, a x3 claim), and the spin
// panel, whose claim pays the multiplier under an arrow swinging over a wheel.
//
// Trace of the spin panel: "SpinArrow" (angle, multiplier) at the claim.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardStepPanel.h"

namespace Brisklet {

class MainLevelPassedPanel : public RewardStepPanel {
public:
    Engine::Handle<Engine::Text> LevelText;

    static void Describe(Engine::ComponentType<MainLevelPassedPanel>& type);

protected:
    bool CancelsAutoOpenings() const override { return false; }
    const char* VariantName() const override { return "Classic"; }
    // "LEVEL n" with the passed level's number.
    void OnOpened() override;
};

class ActualLightMainLevelPassedPanel : public RewardStepPanel {
public:
    static void Describe(Engine::ComponentType<ActualLightMainLevelPassedPanel>& type) {
        DescribeStep(type);
    }

protected:
    const char* VariantName() const override { return "Light"; }
};

class ActualBonusLevelPassedPanel : public RewardStepPanel {
public:
    static void Describe(Engine::ComponentType<ActualBonusLevelPassedPanel>& type) {
        DescribeStep(type);
    }

protected:
    const char* VariantName() const override { return "Bonus"; }
};

class ActualSpinMainLevelPassedPanel : public RewardStepPanel {
public:
    Engine::Handle<Engine::RectTransform> SpinArrow;
    Engine::Handle<Engine::Text> MultiplierText;
    // Played as the arrow starts its swing.
    std::string SpinClip;

    static void Describe(Engine::ComponentType<ActualSpinMainLevelPassedPanel>& type);

    // After a finished spin video: pays the total times the multiplier under
    // the stopped arrow. Returns the coins.
    int32_t Claim();
    // The multiplier under the arrow now.
    int32_t GetCurrentMultiplier() const;
    float ArrowAngle() const;

protected:
    const char* VariantName() const override { return "Spin"; }
    // Starts the arrow's swing.
    void OnOpened() override;
    // Stops the arrow where it is, then asks for the spin video.
    void RequestClaimVideo() override;
    // The live multiplied amount while the arrow swings.
    void OnStepFrame() override;

private:
    Engine::TweenHandle _spinTween;
};

}  // namespace Brisklet
