#pragma once
// The badge view of a passed level's statistics (the light, spin and bonus
// reward screens): a row of icon badges, each with its count and a tooltip
// that a tap shows or hides (one open at a time), and the money total. Badges
// are copies of BadgePrefab, an inactive badge inside the panel, laid out by
// the layout of BadgeParent.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelStatsView.h"

namespace Brisklet {

class LevelStatsBadgePanel;

class LevelStatsBadge : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Text> CountText;
    Engine::Handle<Engine::Text> ToolTipText;
    Engine::Handle<Engine::Object> ToolTipPanel;
    Engine::Handle<Engine::Button> Button;

    static void Describe(Engine::ComponentType<LevelStatsBadge>& type);

    void Load(const std::string& image, int32_t count, const std::string& eventDescription,
              LevelStatsBadgePanel& badgePanel);
    // Flips the tooltip, then closes every other badge's.
    void Toggle();
    void SetToolTipActive(bool value);
    bool IsToolTipActive() const { return ToolTipPanel && ToolTipPanel->ActiveSelf(); }

private:
    Engine::Handle<LevelStatsBadgePanel> _badgePanel;
    Engine::Subscription m_Clicked;
};

class LevelStatsBadgePanel : public LevelStatsView {
public:
    Engine::Handle<LevelStatsBadge> BadgePrefab;
    Engine::Handle<Engine::Object> BadgeParent;
    Engine::Handle<Engine::Text> MoneyText;

    static void Describe(Engine::ComponentType<LevelStatsBadgePanel>& type);

    void Load(const LevelStats& stats) override;
    void UpdateTotal(int32_t multiplier) override;
    void Clear();
    void CloseOtherToolTips(const LevelStatsBadge& current);

    std::vector<LevelStatsBadge*> Badges() const;

private:
    void ShowTotal();
};

}  // namespace Brisklet
