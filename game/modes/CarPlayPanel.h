#pragma once
// The play screen's car panel on driving levels: the car's health bar, the
// stage bar, and a coin counter that counts up as each coin flight from a
// broken money bubble lands (display only: the bubbles pay at the level end).
// It opens the car game-over panel when the car is destroyed.

#include <cstdint>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CarHealthbar;
class CarLevel;
class CarLevelGameOverPanel;
class CarProgressBar;

class CarPlayPanel : public Engine::Component {
public:
    Engine::Handle<CarHealthbar> Healthbar;
    Engine::Handle<CarProgressBar> ProgressBar;
    Engine::Handle<CarLevelGameOverPanel> CarGameOverPanel;
    Engine::Handle<Engine::Text> MoneyText;
    // A CoinsAnimation template.
    Engine::TemplateRef MoneyPrefab;
    Engine::Handle<Engine::RectTransform> MoneyTarget;

    static void Describe(Engine::ComponentType<CarPlayPanel>& type);

    void Load(CarLevel& carLevel);
    void Clear();
    void UpdateHealth();
    void UpdateFill(float stageLeft, float stageLength, int32_t stageNo);
    // Flies coins from a viewport point to the counter, which then adds `amount`.
    void UpdateMoney(Engine::Vec2 viewportPoint, int32_t amount);
    void ShowGameOver();
    // After a watched continue video.
    void Continue();
    int32_t Money() const { return _money; }
    CarLevel* LinkedLevel() const;

protected:
    void OnCreate() override;

private:
    void ShowMoney();

    int32_t _money = 0;
    Engine::Handle<CarLevel> _carLevel;
};

}  // namespace Brisklet
