#pragma once
// The row view of a passed level's statistics (the classic reward screen): a
// title, one row per entry with its count, what it was and its coins, centred
// in the panel, and the total below them. Rows are copies of RowPrefab, an
// inactive row inside the panel.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelStatsView.h"

namespace Brisklet {

class LevelStatsRow : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Image;
    Engine::Handle<Engine::Text> CountText;
    Engine::Handle<Engine::Text> EventText;
    Engine::Handle<Engine::Text> CoinText;

    static void Describe(Engine::ComponentType<LevelStatsRow>& type);

    // "x" and the count, the event in capitals, the coins.
    void Load(const std::string& image, int32_t count, const std::string& eventDescription,
              int32_t coin);
};

class LevelStatsPanel : public LevelStatsView {
public:
    Engine::Handle<Engine::RectTransform> Title;
    Engine::Handle<Engine::Text> TotalText;
    Engine::Handle<LevelStatsRow> RowPrefab;
    float RowMargin = 20;

    static void Describe(Engine::ComponentType<LevelStatsPanel>& type);

    void Load(const LevelStats& stats) override;
    void UpdateTotal(int32_t multiplier) override;
    void UpdateTotalX3() { UpdateTotal(3); }
    void Clear();

    const std::vector<Engine::Handle<LevelStatsRow>>& Rows() const { return _rows; }

protected:
    void OnCreate() override;

private:
    void ShowTotal();

    std::vector<Engine::Handle<LevelStatsRow>> _rows;
    float _rowHeight = 0;
    float _titleHeight = 0;
    float _totalHeight = 0;
    float _height = 0;
};

}  // namespace Brisklet
