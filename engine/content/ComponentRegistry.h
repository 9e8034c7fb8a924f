#pragma once
// Component types by name, and the fields level authors may write. Each class
// declares its authored fields once, in a static Describe:
//
//   static void Describe(ComponentType<Spinner>& type) {
//       type.Field("Speed", &Spinner::Speed).Field("Target", &Spinner::Target);
//   }
//
// and is registered explicitly with registry.Register<Spinner>("Spinner").
// Loading, validation, copying and documentation all come from that table; a
// field's default is its value in a default-constructed instance.
//
// Field kinds: bool, int32_t, float, std::string, Vec2, Vec3, Color ([r,g,b,a]),
// Quat (Euler degrees [x,y,z]), enums (EnumField, by name or number),
// Handle<Object> and Handle<T> for a component type T (a path inside the
// template; a component reference takes the first T on that object), TemplateRef
// (a resource path), records (RecordType below) and std::vector of each.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class FieldInfo;
class Template;

// A field naming another resource, authored as its path: "Prefabs/Zombie". It
// shares ownership of the loaded template, so clearing the resource cache on a
// scene change cannot leave it dangling.
struct TemplateRef {
    std::string Path;
    std::shared_ptr<const Template> Loaded;

    const Template* Get() const { return Loaded.get(); }
};

// Objects and components of an original tree, mapped to their copies (cloning).
using HandleRemap = std::unordered_map<const HandleTarget*, HandleTarget*>;

// What a component reference needs on its target object; empty for an object reference.
struct ReferenceNeed {
    const std::type_info* Type = nullptr;
    bool (*Accepts)(const Component&) = nullptr;
};

// Where authored values were written: resolves reference paths and loads the
// resources that fields name. Both throw ContentError saying what is wrong.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // element is the index within a list field, 0 for a single reference.
    virtual void AddReference(const FieldInfo& field, std::size_t element, const std::string& path,
                              ReferenceNeed need) = 0;
    virtual std::shared_ptr<const Template> LoadTemplate(const std::string& path) = 0;
};

// One authored field of a component type.
class FieldInfo {
public:
    FieldInfo(std::string name, std::string kind)
        : m_Name(std::move(name)), m_Kind(std::move(kind)) {}
    virtual ~FieldInfo() = default;
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    const std::string& Name() const { return m_Name; }
    // For documentation: "float", "list of Vec3", "component reference"...
    const std::string& Kind() const { return m_Kind; }

    // Replaces the field with an authored value; throws ContentError when the value
    // does not fit. Reference fields are left none and reported to the context.
    virtual void Read(Component& owner, const nlohmann::json& value,
                      FieldContext* context) const = 0;
    // Handles found in remap point at the copies; others are kept.
    virtual void Copy(const Component& from, Component& to, const HandleRemap* remap) const = 0;
    // Points one reference (or list element) at the object its path named.
    virtual void Bind(Component& owner, std::size_t element, Object& target) const = 0;
    // The value as it would be authored (references as null), for documentation.
    virtual nlohmann::json Write(const Component& owner) const = 0;

private:
    std::string m_Name;
    std::string m_Kind;
};

using EnumNames = std::vector<std::pair<std::string, int64_t>>;

template <class R>
class RecordType;

// A plain struct authored as a JSON object inside a field, e.g. one entry of a
// list of per-gun settings; it declares its members like a component does.
template <class R>
concept AuthoredRecord = requires(RecordType<R>& type) {
    R::Describe(type);
};

namespace Detail {

template <class V>
struct IsList : std::false_type {};
template <class V>
struct IsList<std::vector<V>> : std::true_type {};
template <class V>
struct IsHandle : std::false_type {};
template <class X>
struct IsHandle<Handle<X>> : std::true_type {};

template <class V>
struct ElementOf {
    using Type = V;
};
template <class V>
struct ElementOf<std::vector<V>> {
    using Type = V;
};

template <class V>
inline constexpr bool IsReference = IsHandle<typename ElementOf<V>::Type>::value;

template <class V>
std::string KindName() {
    if constexpr (IsList<V>::value) {
        return "list of " + KindName<typename V::value_type>();
    } else if constexpr (std::is_same_v<V, Handle<Object>>) {
        return "object reference";
    } else if constexpr (IsHandle<V>::value) {
        return "component reference";
    } else if constexpr (std::is_enum_v<V>) {
        return "enum";
    } else if constexpr (std::is_same_v<V, TemplateRef>) {
        return "template";
    } else if constexpr (AuthoredRecord<V>) {
        return "record";
    } else if constexpr (std::is_same_v<V, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<V, int32_t>) {
        return "int";
    } else if constexpr (std::is_same_v<V, float>) {
        return "float";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<V, Vec2>) {
        return "Vec2";
    } else if constexpr (std::is_same_v<V, Vec3>) {
        return "Vec3";
    } else if constexpr (std::is_same_v<V, Color>) {
        return "Color";
    } else {
        static_assert(std::is_same_v<V, Quat>, "not a kind of authored field");
        return "Quat";
    }
}

// Parsers of single values; each throws ContentError saying what it expected.
void Parse(const nlohmann::json& value, bool& out);
void Parse(const nlohmann::json& value, int32_t& out);
void Parse(const nlohmann::json& value, float& out);
void Parse(const nlohmann::json& value, std::string& out);
void Parse(const nlohmann::json& value, Vec2& out);
void Parse(const nlohmann::json& value, Vec3& out);
void Parse(const nlohmann::json& value, Color& out);
void Parse(const nlohmann::json& value, Quat& out);
int64_t ParseEnum(const nlohmann::json& value, const EnumNames& names);
const nlohmann::json::array_t& ParseList(const nlohmann::json& value);

nlohmann::json ToJson(Vec2 value);
nlohmann::json ToJson(Vec3 value);
nlohmann::json ToJson(Color value);
nlohmann::json ToJson(Quat value);
nlohmann::json EnumToJson(int64_t value, const EnumNames& names);

// Throws ContentError when values are read outside a template (no context).
FieldContext& RequireContext(FieldContext* context);

// Reading one field: where it was written and, for enums, the names.
struct FieldRead {
    const FieldInfo& Field;
    FieldContext* Context;
    const EnumNames& Names;
};

template <class V>
void Read(const nlohmann::json& value, V& out, const FieldRead& read, std::size_t /*element*/) {
    if constexpr (std::is_enum_v<V>) {
        out = static_cast<V>(ParseEnum(value, read.Names));
    } else if constexpr (AuthoredRecord<V>) {
        RecordType<V>::Get().Read(value, out);
    } else {
        Parse(value, out);
    }
}

inline void Read(const nlohmann::json& value, TemplateRef& out, const FieldRead& read,
                 std::size_t) {
    Parse(value, out.Path);
    out.Loaded = RequireContext(read.Context).LoadTemplate(out.Path);
}

template <class X>
void Read(const nlohmann::json& value, Handle<X>& out, const FieldRead& read, std::size_t element) {
    std::string path;
    Parse(value, path);
    ReferenceNeed need;
    if constexpr (!std::is_same_v<X, Object>) {
        need = {&typeid(X),
                [](const Component& c) { return dynamic_cast<const X*>(&c) != nullptr; }};
    }
    RequireContext(read.Context).AddReference(read.Field, element, path, need);
    out = {};
}

template <class V>
void Read(const nlohmann::json& value, std::vector<V>& out, const FieldRead& read, std::size_t) {
    const auto& items = ParseList(value);
    out.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        V item{};
        InContext(fmt::format("element {}", i), [&] { Read(items[i], item, read, i); });
        out.push_back(std::move(item));
    }
}

template <class V>
void Copy(const V& from, V& to, const HandleRemap*) {
    to = from;
}

template <class X>
void Copy(const Handle<X>& from, Handle<X>& to, const HandleRemap* remap) {
    to = from;
    if (!remap) return;
    if (const auto it = remap->find(from.Get()); it != remap->end())
        to = static_cast<X*>(it->second);
}

template <class V>
void Copy(const std::vector<V>& from, std::vector<V>& to, const HandleRemap* remap) {
    to.clear();
    for (const V& item : from) {
        V copy{};
        Copy(item, copy, remap);
        to.push_back(std::move(copy));
    }
}

inline void Bind(Handle<Object>& slot, std::size_t, Object& target) {
    slot = target;
}

template <class X>
void Bind(Handle<X>& slot, std::size_t, Object& target) {
    slot = target.GetComponent<X>();
}

template <class X>
void Bind(std::vector<Handle<X>>& slots, std::size_t element, Object& target) {
    Bind(slots.at(element), 0, target);
}

template <class V>
nlohmann::json Write(const V& value, const EnumNames& names) {
    if constexpr (IsList<V>::value) {
        nlohmann::json items = nlohmann::json::array();
        for (const typename V::value_type& item : value) items.push_back(Write(item, names));
        return items;
    } else if constexpr (IsReference<V> || std::is_same_v<V, TemplateRef>) {
        return nullptr;
    } else if constexpr (std::is_enum_v<V>) {
        return EnumToJson(static_cast<int64_t>(value), names);
    } else if constexpr (AuthoredRecord<V>) {
        return RecordType<V>::Get().Write(value);
    } else if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
        return value;
    } else {
        return ToJson(value);
    }
}

template <class T, class V>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, V T::*member, EnumNames names)
        : FieldInfo(std::move(name), KindName<V>()), m_Member(member), m_Names(std::move(names)) {}

    void Read(Component& owner, const nlohmann::json& value, FieldContext* context) const override {
        V parsed{};
        Detail::Read(value, parsed, FieldRead{*this, context, m_Names}, 0);
        Slot(owner) = std::move(parsed);
    }
    void Copy(const Component& from, Component& to, const HandleRemap* remap) const override {
        Detail::Copy(Slot(from), Slot(to), remap);
    }
    void Bind(Component& owner, std::size_t element, Object& target) const override {
        if constexpr (IsReference<V>) Detail::Bind(Slot(owner), element, target);
    }
    nlohmann::json Write(const Component& owner) const override {
        return Detail::Write(Slot(owner), m_Names);
    }

private:
    V& Slot(Component& c) const { return static_cast<T&>(c).*m_Member; }
    const V& Slot(const Component& c) const { return static_cast<const T&>(c).*m_Member; }

    V T::*m_Member;
    EnumNames m_Names;
};

}  // namespace Detail

// A registered component type: its name, how to make one, its authored fields.
class ComponentTypeInfo {
public:
    virtual ~ComponentTypeInfo() = default;
    ComponentTypeInfo(const ComponentTypeInfo&) = delete;
    ComponentTypeInfo& operator=(const ComponentTypeInfo&) = delete;

    const std::string& Name() const { return m_Name; }
    std::type_index Type() const { return m_Type; }
    const std::vector<std::unique_ptr<FieldInfo>>& Fields() const { return m_Fields; }
    const FieldInfo* FindField(std::string_view name) const;

    virtual std::unique_ptr<Component> Create() const = 0;
    // Writes {"Field": value, ...}; throws ContentError naming the field at fault.
    void Apply(Component& component, const nlohmann::json& values, FieldContext* context) const;
    void CopyFields(const Component& from, Component& to, const HandleRemap* remap) const;

protected:
    ComponentTypeInfo(std::string name, std::type_index type)
        : m_Name(std::move(name)), m_Type(type) {}
    // Throws std::invalid_argument for a second field of the same name.
    void AddField(std::unique_ptr<FieldInfo> field);

private:
    std::string m_Name;
    std::type_index m_Type;
    std::vector<std::unique_ptr<FieldInfo>> m_Fields;
};

template <class E>
using EnumList = std::initializer_list<std::pair<std::string, std::type_identity_t<E>>>;

template <class E>
EnumNames ToEnumNames(EnumList<E> names) {
    EnumNames table;
    for (const auto& [name, value] : names) table.emplace_back(name, static_cast<int64_t>(value));
    return table;
}

// The members of an authored record, declared once in the record's own
//   static void Describe(RecordType<GunSetting>& type) {
//       type.Field("Fov", &GunSetting::Fov)
//           .EnumField("Gun", &GunSetting::Gun, {{"Rifle", Gun::Rifle}});
//   }
// Members are plain values (no references or templates); unlisted ones keep
// their defaults and unknown ones are refused.
template <class R>
class RecordType {
public:
    static const RecordType& Get() {
        static const RecordType type = [] {
            RecordType described;
            R::Describe(described);
            return described;
        }();
        return type;
    }

    template <class V>
    RecordType& Field(std::string name, V R::*member) {
        static_assert(!Detail::IsReference<V> && !std::is_same_v<V, TemplateRef>,
                      "record members are plain values");
        return Add(std::move(name), member, {});
    }
    template <class E>
    requires std::is_enum_v<E> RecordType& EnumField(std::string name, E R::*member,
                                                     EnumList<E> names) {
        return Add(std::move(name), member, ToEnumNames<E>(names));
    }
    template <class E>
    requires std::is_enum_v<E> RecordType& EnumField(std::string name, E R::*member,
                                                     const EnumNames& names) {
        return Add(std::move(name), member, names);
    }

    void Read(const nlohmann::json& value, R& out) const {
        if (!value.is_object())
            throw ContentError(fmt::format("expected an object, got {}", value.type_name()));
        for (const auto& item : value.items()) {
            const std::string& name = item.key();
            const nlohmann::json& memberValue = item.value();
            const auto it = std::ranges::find(m_Members, name, &Member::Name);
            if (it == m_Members.end()) throw ContentError(fmt::format("unknown member {}", name));
            InContext(fmt::format("member {}", name), [&] { it->ReadInto(memberValue, out); });
        }
    }
    nlohmann::json Write(const R& value) const {
        nlohmann::json out = nlohmann::json::object();
        for (const Member& member : m_Members) out[member.Name] = member.WriteFrom(value);
        return out;
    }

private:
    struct Member {
        std::string Name;
        std::function<void(const nlohmann::json&, R&)> ReadInto;
        std::function<nlohmann::json(const R&)> WriteFrom;
    };

    template <class V>
    RecordType& Add(std::string name, V R::*member, EnumNames names) {
        m_Members.push_back(
            {std::move(name),
             [member, names](const nlohmann::json& value, R& out) {
                 if constexpr (std::is_enum_v<V>) {
                     out.*member = static_cast<V>(Detail::ParseEnum(value, names));
                 } else {
                     Detail::Parse(value, out.*member);
                 }
             },
             [member, names](const R& from) { return Detail::Write(from.*member, names); }});
        return *this;
    }

    std::vector<Member> m_Members;
};

template <class T>
class ComponentType final : public ComponentTypeInfo {
public:
    explicit ComponentType(std::string name) : ComponentTypeInfo(std::move(name), typeid(T)) {}

    std::unique_ptr<Component> Create() const override { return std::make_unique<T>(); }

    template <class V>
    ComponentType& Field(std::string name, V T::*member) {
        static_assert(!std::is_enum_v<typename Detail::ElementOf<V>::Type>,
                      "enums need EnumField and their names");
        return Add(std::move(name), member, {});
    }
    template <class E>
    requires std::is_enum_v<E> ComponentType& EnumField(std::string name, E T::*member,
                                                        EnumList<E> names) {
        return Add(std::move(name), member, ToEnumNames<E>(names));
    }
    template <class E>
    requires std::is_enum_v<E> ComponentType& EnumField(std::string name, std::vector<E> T::*member,
                                                        EnumList<E> names) {
        return Add(std::move(name), member, ToEnumNames<E>(names));
    }
    // With a name table shared by several types.
    template <class E>
    requires std::is_enum_v<E> ComponentType& EnumField(std::string name, E T::*member,
                                                        const EnumNames& names) {
        return Add(std::move(name), member, names);
    }

private:
    template <class V>
    ComponentType& Add(std::string name, V T::*member, EnumNames names) {
        AddField(
            std::make_unique<Detail::MemberField<T, V>>(std::move(name), member, std::move(names)));
        return *this;
    }
};

// A field as documentation shows it.
struct FieldDescription {
    std::string Name;
    std::string Kind;
    nlohmann::json Default;
};

class ComponentRegistry {
public:
    // Throws std::invalid_argument when the name or the class is already registered.
    template <class T>
    const ComponentTypeInfo& Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "registered components are default-constructible components");
        auto type = std::make_unique<ComponentType<T>>(std::move(name));
        if constexpr (requires { T::Describe(*type); }) T::Describe(*type);
        return Add(std::move(type));
    }

    // nullptr when nothing is registered under the name or for the class.
    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(std::type_index type) const;
    const ComponentTypeInfo* TypeOf(const Component& component) const {
        return Find(typeid(component));
    }
    std::unique_ptr<Component> Create(std::string_view name) const;

    // Writes authored values, {"Speed": 10}; throws ContentError naming the
    // component and field. Without a context, reference and template fields are
    // refused. std::invalid_argument for a component of an unregistered type.
    void Apply(Component& component, const nlohmann::json& values,
               FieldContext* context = nullptr) const;
    // Both components must be of the same registered type (std::invalid_argument).
    void CopyFields(const Component& from, Component& to, const HandleRemap* remap = nullptr) const;
    // Fields with their defaults; empty for an unknown name.
    std::vector<FieldDescription> Describe(std::string_view name) const;

    // Registered names, in registration order.
    std::vector<std::string> Names() const;

private:
    const ComponentTypeInfo& Add(std::unique_ptr<ComponentTypeInfo> type);
    const ComponentTypeInfo& Require(const Component& component) const;

    std::vector<std::unique_ptr<ComponentTypeInfo>> m_Types;
};

}  // namespace Engine
