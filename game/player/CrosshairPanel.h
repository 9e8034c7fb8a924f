#pragma once
// A gun's zoomed-view overlay: the crosshair picture and, when enabled, a red
// dot that lights while a zombie is under the aim. The game manager shows and
// hides it with the crosshair (see CrosshairRequests.h).

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace Brisklet {

class CrosshairPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Image> CrosshairImage;
    bool IsRedDotEnabled = false;
    Engine::Handle<Engine::Image> RedDot;

    // The panel's fields, for this class and the scope alike.
    template <class P>
    static void Describe(Engine::ComponentType<P>& type) {
        const auto own = []<class V>(V CrosshairPanel::*member) {
            return static_cast<V P::*>(member);
        };
        type.Field("CrosshairImage", own(&CrosshairPanel::CrosshairImage))
            .Field("IsRedDotEnabled", own(&CrosshairPanel::IsRedDotEnabled))
            .Field("RedDot", own(&CrosshairPanel::RedDot));
    }

    void SetCrosshair(const std::string& sprite) { SetCrosshairInternal(sprite, {}, {}); }
    void SetCrosshair(const std::string& sprite, Engine::Color color, Engine::Vec2 size) {
        SetCrosshairInternal(sprite, color, size);
    }

protected:
    // The base panel takes the picture and the colour; the size is the scope's.
    virtual void SetCrosshairInternal(const std::string& sprite, std::optional<Engine::Color> color,
                                      std::optional<Engine::Vec2> size);
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Brisklet
