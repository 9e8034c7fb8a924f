/*
 * Parses a template or scene document into a tree of nodes whose components are prototypes with
 * their fields set. It works in two phases. The first walks the JSON, checks keys, copies in
 * nested templates, creates the prototypes and queues their field values; the second, once the
 * finished tree belongs to a Template, applies the queued values in order. References are looked
 * up by path in that second phase and stored as pointers to nodes, so nodes stay at fixed heap
 * addresses and copying a tree needs a pass that redirects them.
 */
#include "engine/content/Template.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine {
namespace {

using json = nlohmann::json;

constexpr std::array<std::string_view, 1> SceneKeys{"objects"};
constexpr std::array<std::string_view, 9> NodeKeys{
    "name", "active", "layer", "tag", "position", "rotation", "scale", "components", "children"};
constexpr std::array<std::string_view, 11> NestedKeys{
    "template", "overrides", "name",  "active",     "layer",   "tag",
    "position", "rotation",  "scale", "components", "children"};
// An override cannot rename an object or add children, so paths into the nested tree keep their
// meaning while overrides are read.
constexpr std::array<std::string_view, 7> OverrideKeys{"active",   "layer", "tag",       "position",
                                                       "rotation", "scale", "components"};

void RequireObject(const json& value, std::string_view expected) {
    if (!value.is_object())
        throw ContentError(fmt::format("expected {}, got {}", expected, value.type_name()));
}

void CheckKeys(const json& object, std::span<const std::string_view> allowed) {
    for (const auto& [key, value] : object.items())
        if (std::ranges::find(allowed, key) == allowed.end())
            throw ContentError(
                fmt::format("unknown key \"{}\"; expected {}", key, fmt::join(allowed, ", ")));
}

const json::array_t& ReadList(const json& object, std::string_view key) {
    return InContext(key,
                     [&]() -> const json::array_t& { return Detail::ParseList(object.at(key)); });
}

// An absent key leaves out as it was. That is how a node keeps its defaults, and how an instance
// or an override keeps the nested template's value for anything not written.
template <class V>
void ReadKey(const json& object, std::string_view key, V& out) {
    if (const auto it = object.find(key); it != object.end())
        InContext(key, [&] { Detail::Parse(*it, out); });
}

// The settings a node and an override share: activity, layer, tag and pose.
void ReadSettings(const json& object, TemplateNode& node) {
    ReadKey(object, "active", node.Active);
    ReadKey(object, "layer", node.Layer);
    if (node.Layer < 0 || node.Layer >= LayerCount)
        throw ContentError(
            fmt::format("layer: expected 0 to {}, got {}", LayerCount - 1, node.Layer));
    ReadKey(object, "tag", node.Tag);
    ReadKey(object, "position", node.Position);
    ReadKey(object, "rotation", node.Rotation);
    ReadKey(object, "scale", node.Scale);
}

std::string ObjectContext(const std::string& path) {
    return fmt::format("object '{}'", path);
}

std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

using NodeMap = std::unordered_map<const TemplateNode*, const TemplateNode*>;

// Children are copied recursively, each component getting a new prototype. The copied references
// still point into the source tree, because a target may not have been copied yet; the map filled
// here lets Retarget redirect them.
std::unique_ptr<TemplateNode> CopyNodes(const TemplateNode& from, NodeMap& copies) {
    auto to = std::make_unique<TemplateNode>();
    to->Name = from.Name;
    to->Active = from.Active;
    to->Layer = from.Layer;
    to->Tag = from.Tag;
    to->Position = from.Position;
    to->Rotation = from.Rotation;
    to->Scale = from.Scale;
    for (const TemplateComponent& component : from.Components) {
        TemplateComponent copy{component.Type, component.Type->Create(), component.References};
        component.Type->CopyFields(*component.Prototype, *copy.Prototype, nullptr);
        to->Components.push_back(std::move(copy));
    }
    for (const auto& child : from.Children) to->Children.push_back(CopyNodes(*child, copies));
    copies[&from] = to.get();
    return to;
}

// Runs once the map is complete. The lookup throws for a target outside the copied tree, so the
// copy has to start at a template's root, where references made by AddReference stay inside.
void Retarget(TemplateNode& node, const NodeMap& copies) {
    for (TemplateComponent& component : node.Components)
        for (TemplateReference& reference : component.References)
            reference.Target = copies.at(reference.Target);
    for (const auto& child : node.Children) Retarget(*child, copies);
}

// A nested template's tree, its references pointing inside the copy.
std::unique_ptr<TemplateNode> CopyTree(const TemplateNode& root) {
    NodeMap copies;
    std::unique_ptr<TemplateNode> copy = CopyNodes(root, copies);
    Retarget(*copy, copies);
    return copy;
}

// Builds the node tree first and applies component fields once it is complete,
// since a reference may name any object of the file, nested instances included.
class Parser final : public FieldContext {
public:
    explicit Parser(const TemplateSource& source) : m_Source(source) {}

    std::unique_ptr<Template> Load(const json& document) {
        RequireObject(document, "a root node, or {\"objects\": [...]} for a scene");
        const bool isScene = document.contains("objects");
        std::vector<std::unique_ptr<TemplateNode>> roots;
        if (isScene) {
            CheckKeys(document, SceneKeys);
            const auto& objects = ReadList(document, "objects");
            for (std::size_t i = 0; i < objects.size(); ++i)
                roots.push_back(ParseNode(objects[i], "", fmt::format("objects[{}]", i), 1));
        } else {
            roots.push_back(ParseNode(document, "", "root", 1));
        }
        // Moving the roots moves only the owning pointers, so the node addresses queued in
        // m_Pending hold. The Template must exist before fields are applied, since AddReference
        // searches through it.
        auto loaded = std::make_unique<Template>(m_Source.File, isScene, std::move(roots));
        m_Template = loaded.get();
        ApplyFields();
        return loaded;
    }

    // Reached from Apply while ApplyFields runs, which has set m_Current to the component that
    // receives the reference. Keeps the target node, not the path, with the field and element it
    // belongs to.
    void AddReference(const FieldInfo& field, std::size_t element, const std::string& path,
                      ReferenceNeed need) override {
        const TemplateNode* target = m_Template->Find(path);
        if (!target) {
            throw ContentError(fmt::format(
                "no object \"{}\"; expected a path {}", path,
                m_Template->IsScene() ? "starting with a root's name" : "from the file's root"));
        }
        const auto accepted = [&](const TemplateComponent& c) {
            return need.Accepts(*c.Prototype);
        };
        // An empty Accepts means any object will do. Otherwise one accepting component is enough;
        // prototypes exist for the whole tree by now, so the order of objects in the file does not
        // matter.
        if (need.Accepts && std::ranges::none_of(target->Components, accepted)) {
            const ComponentTypeInfo* type = m_Source.Registry.Find(*need.Type);
            throw ContentError(fmt::format("object \"{}\" has no {} component", path,
                                           type ? type->Name() : need.Type->name()));
        }
        m_Current->References.push_back({&field, element, target});
    }

    // Goes through the same loader as nested templates, so in Resources a template named by a
    // field is loaded inside this load and counts for the cycle and chain checks.
    std::shared_ptr<const Template> LoadTemplate(const std::string& path) override {
        return m_Source.Load(path);
    }

private:
    // Component values waiting for the whole tree: the component, and where they were written.
    struct PendingFields {
        // Node and index instead of a pointer to the component: Components may still grow and move
        // its elements, while the node itself stays put on the heap.
        TemplateNode* Node;
        std::size_t Index;
        json Values;
        std::string Where;
    };

    // depth counts from 1 at a root.
    std::unique_ptr<TemplateNode> ParseNode(const json& value, const std::string& parentPath,
                                            const std::string& position, std::size_t depth) {
        // Until the name is known, errors are placed by position, such as "objects[2]"; from then
        // on by the object's path.
        const json* nested = nullptr;
        InContext(position, [&] {
            if (depth > Template::MaxDepth)
                throw ContentError(
                    fmt::format("objects nested more than {} deep", Template::MaxDepth));
            RequireObject(value, "an object");
            if (const auto it = value.find("template"); it != value.end()) nested = &*it;
            if (!nested && !value.contains("name")) throw ContentError("missing \"name\"");
        });
        // An instance starts as a copy of the nested tree, and the keys read below are laid over
        // its root. Without a "name" it keeps the nested root's name.
        std::unique_ptr<TemplateNode> node =
            nested ? Instance(*nested, NestedLabel(value, parentPath, position), depth) : NewNode();
        InContext(position, [&] { ReadKey(value, "name", node->Name); });

        const std::string path = ChildPath(parentPath, node->Name);
        const std::string where = ObjectContext(path);
        InContext(where, [&] {
            CheckKeys(value, nested ? std::span<const std::string_view>(NestedKeys) : NodeKeys);
            ReadSettings(value, *node);
            if (value.contains("components"))
                ParseComponents(ReadList(value, "components"), *node, where);
        });
        if (value.contains("children")) {
            const auto& children = InContext(
                where, [&]() -> const json::array_t& { return ReadList(value, "children"); });
            // Added after any children the nested template brought. The recursion stands outside
            // InContext, so an error in a deep child names that child's path without repeating
            // each ancestor's.
            for (std::size_t i = 0; i < children.size(); ++i)
                node->Children.push_back(ParseNode(
                    children[i], path, fmt::format("child {} of '{}'", i, path), depth + 1));
        }
        // Last, so that overrides can reach children added just above and their field values queue
        // behind those of the components they change. An outer instance's overrides queue later
        // still and win.
        if (value.contains("overrides"))
            InContext(where, [&] { ParseOverrides(value["overrides"], *node, where); });
        return node;
    }

    // Errors of a nested template are told at the object it becomes, when its name is known.
    static std::string NestedLabel(const json& node, const std::string& parentPath,
                                   const std::string& position) {
        const auto name = node.find("name");
        if (name == node.end() || !name->is_string()) return position;
        return ObjectContext(ChildPath(parentPath, name->get<std::string>()));
    }

    std::unique_ptr<TemplateNode> NewNode() {
        CountObjects(1);
        return std::make_unique<TemplateNode>();
    }

    // Checked before anything is built, since the bounds are there to stop the building.
    void CountObjects(std::size_t added) {
        m_ObjectCount += added;
        if (m_ObjectCount > Template::MaxObjects)
            throw ContentError(fmt::format("more than {} objects, nested templates included",
                                           Template::MaxObjects));
    }

    std::unique_ptr<TemplateNode> Instance(const json& reference, const std::string& label,
                                           std::size_t depth) {
        return InContext(label + ": nested template", [&] {
            std::string resource;
            Detail::Parse(reference, resource);
            const std::shared_ptr<const Template> nested = m_Source.Load(resource);
            if (!nested->Root())
                throw ContentError(
                    fmt::format("{} is a scene file, not a template", nested->File()));
            // The nested root takes the place of this node, hence the minus one: at depth 3, a
            // tree 4 deep fills levels 3 to 6, and 3 - 1 + 4 = 6.
            if (depth - 1 + nested->Depth() > Template::MaxDepth)
                throw ContentError(fmt::format("{} puts objects more than {} deep", nested->File(),
                                               Template::MaxDepth));
            CountObjects(nested->ObjectCount());
            // The loaded template is shared and const, while this instance takes settings,
            // children and overrides of its own.
            return CopyTree(*nested->Root());
        });
    }

    void ParseComponents(const json::array_t& entries, TemplateNode& node,
                         const std::string& where) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const json& entry = entries[i];
            const ComponentTypeInfo& type =
                InContext(fmt::format("components[{}]", i), [&]() -> const ComponentTypeInfo& {
                    RequireObject(entry, "an object with a \"type\"");
                    if (!entry.contains("type")) throw ContentError("missing \"type\"");
                    std::string name;
                    ReadKey(entry, "type", name);
                    const ComponentTypeInfo* found = m_Source.Registry.Find(name);
                    if (!found) {
                        throw ContentError(
                            fmt::format("unknown component type \"{}\"; registered: {}", name,
                                        fmt::join(m_Source.Registry.Names(), ", ")));
                    }
                    return *found;
                });
            json values = entry;
            values.erase("type");
            // Created now though its fields wait: overrides look for it by type, and references of
            // other components may require it.
            std::unique_ptr<Component> prototype = type.Create();
            if (entry.contains("enabled")) {
                bool enabled = true;
                InContext(fmt::format("components[{}]", i),
                          [&] { ReadKey(entry, "enabled", enabled); });
                prototype->SetEnabled(enabled);
                values.erase("enabled");
            }
            // On an instance this adds to the nested root's components; naming a type it already
            // has gives a second one, not a change to the first.
            node.Components.push_back({&type, std::move(prototype), {}});
            m_Pending.push_back({&node, node.Components.size() - 1, std::move(values),
                                 fmt::format("{}: component {}", where, type.Name())});
        }
    }

    void ParseOverrides(const json& overrides, TemplateNode& instance, const std::string& where) {
        InContext("overrides", [&] { RequireObject(overrides, "an object of changes by path"); });
        for (const auto& item : overrides.items()) {
            const std::string& path = item.key();
            const json& change = item.value();
            const std::string label = fmt::format("override \"{}\"", path);
            InContext(label, [&] {
                // Paths are relative to the instance and leave out its own name; an empty one
                // selects the instance root itself.
                TemplateNode* target = instance.Find(path);
                if (!target) throw ContentError("no such object in the nested template");
                RequireObject(change, "an object");
                CheckKeys(change, OverrideKeys);
                ReadSettings(change, *target);
                if (change.contains("components"))
                    ParseComponentOverrides(change["components"], *target, where + ": " + label);
            });
        }
    }

    void ParseComponentOverrides(const json& components, TemplateNode& target,
                                 const std::string& where) {
        InContext("components", [&] {
            RequireObject(components, "an object of field values by component type");
        });
        for (const auto& [typeName, values] : components.items()) {
            // Takes the first component of that type; further ones of the same type cannot be
            // reached by an override.
            const auto it = std::ranges::find(
                target.Components, typeName,
                [](const TemplateComponent& c) -> const std::string& { return c.Type->Name(); });
            if (it == target.Components.end())
                throw ContentError(
                    fmt::format("components: no {} on this object to override", typeName));
            m_Pending.push_back({&target, static_cast<std::size_t>(it - target.Components.begin()),
                                 values, fmt::format("{}: component {}", where, typeName)});
        }
    }

    void ApplyFields() {
        // Nested templates arrive with their fields and references already applied by their own
        // parser, so the queue holds just what this file writes. For a field written twice the
        // later entry stays.
        for (PendingFields& pending : m_Pending) {
            TemplateComponent& component = pending.Node->Components[pending.Index];
            InContext(pending.Where, [&] {
                // A reference field written again replaces its earlier targets.
                std::erase_if(component.References, [&](const TemplateReference& reference) {
                    return pending.Values.contains(reference.Field->Name());
                });
                // AddReference files what it finds under this component. The pointer holds because
                // no component is added in this phase.
                m_Current = &component;
                component.Type->Apply(*component.Prototype, pending.Values, this);
            });
        }
    }

    const TemplateSource& m_Source;
    const Template* m_Template = nullptr;
    std::size_t m_ObjectCount = 0;
    std::vector<PendingFields> m_Pending;
    TemplateComponent* m_Current = nullptr;
};

// Adds to count and raises deepest, so calls for several roots add up: a chain of 3 nodes and a
// root alone give count 4 and depth 3.
void Measure(const TemplateNode& node, std::size_t depth, std::size_t& count,
             std::size_t& deepest) {
    ++count;
    deepest = std::max(deepest, depth);
    for (const auto& child : node.Children) Measure(*child, depth + 1, count, deepest);
}

// Walks one name at a time, skipping empty and "." parts: "Arm//Hand/" goes to Arm, passes the
// empty part, goes to Hand and ends there. An empty path gives the start. Among siblings of one
// name the first is taken, and a name without a match gives nullptr. ".." has no special meaning.
template <class Node>
Node* FindBelow(Node& start, std::string_view path) {
    Node* current = &start;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        const auto it =
            std::ranges::find(current->Children, name,
                              [](const auto& child) -> const std::string& { return child->Name; });
        current = it == current->Children.end() ? nullptr : it->get();
    }
    return current;
}

}  // namespace

const TemplateComponent* TemplateNode::FindComponent(std::string_view type) const {
    const auto it = std::ranges::find(
        Components, type,
        [](const TemplateComponent& c) -> const std::string& { return c.Type->Name(); });
    return it == Components.end() ? nullptr : &*it;
}

const TemplateNode* TemplateNode::Find(std::string_view path) const {
    return FindBelow(*this, path);
}

TemplateNode* TemplateNode::Find(std::string_view path) {
    return FindBelow(*this, path);
}

std::unique_ptr<Template> Template::Load(const nlohmann::json& document,
                                         const TemplateSource& source) {
    return InContext(source.File, [&] { return Parser(source).Load(document); });
}

Template::Template(std::string file, bool isScene, std::vector<std::unique_ptr<TemplateNode>> roots)
    : m_File(std::move(file)), m_IsScene(isScene), m_Roots(std::move(roots)) {
    for (const auto& root : m_Roots) Measure(*root, 1, m_ObjectCount, m_Depth);
}

// In a template file the path starts below the root: with a root Door, "Hinge" finds its child and
// an empty path the root. In a scene the first part picks a root by its exact name, so
// "World/Door" looks for Door below World. That first part is not skipped when empty or ".",
// unlike those after it: "/World" looks for a root with an empty name.
const TemplateNode* Template::Find(std::string_view path) const {
    if (!m_IsScene) return m_Roots.front()->Find(path);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const auto it = std::ranges::find(
        m_Roots, rootName, [](const auto& root) -> const std::string& { return root->Name; });
    if (it == m_Roots.end()) return nullptr;
    return slash == std::string_view::npos ? it->get() : (*it)->Find(path.substr(slash + 1));
}

}  // namespace Engine
