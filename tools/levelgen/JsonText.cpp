/*
 * Turns a JSON tree into text by measuring first and breaking second. FormatJson gives each root
 * member its own line and hands the value to Write, which renders it with OneLine and splits it
 * only when that is too long. Write calls itself for the parts and passes the column by reference,
 * so each decision knows how much of the line is used.
 */
#include "tools/levelgen/JsonText.h"

#include <cmath>

namespace Brisklet::LevelGen {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t IndentStep = 4;

std::string Key(const std::string& name) {
    return Json(name).dump() + ": ";
}

std::string OneLine(const Json& value) {
    if (!value.is_structured()) return value.dump();
    std::string text = value.is_object() ? "{" : "[";
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it != value.begin()) text += ", ";
        if (value.is_object()) text += Key(it.key());
        text += OneLine(*it);
    }
    return text + (value.is_object() ? "}" : "]");
}

// Appends `value` starting at `column` of a line that began at `lineIndent`;
// `column` is left where the text ends. One character is kept free for a comma.
void Write(std::string& out, const Json& value, std::size_t lineIndent, std::size_t& column) {
    const std::string line = OneLine(value);
    // Scalars go out whole even past the width, as they have nowhere to break.
    if (!value.is_structured() || column + line.size() + 1 <= JsonLineWidth) {
        out += line;
        column += line.size();
        return;
    }
    if (value.is_array()) {
        // Elements are indented from the start of the line, not from the bracket, so a list behind
        // a long key does not drift right.
        const std::string inner(lineIndent + IndentStep, ' ');
        out += "[\n";
        for (auto it = value.begin(); it != value.end(); ++it) {
            out += inner;
            column = inner.size();
            Write(out, *it, inner.size(), column);
            out += std::next(it) == value.end() ? "\n" : ",\n";
        }
        out += std::string(lineIndent, ' ') + "]";
        column = lineIndent + 1;
        return;
    }
    // Members after the first go on a new line under the first when they do not
    // fit, or when the one before took several lines.
    const std::size_t memberIndent = column + 1;
    out += "{";
    ++column;
    bool previousWrapped = false;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string member = Key(it.key()) + OneLine(*it);
        if (it != value.begin()) {
            // The 2 is for the separator, the 1 for a comma after the member: at column 60 a
            // member of 47 characters just fits, one of 48 wraps.
            if (!previousWrapped && column + 2 + member.size() + 1 <= JsonLineWidth) {
                out += ", ";
                column += 2;
            } else {
                out += ",\n" + std::string(memberIndent, ' ');
                column = memberIndent;
            }
        }
        // The same sum as Write's own test after the key, so it foretells whether a structured
        // value gets split; take it before column moves on.
        previousWrapped = column + member.size() + 1 > JsonLineWidth;
        out += Key(it.key());
        column += Key(it.key()).size();
        Write(out, *it, memberIndent, column);
    }
    out += "}";
    ++column;
}

}  // namespace

std::string FormatJson(const Json& root) {
    if (!root.is_object() || root.empty()) return OneLine(root) + "\n";
    std::string out = "{\n";
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string key = std::string(IndentStep, ' ') + Key(it.key());
        out += key;
        std::size_t column = key.size();
        Write(out, *it, IndentStep, column);
        out += std::next(it) == root.end() ? "\n" : ",\n";
    }
    return out + "}\n";
}

nlohmann::ordered_json JsonNumber(float value) {
    // Widening to double before rounding lets 0.15f print as 0.15; 2.999f rounds to 3.0 and leaves
    // as the integer 3.
    const double rounded = std::round(static_cast<double>(value) * 100) / 100;
    if (rounded == std::floor(rounded)) return static_cast<int64_t>(rounded);
    return rounded;
}

nlohmann::ordered_json JsonVector(Engine::Vec3 v) {
    return nlohmann::ordered_json::array({JsonNumber(v.x), JsonNumber(v.y), JsonNumber(v.z)});
}

}  // namespace Brisklet::LevelGen
