/*
 * Builds one badge per statistics entry under BadgeParent and shows the coin total. Load clears
 * the old badges, instantiates a copy of the prefab for each entry, hands it a reference to the
 * panel, and then computes the total from the same entries. A tap runs the other way: the button
 * calls the badge's Toggle, which flips its own tooltip and asks the panel to close the rest. The
 * panel keeps no badge list of its own; the children of BadgeParent are the only record.
 */
#include "game/ui/LevelStatsBadgePanel.h"

#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/core/Scene.h"
#include "game/services/GuiLocalize.h"

namespace Brisklet {
namespace {

// Headshot leaves the switch and shares the final return with any value outside the enum, so the
// result is never null.
const char* BadgeEvent(LevelStatsView::EntryKind kind) {
    switch (kind) {
        case LevelStatsView::EntryKind::Kill:
            return "ZombieKill";
        case LevelStatsView::EntryKind::Survive:
            return "HostageSurvive";
        case LevelStatsView::EntryKind::Headshot:
            break;
    }
    return "HeadshotStat";
}

}  // namespace

void LevelStatsBadge::Describe(Engine::ComponentType<LevelStatsBadge>& type) {
    type.Field("Icon", &LevelStatsBadge::Icon)
        .Field("CountText", &LevelStatsBadge::CountText)
        .Field("ToolTipText", &LevelStatsBadge::ToolTipText)
        .Field("ToolTipPanel", &LevelStatsBadge::ToolTipPanel)
        .Field("Button", &LevelStatsBadge::Button);
}

void LevelStatsBadge::Load(const std::string& image, int32_t count,
                           const std::string& eventDescription, LevelStatsBadgePanel& badgePanel) {
    if (Icon) Icon->Sprite = image;
    if (CountText) CountText->Value = std::to_string(count);
    if (ToolTipText) ToolTipText->Value = eventDescription;
    _badgePanel = &badgePanel;
    // The callback captures this badge, so the subscription is kept as a member of the same badge;
    // loading again replaces it.
    if (Button) m_Clicked = Button->Clicked().Subscribe([this] { Toggle(); });
    SetToolTipActive(false);
}

void LevelStatsBadge::Toggle() {
    SetToolTipActive(!IsToolTipActive());
    // Runs after a closing tap as well, when the other tooltips are normally closed already and
    // nothing changes.
    if (_badgePanel) _badgePanel->CloseOtherToolTips(*this);
}

void LevelStatsBadge::SetToolTipActive(bool value) {
    if (ToolTipPanel) ToolTipPanel->SetActive(value);
}

void LevelStatsBadgePanel::Describe(Engine::ComponentType<LevelStatsBadgePanel>& type) {
    DescribeImages(type);
    type.Field("BadgePrefab", &LevelStatsBadgePanel::BadgePrefab)
        .Field("BadgeParent", &LevelStatsBadgePanel::BadgeParent)
        .Field("MoneyText", &LevelStatsBadgePanel::MoneyText);
}

std::vector<LevelStatsBadge*> LevelStatsBadgePanel::Badges() const {
    std::vector<LevelStatsBadge*> badges;
    if (!BadgeParent) return badges;
    // Children without a LevelStatsBadge component are passed over.
    for (const Engine::Object* child : BadgeParent->Children())
        if (auto* badge = child->GetComponent<LevelStatsBadge>()) badges.push_back(badge);
    return badges;
}

void LevelStatsBadgePanel::Clear() {
    if (!BadgeParent) return;
    // The child list is copied so that the loop does not walk the parent's own list while children
    // are being destroyed. Every child goes, badge or not, so BadgePrefab must not be placed under
    // BadgeParent.
    const std::vector<Engine::Object*> children = BadgeParent->Children();
    for (Engine::Object* child : children) GetScene().DestroyImmediate(*child);
}

void LevelStatsBadgePanel::Load(const LevelStats& stats) {
    Clear();
    const std::vector<Entry> entries = EntriesOf(stats);
    for (const Entry& entry : entries) {
        // Without a prefab or a parent no badges are made, but the total below is still computed
        // and shown.
        if (!BadgePrefab || !BadgeParent) break;
        Engine::Object& copy = Engine::Instantiate(BadgePrefab->GetObject(), *BadgeParent);
        copy.SetActive(true);
        copy.GetComponent<LevelStatsBadge>()->Load(
            entry.Sprite, entry.Count,
            GuiLocalize::Text(GetApp(), BadgeEvent(entry.Kind), GuiLocalize::CaseType::AllUpper),
            *this);
    }
    Total = SumOf(entries);
    ShowTotal();
}

void LevelStatsBadgePanel::UpdateTotal(int32_t multiplier) {
    // Multiplies the current Total in place, so repeated calls compound until the next Load sets
    // it again from the entries.
    Total = MultiplyCoins(Total, multiplier);
    ShowTotal();
}

void LevelStatsBadgePanel::CloseOtherToolTips(const LevelStatsBadge& current) {
    for (LevelStatsBadge* badge : Badges())
        if (badge != &current) badge->SetToolTipActive(false);
}

void LevelStatsBadgePanel::ShowTotal() {
    if (MoneyText) MoneyText->Value = fmt::format("<sprite index=\"1\"/>{}", Total);
}

}  // namespace Brisklet
