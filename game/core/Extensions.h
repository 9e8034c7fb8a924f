#pragma once
// Small helpers shared by several subsystems: the in-place shuffle behind the
// recurring levels and the gift draw, the recursive layer setter and the
// case-insensitive enumeration parser.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Text;
}

namespace Brisklet {

class Extensions {
public:
    Extensions() = delete;

    // Fisher-Yates from the end; lists of 0 or 1 elements draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list, Engine::Random& random) {
        auto n = static_cast<int32_t>(list.size());
        while (n > 1) {
            const int32_t k = random.Range(0, n);
            n -= 1;
            std::ranges::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Shows or hides the object of a component that a field may leave unset.
    template <class C>
    static void ShowObject(const Engine::Handle<C>& component, bool shown) {
        if (component) component->GetObject().SetActive(shown);
    }

    // The object, then each child in child order, depth first.
    static void SetLayerRecursively(Engine::Object& obj, int layer);

    // The text's font size from its value at the start to endValue (see PropertyTweens.h).
    static Engine::TweenHandle TweenFontSize(Engine::Text& target, float endValue, float duration);

    // The value whose name matches without regard to letter case; a number is taken
    // as the value itself. Surrounding blanks are ignored. Anything else throws
    // std::invalid_argument naming the text.
    template <class E>
    static E ParseEnum(std::string_view value,
                       std::span<const std::pair<std::string_view, E>> names) {
        const std::string_view text = TrimBlanks(value);
        for (const auto& [name, enumValue] : names)
            if (EqualsIgnoreCase(name, text)) return enumValue;
        std::underlying_type_t<E> number{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (!text.empty() && error == std::errc{} && stop == end) return static_cast<E>(number);
        ThrowUnknownName(value);
    }

private:
    static std::string_view TrimBlanks(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    [[noreturn]] static void ThrowUnknownName(std::string_view value);
};

}  // namespace Brisklet
