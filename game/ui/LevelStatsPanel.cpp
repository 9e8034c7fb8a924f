/*
 * Lays out the statistics as a vertical block of title, rows and total, centred by hand from
 * measured heights. OnCreate measures the parts once; Load then destroys the old rows, works out
 * the top offset from the number of entries, and places each part below the one before. The rows
 * are children of the panel itself, so _rows records which children Load made. Both Load and
 * UpdateTotal finish through ShowTotal, which writes the localized total.
 */
#include "game/ui/LevelStatsPanel.h"

#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/core/Scene.h"
#include "game/services/GuiLocalize.h"

namespace Brisklet {
namespace {

const char* RowEvent(LevelStatsView::EntryKind kind) {
    switch (kind) {
        case LevelStatsView::EntryKind::Kill:
            return "StatKill";
        case LevelStatsView::EntryKind::Survive:
            return "StatSurvive";
        case LevelStatsView::EntryKind::Headshot:
            break;
    }
    return "HeadshotStat";
}

// A missing rectangle counts as height 0, so an absent part takes no space of its own in the
// layout.
float HeightOf(const Engine::RectTransform* rect) {
    return rect ? rect->Rect().Size.y : 0;
}

}  // namespace

void LevelStatsRow::Describe(Engine::ComponentType<LevelStatsRow>& type) {
    type.Field("Image", &LevelStatsRow::Image)
        .Field("CountText", &LevelStatsRow::CountText)
        .Field("EventText", &LevelStatsRow::EventText)
        .Field("CoinText", &LevelStatsRow::CoinText);
}

void LevelStatsRow::Load(const std::string& image, int32_t count,
                         const std::string& eventDescription, int32_t coin) {
    if (Image) Image->Sprite = image;
    if (CountText) CountText->Value = fmt::format("x{}", count);
    if (EventText) EventText->Value = eventDescription;
    if (CoinText) CoinText->Value = std::to_string(coin);
}

void LevelStatsPanel::Describe(Engine::ComponentType<LevelStatsPanel>& type) {
    DescribeImages(type);
    type.Field("Title", &LevelStatsPanel::Title)
        .Field("TotalText", &LevelStatsPanel::TotalText)
        .Field("RowPrefab", &LevelStatsPanel::RowPrefab)
        .Field("RowMargin", &LevelStatsPanel::RowMargin);
}

// The heights are read only here and Load depends on them: before this has run they are all 0, and
// a later resize of the panel or the prefab is not picked up.
void LevelStatsPanel::OnCreate() {
    _rowHeight =
        RowPrefab ? HeightOf(RowPrefab->GetObject().GetComponent<Engine::RectTransform>()) : 0;
    _height = HeightOf(GetObject().GetComponent<Engine::RectTransform>());
    _titleHeight = HeightOf(Title.Get());
    _totalHeight =
        TotalText ? HeightOf(TotalText->GetObject().GetComponent<Engine::RectTransform>()) : 0;
}

void LevelStatsPanel::Clear() {
    // Only the recorded rows are destroyed. Clearing all children would also remove the other
    // objects that live in the panel, such as the row prefab.
    for (const auto& row : _rows)
        if (row) GetScene().DestroyImmediate(row->GetObject());
    _rows.clear();
}

void LevelStatsPanel::Load(const LevelStats& stats) {
    Clear();
    const std::vector<Entry> entries = EntriesOf(stats);
    const auto n = static_cast<float>(entries.size());
    // Half of the height left over goes above the block. With a panel of 600, title 60, total 40,
    // margin 20 and three rows of 80, the block is 380 high and y starts at 110. The rows then sit
    // at 190, 270 and 350, and the total at 450, which leaves 110 below it. If the block is taller
    // than the panel, y is negative and the overflow is split evenly between top and bottom.
    float y = (_height - (_totalHeight + _titleHeight + 2 * RowMargin + n * _rowHeight)) / 2;
    // Here y counts downwards while AnchoredPosition.y grows upwards, hence the minus sign on each
    // placement. Only y is written for the title and the total, so they keep their authored x.
    if (Title) Title->AnchoredPosition.y = -y;
    y += _titleHeight + RowMargin;
    for (const Entry& entry : entries) {
        if (!RowPrefab) break;
        Engine::Object& copy = Engine::Instantiate(RowPrefab->GetObject(), GetObject());
        // The prefab is kept inactive, so its copy has to be switched on to be seen.
        copy.SetActive(true);
        if (auto* rect = copy.GetComponent<Engine::RectTransform>())
            rect->AnchoredPosition = {0, -y};
        y += _rowHeight;
        LevelStatsRow* row = copy.GetComponent<LevelStatsRow>();
        row->Load(entry.Sprite, entry.Count,
                  GuiLocalize::Text(GetApp(), RowEvent(entry.Kind), GuiLocalize::CaseType::AllUpper),
                  entry.Coins);
        _rows.push_back(row);
    }
    // After the loop y is the bottom edge of the last row, or the first row's place when there are
    // no entries; one more margin separates the total from it.
    if (TotalText)
        if (auto* rect = TotalText->GetObject().GetComponent<Engine::RectTransform>())
            rect->AnchoredPosition.y = -(y + RowMargin);
    Total = SumOf(entries);
    ShowTotal();
}

void LevelStatsPanel::UpdateTotal(int32_t multiplier) {
    // Starts from the Total already shown, so two calls with 3 multiply the loaded sum by 9, not
    // by 3.
    Total = MultiplyCoins(Total, multiplier);
    ShowTotal();
}

void LevelStatsPanel::ShowTotal() {
    // The number is passed to the localized text as its argument, so the translation decides where
    // it stands; the coin sprite tag is appended afterwards, outside the upper-casing.
    if (TotalText)
        TotalText->Value = GuiLocalize::Text(GetApp(), "Total", GuiLocalize::CaseType::AllUpper,
                                             std::to_string(Total)) +
                           " <sprite index=\"1\"/>";
}

}  // namespace Brisklet
