#pragma once
// A shake or a punch: the start value plus an offset that follows a path made
// when the tween begins (so a shake's random draws happen then), ending at zero.
// Incremental loops replay the path like restarting ones.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace Engine {

class OffsetTween final : public TweenNode {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;
    using PathMaker = std::function<std::vector<Vec3>()>;

    OffsetTween(Getter get, Setter set, PathMaker makePath, double duration);

private:
    void Capture() override;
    void Render(double from, double to) override;

    Getter m_Get;
    Setter m_Set;
    PathMaker m_MakePath;
    Vec3 m_Start{0};
    std::vector<Vec3> m_Path;
};

}  // namespace Engine
