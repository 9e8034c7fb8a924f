#pragma once
// How far the car has come through its stages, for levels of three or four
// stages (other counts show no bar). Each stage owns a range of the bar's
// fill; the gaps between ranges are the stage markers of the picture.

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CarLevel;

class CarProgressBar : public Engine::Component {
public:
    using FillRange = std::pair<float, float>;
    static constexpr std::array<FillRange, 4> FourStageFills{
        {{0.102f, 0.266f}, {0.309f, 0.476f}, {0.521f, 0.688f}, {0.732f, 1.0f}}};
    static constexpr std::array<FillRange, 3> ThreeStageFills{
        {{0.106f, 0.34f}, {0.382f, 0.616f}, {0.66f, 1.0f}}};

    Engine::Handle<Engine::Object> FourStageBar;
    Engine::Handle<Engine::Object> ThreeStageBar;
    Engine::Handle<Engine::Image> FourStageFill;
    Engine::Handle<Engine::Image> ThreeStageFill;

    static void Describe(Engine::ComponentType<CarProgressBar>& type);

    // Links the running car level and shows the bar for its stage count.
    void UpdatePanel();
    // `stageLeft` of `stageLength` is still ahead in stage `stageNo`.
    void UpdateFill(float stageLeft, float stageLength, int32_t stageNo);
    void Clear();

private:
    Engine::Handle<CarLevel> _carLevel;
};

}  // namespace Brisklet
