/*
 * Turns tagged text into styled runs in one pass. ParseRichText cuts the string at angle brackets,
 * ReadTag splits a tag into words, and RunBuilder applies it to its open-tag state; a tag refused
 * by either goes back in as plain text. Characters collect in a pending buffer that takes its
 * style only when flushed, so each style change must be preceded by Flush.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view Name;
    Color Value;
};

// Names must be lower case, because ReadColor lowers the written name before comparing. The alpha
// here is not used; the base alpha replaces it.
constexpr std::array<NamedColor, 15> ColorNames{{
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"lime", {0, 1, 0, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}},
    {"silver", {0.75f, 0.75f, 0.75f, 1}},
}};

// One tag as written: <name=value key=value ...>, or </name>.
struct Tag {
    std::string Name;
    // Value and Attributes are views into the parsed string, so a Tag must not outlive it.
    std::optional<std::string_view> Value;
    std::vector<std::pair<std::string_view, std::string_view>> Attributes;
    bool Closing = false;
};

// The casts matter: isspace is undefined for negative char values, which non-ASCII bytes can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    // The length test keeps a lone quote from counting as both ends.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

std::string Lower(std::string_view s) {
    std::string lower(s);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Takes the text between the brackets and checks only its form; whether the name and values mean
// anything is left to RunBuilder::Apply.
std::optional<Tag> ReadTag(std::string_view inside) {
    Tag tag;
    inside = Trim(inside);
    if (inside.starts_with('/')) {
        tag.Closing = true;
        inside.remove_prefix(1);
    } else if (inside.ends_with('/')) {
        inside.remove_suffix(1);
    }
    bool first = true;
    while (!(inside = Trim(inside)).empty()) {
        // Words end at a space or tab even inside quotes, so a quoted value cannot contain either.
        const std::size_t end = std::min(inside.find_first_of(" \t"), inside.size());
        const std::string_view word = inside.substr(0, end);
        inside.remove_prefix(end);
        const std::size_t equals = word.find('=');
        const std::string_view key = word.substr(0, equals);
        if (key.empty()) return std::nullopt;
        // The first word is the name with an optional value; later words must be key=value. Only
        // the name is lowered, so "Index=0" will not match "index".
        if (first) {
            tag.Name = Lower(key);
            if (equals != std::string_view::npos) tag.Value = Unquote(word.substr(equals + 1));
            first = false;
        } else {
            if (equals == std::string_view::npos) return std::nullopt;
            tag.Attributes.emplace_back(key, Unquote(word.substr(equals + 1)));
        }
    }
    // Refuses empty brackets, and closing tags that carry a value or attributes.
    if (first || (tag.Closing && (tag.Value || !tag.Attributes.empty()))) return std::nullopt;
    return tag;
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view s) {
    Number value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be consumed, so "12px" fails instead of reading as 12.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<Color> ReadColor(std::string_view s, float baseAlpha) {
    if (!s.starts_with('#')) {
        const std::string name = Lower(s);
        for (const NamedColor& named : ColorNames)
            if (named.Name == name) return Color(Vec3(named.Value), baseAlpha);
        return std::nullopt;
    }
    s.remove_prefix(1);
    // Six digits leave alpha at 1, so the result has the base alpha. With eight, #FF000080 at base
    // alpha 0.5 gives 128 / 255 * 0.5, about 0.25.
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    Color color{1, 1, 1, 1};
    for (std::size_t channel = 0; channel * 2 < s.size(); ++channel) {
        unsigned value = 0;
        const char* begin = s.data() + channel * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // Checking the end catches pairs such as "1G", where parsing succeeds after one digit.
        if (error != std::errc() || end != begin + 2) return std::nullopt;
        color[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
    }
    color.a *= baseAlpha;
    return color;
}

struct Sprite {
    int Index;
    bool Tinted;
};

std::optional<Sprite> ReadSprite(const Tag& tag) {
    std::optional<std::string_view> index = tag.Value;
    bool tinted = false;
    for (const auto& [key, value] : tag.Attributes) {
        // An index is accepted once, from the tag's value or its attribute; a second one falls
        // through to the refusal below.
        if (key == "index" && !index) {
            index = value;
        } else if (key == "tint" && (value == "0" || value == "1")) {
            tinted = value == "1";
        } else {
            return std::nullopt;
        }
    }
    const std::optional<int> number = index ? ReadNumber<int>(*index) : std::nullopt;
    if (!number || *number < 0) return std::nullopt;
    return Sprite{*number, tinted};
}

// Runs build up while the tags open and close.
class RunBuilder {
public:
    explicit RunBuilder(const TextStyle& base) : m_Base(base) {}

    void AddText(std::string_view text) { m_Pending += text; }

    // False when the tag is not one this parser knows, so it stays text.
    bool Apply(const Tag& tag) {
        if (tag.Closing) return Close(tag.Name);
        if ((tag.Name == "b" || tag.Name == "i") && !tag.Value && tag.Attributes.empty()) {
            Flush();
            // Counters let tags nest: in <b><b>x</b>y</b>, y is still bold.
            ++(tag.Name == "b" ? m_Bold : m_Italic);
            return true;
        }
        if (tag.Name == "sprite") {
            const std::optional<Sprite> sprite = ReadSprite(tag);
            if (!sprite) return false;
            // Text before the sprite must become a run first, or it would end up after the sprite.
            Flush();
            TextStyle style = Current();
            if (!sprite->Tinted) style.Tint = Color(1, 1, 1, style.Tint.a);
            m_Runs.push_back({"", sprite->Index, style});
            return true;
        }
        if (!tag.Value || !tag.Attributes.empty()) return false;
        if (tag.Name == "color") {
            // Uses the base alpha rather than that of the enclosing colour tag, so nested colours
            // do not multiply their alphas.
            const std::optional<Color> color = ReadColor(*tag.Value, m_Base.Tint.a);
            if (!color) return false;
            Flush();
            m_Colors.push_back(*color);
            return true;
        }
        if (tag.Name == "size") {
            const std::optional<float> size = ReadNumber<float>(*tag.Value);
            if (!size || *size <= 0) return false;
            Flush();
            m_Sizes.push_back(*size);
            return true;
        }
        return false;
    }

    // Moves the runs out, so call it once, after the last tag or text.
    std::vector<TextRun> Finish() {
        Flush();
        return std::move(m_Runs);
    }

private:
    bool Close(const std::string& name) {
        if (name == "b" || name == "i") {
            Flush();
            int& depth = name == "b" ? m_Bold : m_Italic;
            // Without the clamp a stray </b> would leave -1 and cancel the next <b>.
            depth = std::max(0, depth - 1);
            return true;
        }
        if (name == "color" || name == "size") {
            Flush();
            // Each kind has its own stack, so tags of different kinds may overlap without being
            // properly nested.
            if (name == "color" && !m_Colors.empty()) m_Colors.pop_back();
            if (name == "size" && !m_Sizes.empty()) m_Sizes.pop_back();
            return true;
        }
        return false;
    }

    TextStyle Current() const {
        // The innermost open tag wins for colour and size. Base bold or italic cannot be turned
        // off by a tag.
        return {m_Colors.empty() ? m_Base.Tint : m_Colors.back(),
                m_Sizes.empty() ? m_Base.FontSize : m_Sizes.back(), m_Base.Bold || m_Bold > 0,
                m_Base.Italic || m_Italic > 0};
    }

    void Flush() {
        if (m_Pending.empty()) return;
        const TextStyle style = Current();
        // Joins text to the previous run when the style came out the same: "a<b></b>b" yields one
        // run, "ab". A sprite always separates runs.
        if (!m_Runs.empty() && !m_Runs.back().IsSprite() && m_Runs.back().Style == style) {
            m_Runs.back().Text += m_Pending;
        } else {
            m_Runs.push_back({m_Pending, -1, style});
        }
        m_Pending.clear();
    }

    TextStyle m_Base;
    std::vector<TextRun> m_Runs;
    // Text not yet in a run; it belongs to the style in force now.
    std::string m_Pending;
    std::vector<Color> m_Colors;
    std::vector<float> m_Sizes;
    int m_Bold = 0;
    int m_Italic = 0;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    RunBuilder runs(base);
    while (!text.empty()) {
        const std::size_t open = text.find('<');
        runs.AddText(text.substr(0, open));
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('>', open);
        // An unclosed '<' makes the whole rest of the string text.
        if (close == std::string_view::npos) {
            runs.AddText(text.substr(open));
            break;
        }
        // A '<' with another '<' before its '>' is text: "a <b> 3 < 4".
        if (const std::size_t next = text.find('<', open + 1); next < close) {
            runs.AddText(text.substr(open, next - open));
            text.remove_prefix(next);
            continue;
        }
        const std::optional<Tag> tag = ReadTag(text.substr(open + 1, close - open - 1));
        if (!tag || !runs.Apply(*tag)) runs.AddText(text.substr(open, close - open + 1));
        text.remove_prefix(close + 1);
    }
    return runs.Finish();
}

}  // namespace Engine
