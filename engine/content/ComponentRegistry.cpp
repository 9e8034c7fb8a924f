/*
 * Converts between JSON and component fields, and keeps the table of component types by name and
 * C++ class. ComponentRegistry finds a ComponentTypeInfo, which finds the FieldInfo for each
 * member and lets it read, write or copy the value; the Detail functions parse and print single
 * values. Bad data throws ContentError, with InContext given the component and field names, while
 * misuse by code, such as registering twice, throws std::invalid_argument.
 */
#include "engine/content/ComponentRegistry.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/content/JsonReader.h"

namespace Engine {
namespace {

// Numbers and booleans show their value: "number" alone does not say why 2.5 is no integer.
std::string Describe(const nlohmann::json& value) {
    // Null also counts as primitive, but its type name says it all. 2.5 gives "number 2.5", a list
    // just "array".
    if (value.is_primitive() && !value.is_null())
        return fmt::format("{} {}", value.type_name(), value.dump());
    return value.type_name();
}

// Never returns, so callers can use the value after their check without another branch.
[[noreturn]] void Expected(std::string_view expected, const nlohmann::json& value) {
    throw ContentError(fmt::format("expected {}, got {}", expected, Describe(value)));
}

template <glm::length_t N>
glm::vec<N, float> ParseNumbers(const nlohmann::json& value, std::string_view expected) {
    // Exactly N elements: a shorter or longer list is refused, not padded or cut.
    if (!value.is_array() || value.size() != N) Expected(expected, value);
    glm::vec<N, float> out;
    for (glm::length_t i = 0; i < N; ++i) {
        const nlohmann::json& number = value[static_cast<std::size_t>(i)];
        if (!Json::FitsFloat(number)) Expected(expected, value);
        out[i] = number.get<float>();
    }
    return out;
}

template <glm::length_t N>
nlohmann::json Numbers(glm::vec<N, float> value) {
    nlohmann::json out = nlohmann::json::array();
    for (glm::length_t i = 0; i < N; ++i) out.push_back(value[i]);
    return out;
}

// With the names Off = 0 and On = 1 this gives: one of "Off" (0), "On" (1).
std::string EnumChoices(const EnumNames& names) {
    std::vector<std::string> choices;
    for (const auto& [name, value] : names)
        choices.push_back(fmt::format("\"{}\" ({})", name, value));
    return fmt::format("one of {}", fmt::join(choices, ", "));
}

}  // namespace

namespace Detail {

void Parse(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) Expected("true or false", value);
    out = value.get<bool>();
}

void Parse(const nlohmann::json& value, int32_t& out) {
    // Unsigned values are tested as uint64_t first, since one above the int64_t range would not
    // survive that conversion. 2147483647 passes; 2147483648 and 2.0 are refused, the latter
    // because it is stored as a floating-point number.
    const bool fits = value.is_number_unsigned() ? std::in_range<int32_t>(value.get<uint64_t>())
                                                 : value.is_number_integer() &&
                                                       std::in_range<int32_t>(value.get<int64_t>());
    if (!fits) Expected("an integer within 32-bit range", value);
    out = value.get<int32_t>();
}

void Parse(const nlohmann::json& value, float& out) {
    if (!value.is_number()) Expected("a number", value);
    // Tested apart from the type, so the message tells a number that is out of range from a value
    // that is no number.
    if (!Json::FitsFloat(value)) Expected("a number within float range", value);
    out = value.get<float>();
}

void Parse(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) Expected("a string", value);
    out = value.get<std::string>();
}

void Parse(const nlohmann::json& value, Vec2& out) {
    out = ParseNumbers<2>(value, "[x, y]");
}

void Parse(const nlohmann::json& value, Vec3& out) {
    out = ParseNumbers<3>(value, "[x, y, z]");
}

void Parse(const nlohmann::json& value, Color& out) {
    out = ParseNumbers<4>(value, "[r, g, b, a]");
}

void Parse(const nlohmann::json& value, Quat& out) {
    out = EulerToQuat(ParseNumbers<3>(value, "Euler degrees [x, y, z]"));
}

// Accepts either a listed name or its number, and returns the number. Names match exactly, case
// included.
int64_t ParseEnum(const nlohmann::json& value, const EnumNames& names) {
    const auto matches = [&](const auto& entry) {
        if (value.is_string()) return entry.first == value.get<std::string>();
        return value.is_number_integer() && entry.second == value.get<int64_t>();
    };
    const auto it = std::ranges::find_if(names, matches);
    if (it == names.end()) Expected(EnumChoices(names), value);
    return it->second;
}

const nlohmann::json::array_t& ParseList(const nlohmann::json& value) {
    if (!value.is_array()) Expected("a list", value);
    // A reference into value, with no copy, so it is valid only as long as value is.
    return value.get_ref<const nlohmann::json::array_t&>();
}

nlohmann::json ToJson(Vec2 value) {
    return Numbers(value);
}
nlohmann::json ToJson(Vec3 value) {
    return Numbers(value);
}
nlohmann::json ToJson(Color value) {
    return Numbers(value);
}
nlohmann::json ToJson(Quat value) {
    // Back to the three Euler angles that Parse takes for a rotation.
    return Numbers(QuatToEuler(value));
}

nlohmann::json EnumToJson(int64_t value, const EnumNames& names) {
    const auto it = std::ranges::find(names, value, &EnumNames::value_type::second);
    // A value without a name is written as its number; where several names share a value, the
    // first listed is used.
    return it == names.end() ? nlohmann::json(value) : nlohmann::json(it->first);
}

// Turns an absent context into a content error, so field readers that need one can call this
// instead of testing the pointer.
FieldContext& RequireContext(FieldContext* context) {
    if (!context) throw ContentError("references and templates can only be read from a template");
    return *context;
}

}  // namespace Detail

const FieldInfo* ComponentTypeInfo::FindField(std::string_view name) const {
    const auto it = std::ranges::find(m_Fields, name, &FieldInfo::Name);
    return it == m_Fields.end() ? nullptr : it->get();
}

void ComponentTypeInfo::AddField(std::unique_ptr<FieldInfo> field) {
    // Names must be unique, or FindField would reach only the first field of that name.
    if (FindField(field->Name()))
        throw std::invalid_argument(
            fmt::format("component {} declares field {} twice", m_Name, field->Name()));
    m_Fields.push_back(std::move(field));
}

// Only the fields named in values are read. They are applied one at a time, so those read before a
// failing one keep their new values.
void ComponentTypeInfo::Apply(Component& component, const nlohmann::json& values,
                              FieldContext* context) const {
    if (!values.is_object()) Expected("an object of field values", values);
    // Members by name, not structured bindings: lambdas below use them, which clang 14 refuses.
    for (const auto& member : values.items()) {
        const std::string& name = member.key();
        const nlohmann::json& value = member.value();
        const FieldInfo* field = FindField(name);
        if (!field) {
            std::vector<std::string_view> known;
            for (const auto& f : m_Fields) known.push_back(f->Name());
            throw ContentError(fmt::format(
                "unknown field \"{}\"; {} has {}", name, m_Name,
                known.empty() ? "no fields" : fmt::format("{}", fmt::join(known, ", "))));
        }
        InContext(fmt::format("field {}", name), [&] { field->Read(component, value, context); });
    }
}

void ComponentTypeInfo::CopyFields(const Component& from, Component& to,
                                   const HandleRemap* remap) const {
    for (const auto& field : m_Fields) field->Copy(from, to, remap);
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    const auto it = std::ranges::find(m_Types, name, &ComponentTypeInfo::Name);
    return it == m_Types.end() ? nullptr : it->get();
}

const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
    const auto it = std::ranges::find(m_Types, type, &ComponentTypeInfo::Type);
    return it == m_Types.end() ? nullptr : it->get();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const ComponentTypeInfo* type = Find(name);
    return type ? type->Create() : nullptr;
}

void ComponentRegistry::Apply(Component& component, const nlohmann::json& values,
                              FieldContext* context) const {
    const ComponentTypeInfo& type = Require(component);
    InContext(fmt::format("component {}", type.Name()),
              [&] { type.Apply(component, values, context); });
}

void ComponentRegistry::CopyFields(const Component& from, Component& to,
                                   const HandleRemap* remap) const {
    const ComponentTypeInfo& type = Require(from);
    // Add admits one info per class, so comparing addresses compares types.
    if (&Require(to) != &type)
        throw std::invalid_argument(
            fmt::format("cannot copy {} fields into another type", type.Name()));
    type.CopyFields(from, to, remap);
}

std::vector<FieldDescription> ComponentRegistry::Describe(std::string_view name) const {
    const ComponentTypeInfo* type = Find(name);
    // An unknown name gives the same empty list as a type without fields.
    if (!type) return {};
    // A new component is created only to read its fields, so the values listed are the defaults.
    const std::unique_ptr<Component> fresh = type->Create();
    std::vector<FieldDescription> fields;
    for (const auto& field : type->Fields())
        fields.push_back({field->Name(), field->Kind(), field->Write(*fresh)});
    return fields;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& type : m_Types) names.push_back(type->Name());
    return names;
}

const ComponentTypeInfo& ComponentRegistry::Add(std::unique_ptr<ComponentTypeInfo> type) {
    // Both keys must be unique, since Find searches by either and returns the first match.
    if (Find(type->Name()) || Find(type->Type()))
        throw std::invalid_argument(fmt::format("component {} is registered twice", type->Name()));
    m_Types.push_back(std::move(type));
    // The info is held by pointer, so this reference stays valid when m_Types grows.
    return *m_Types.back();
}

// For calls that cannot go on without a type: an unregistered class throws rather than giving null
// as Find does.
const ComponentTypeInfo& ComponentRegistry::Require(const Component& component) const {
    const ComponentTypeInfo* type = TypeOf(component);
    if (!type)
        throw std::invalid_argument(
            fmt::format("component class {} is not registered", typeid(component).name()));
    return *type;
}

}  // namespace Engine
