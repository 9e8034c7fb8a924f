#pragma once
// Authored object trees, parsed and fully validated at load. A template file is
// one root node; a scene file is {"objects": [node, ...]}. Nested templates are
// expanded at load, so a Template is self-contained: instantiating it needs no
// further files. docs/content.md describes the format.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace Engine {

struct TemplateNode;

// A reference field (or one element of a list of them) and the node it names.
struct TemplateReference {
    const FieldInfo* Field = nullptr;
    std::size_t Element = 0;
    const TemplateNode* Target = nullptr;
};

struct TemplateComponent {
    const ComponentTypeInfo* Type = nullptr;
    // A default-constructed instance holding the authored values; references none.
    std::unique_ptr<Component> Prototype;
    std::vector<TemplateReference> References;

    // The authored values, readable without instantiating; nullptr for another type.
    template <class T>
    const T* Authored() const {
        return dynamic_cast<const T*>(Prototype.get());
    }
};

struct TemplateNode {
    std::string Name;
    bool Active = true;
    int Layer = 0;
    std::string Tag;
    Vec3 Position{0};
    Quat Rotation = IdentityRotation;
    Vec3 Scale{1};
    std::vector<TemplateComponent> Components;
    std::vector<std::unique_ptr<TemplateNode>> Children;

    // The first component registered under the type name; nullptr when none.
    const TemplateComponent* FindComponent(std::string_view type) const;
    // A descendant by relative path of names, as Object::Find; "" is this node.
    const TemplateNode* Find(std::string_view path) const;
    TemplateNode* Find(std::string_view path);
};

// What loading a template needs besides the document.
struct TemplateSource {
    // Content-relative, for messages: "Levels/Level001.json".
    std::string File;
    const ComponentRegistry& Registry;
    // Another template by resource path ("Prefabs/Zombie"); throws ContentError
    // when it is missing, bad or nests the one being loaded.
    std::function<std::shared_ptr<const Template>(const std::string& path)> Load;
};

class Template {
public:
    // Bounds that no real content comes near, so that small files nesting each
    // other cannot multiply into more objects than memory holds: objects one
    // template expands to (nested templates included), and how deep they nest.
    static constexpr std::size_t MaxObjects = 100000;
    static constexpr std::size_t MaxDepth = 64;

    // Throws ContentError naming the file, the object path, the component and
    // field at fault, what is wrong and what was expected.
    static std::unique_ptr<Template> Load(const nlohmann::json& document,
                                          const TemplateSource& source);

    Template(std::string file, bool isScene, std::vector<std::unique_ptr<TemplateNode>> roots);

    const std::string& File() const { return m_File; }
    bool IsScene() const { return m_IsScene; }
    // A template file's root; nullptr for a scene file.
    const TemplateNode* Root() const { return m_IsScene ? nullptr : m_Roots.front().get(); }
    const std::vector<std::unique_ptr<TemplateNode>>& Roots() const { return m_Roots; }
    // Objects in all trees, and the most objects on one path from a root down.
    std::size_t ObjectCount() const { return m_ObjectCount; }
    std::size_t Depth() const { return m_Depth; }
    // A path as reference fields write it: from the root of a template file; in
    // a scene file the first name picks a root.
    const TemplateNode* Find(std::string_view path) const;

private:
    std::string m_File;
    bool m_IsScene;
    std::vector<std::unique_ptr<TemplateNode>> m_Roots;
    std::size_t m_ObjectCount = 0;
    std::size_t m_Depth = 0;
};

}  // namespace Engine
