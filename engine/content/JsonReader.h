#pragma once
// Reads plain records from JSON objects, matching member names without regard
// to ASCII case: remote configuration may send "levelorder" for LevelOrder.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine::Json {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arrays and objects nest at most this deep in any document we read; real
// content stays near ten, and deeper input would only exhaust the stack of
// whatever walks it.
inline constexpr int MaxNesting = 128;

// Throws JsonError giving the line and column of the fault when text is not
// valid JSON, holds a number too large for a double (1e400), nests deeper
// than MaxNesting or holds a NUL byte anywhere.
nlohmann::json Parse(std::string_view text);

// Whether value is a number a float holds: converting a larger double is undefined.
bool FitsFloat(const nlohmann::json& value);

// The member whose name equals name ignoring ASCII case; nullptr when there is
// none or object is not an object. Among several matches the exact-case one
// wins, else the first in the object's member order (sorted by name).
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name);

// A member's value, or nullopt when it is absent or null. A value of another
// type throws JsonError naming the member, the expected and the actual type.
// ReadInt accepts only integers within 32-bit range; ReadFloat any number within float range.
std::optional<std::string> ReadString(const nlohmann::json& object, std::string_view name);
std::optional<int32_t> ReadInt(const nlohmann::json& object, std::string_view name);
std::optional<float> ReadFloat(const nlohmann::json& object, std::string_view name);
std::optional<bool> ReadBool(const nlohmann::json& object, std::string_view name);

// Fills a Record from an object, one member per field added with Field.
template <class Record>
class RecordReader {
public:
    RecordReader& Field(std::string name, std::optional<std::string> Record::*member) {
        return Add(std::move(name), member, &ReadString);
    }
    RecordReader& Field(std::string name, std::optional<int32_t> Record::*member) {
        return Add(std::move(name), member, &ReadInt);
    }
    RecordReader& Field(std::string name, std::optional<float> Record::*member) {
        return Add(std::move(name), member, &ReadFloat);
    }
    RecordReader& Field(std::string name, std::optional<bool> Record::*member) {
        return Add(std::move(name), member, &ReadBool);
    }

    // Throws JsonError when object is not an object or a member has the wrong type.
    Record Read(const nlohmann::json& object) const {
        if (!object.is_object())
            throw JsonError(std::string("expected a JSON object, got ") + object.type_name());
        Record record{};
        for (const auto& readField : m_Fields) readField(object, record);
        return record;
    }

private:
    template <class T>
    RecordReader& Add(std::string name, std::optional<T> Record::*member,
                      std::optional<T> (*read)(const nlohmann::json&, std::string_view)) {
        m_Fields.push_back(
            [name = std::move(name), member, read](const nlohmann::json& object, Record& record) {
                record.*member = read(object, name);
            });
        return *this;
    }

    std::vector<std::function<void(const nlohmann::json&, Record&)>> m_Fields;
};

}  // namespace Engine::Json
