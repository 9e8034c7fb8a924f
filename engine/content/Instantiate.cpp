/*
 * Builds live object trees in a scene, either from a loaded template or by copying a tree that
 * already exists. The Instantiate overloads reduce their arguments to a Placement and pass it to
 * FromTemplate or Clone, while BuildScene builds the roots of a scene file. Both routes work in
 * two passes: objects and components are made first, and links between them are set once their
 * targets exist. A CreationBatch spans the work, so creation hooks wait until the tree is linked
 * and placed. If anything throws, the partial tree is destroyed and the exception goes on to the
 * caller.
 */
#include "engine/content/Instantiate.h"

#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct WorldPose {
    Vec3 Position;
    Quat Rotation;
};

// Where a new tree's root goes, and the world pose that replaces its own if any.
struct Placement {
    Object* Parent = nullptr;
    std::optional<WorldPose> World;
};

// Without a world pose the root keeps the local pose it was built with, now relative to its new
// parent. Scale is left alone in both cases.
void Place(Object& root, const Placement& placement) {
    if (placement.World)
        root.GetTransform().SetPositionAndRotation(placement.World->Position,
                                                   placement.World->Rotation);
}

void SetLocalPose(Object& object, Vec3 position, Quat rotation, Vec3 scale) {
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

// Takes handles rather than pointers, so a root that is already gone resolves to null and is
// skipped.
void DiscardTrees(Scene& scene, const std::vector<Handle<Object>>& roots) {
    for (const Handle<Object>& root : roots)
        if (Object* object = root.Get()) scene.DestroyImmediate(*object);
}

// Serves one build: call Build for each root, then BindReferences once, or Discard if either
// throws. It keeps pointers into the template's nodes and references, so the template must outlive
// it.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Scene& scene) : m_Scene(scene) {}

    Object& Build(const TemplateNode& node, Object* parent) {
        Object& object = m_Scene.CreateObject(node.Name, parent);
        // Records only the tops of trees, since destroying those takes their children along. A
        // null parent marks a top-level root; the empty map catches the first node when it is
        // built under an existing object. This happens right after creation so that a failure
        // further down can still be discarded.
        if (!parent || m_Objects.empty()) m_Roots.emplace_back(object);
        object.SetLayer(node.Layer);
        object.SetTag(node.Tag);
        SetLocalPose(object, node.Position, node.Rotation, node.Scale);
        object.SetActive(node.Active);
        for (const TemplateComponent& authored : node.Components) {
            std::unique_ptr<Component> component = authored.Type->Create();
            // No remap is needed here: reference fields in the prototype are still none, and lists
            // of references already have their full length, so BindReferences can fill them by
            // element.
            authored.Type->CopyFields(*authored.Prototype, *component, nullptr);
            component->SetEnabled(authored.Prototype->Enabled());
            Component& added = object.AddComponent(std::move(component));
            for (const TemplateReference& reference : authored.References)
                m_References.push_back({&added, &reference});
        }
        // Must come before the children are built, or the first child would find the map empty and
        // be recorded as a root too.
        m_Objects[&node] = &object;
        for (const auto& child : node.Children) Build(*child, &object);
        return object;
    }

    // Once the whole tree exists every reference finds its object.
    void BindReferences() const {
        // Component references look up a component on the target object, so the target needs its
        // components by now. A target outside the built nodes makes at() throw, which leads to
        // Discard.
        for (const auto& [owner, reference] : m_References)
            reference->Field->Bind(*owner, reference->Element, *m_Objects.at(reference->Target));
    }

    // After a failure: what was built goes, before any of its creation hooks ran.
    void Discard() const { DiscardTrees(m_Scene, m_Roots); }

private:
    struct PendingReference {
        Component* Owner;
        const TemplateReference* Reference;
    };

    Scene& m_Scene;
    std::vector<Handle<Object>> m_Roots;
    std::unordered_map<const TemplateNode*, Object*> m_Objects;
    std::vector<PendingReference> m_References;
};

Object& FromTemplate(Scene& scene, const Template& source, const Placement& placement) {
    const TemplateNode* root = source.Root();
    if (!root)
        throw std::invalid_argument(source.File() + " is a scene file; build it with BuildScene");
    // Declared outside the try block so that the batch is still open while the catch block
    // discards the tree.
    Scene::CreationBatch batch(scene);
    TemplateBuilder builder(scene);
    try {
        Object& object = builder.Build(*root, placement.Parent);
        builder.BindReferences();
        Place(object, placement);
        return object;
    } catch (...) {
        builder.Discard();
        throw;
    }
}

// Templates carry their component types with them, but a live object does not, so copying looks
// them up through the app's Resources module. Clone calls this first, so a missing module throws
// before anything is created.
const ComponentRegistry& RegistryOf(const Object& object) {
    const Resources* resources = object.GetScene().GetApp().FindModule<Resources>();
    if (!resources)
        throw std::logic_error("copying objects needs the Resources module (InstallContent)");
    return resources->Registry();
}

struct Original {
    const Object* Source;
    std::size_t Parent;  // index in the list
};

// Depth first, as templates are built, so hooks of equal CreationOrder run in the same order.
void ListTree(const Object& object, std::size_t parent, std::vector<Original>& list) {
    list.push_back({&object, parent});
    // For A with children B and C, and D under B, the list becomes A(0), B(0), D(1), C(0). A
    // parent always precedes its children, so its copy exists when theirs are made. The root's own
    // 0 is a placeholder that Clone doesn't use.
    const std::size_t self = list.size() - 1;
    for (const Object* child : object.Children()) ListTree(*child, self, list);
}

Object& Clone(const Object& original, const Placement& placement) {
    const ComponentRegistry& registry = RegistryOf(original);
    Scene& scene = original.GetScene();
    // The original tree is listed before anything is made, since the copy may go inside it.
    std::vector<Original> originals;
    ListTree(original, 0, originals);

    Scene::CreationBatch batch(scene);
    HandleRemap remap;
    std::vector<Object*> copies;
    struct CopiedComponent {
        const Component* From;
        Component* To;
        const ComponentTypeInfo* Type;
    };
    std::vector<CopiedComponent> components;
    try {
        for (const auto& [source, parentIndex] : originals) {
            Object& copy = scene.CreateObject(
                source->Name(), copies.empty() ? placement.Parent : copies[parentIndex]);
            copy.SetLayer(source->Layer());
            copy.SetTag(source->Tag());
            const Transform& pose = source->GetTransform();
            SetLocalPose(copy, pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
            copy.SetActive(source->ActiveSelf());
            remap[source] = &copy;
            copies.push_back(&copy);
            for (std::size_t i = 0; i < source->ComponentCount(); ++i) {
                const Component& component = source->ComponentAt(i);
                const ComponentTypeInfo* type = registry.TypeOf(component);
                if (!type) {
                    Log::Warning("the copy of '{}' leaves out a component of unregistered class {}",
                                 source->Path(), typeid(component).name());
                    // Mapping to null clears handles to this component in the copy. Without an
                    // entry they would keep pointing at the component in the original tree.
                    remap[&component] = nullptr;
                    continue;
                }
                Component& added = copy.AddComponent(type->Create());
                added.SetEnabled(component.Enabled());
                remap[&component] = &added;
                components.push_back({&component, &added, type});
            }
        }
        // Fields last, when every handle into the tree has its copy.
        for (const auto& [from, to, type] : components) type->CopyFields(*from, *to, &remap);
        Place(*copies.front(), placement);
        return *copies.front();
    } catch (...) {
        // The first copy is the root of the others, so destroying it is enough. The list is empty
        // if creating that root failed.
        if (!copies.empty()) DiscardTrees(scene, {Handle<Object>(copies.front())});
        throw;
    }
}

}  // namespace

Object& Instantiate(Scene& scene, const Template& source) {
    return FromTemplate(scene, source, {});
}

Object& Instantiate(Scene& scene, const Template& source, Object& parent) {
    return FromTemplate(scene, source, {&parent, std::nullopt});
}

Object& Instantiate(Scene& scene, const Template& source, Vec3 worldPosition, Quat worldRotation) {
    return FromTemplate(scene, source, {nullptr, WorldPose{worldPosition, worldRotation}});
}

Object& Instantiate(Scene& scene, const Template& source, Vec3 worldPosition, Quat worldRotation,
                    Object* parent) {
    return FromTemplate(scene, source, {parent, WorldPose{worldPosition, worldRotation}});
}

// The copy has no parent, so the original's local pose alone would put it elsewhere. With a local
// position of (1,0,0) under an unrotated, unscaled parent at (10,0,0), the copy is placed at
// (11,0,0).
Object& Instantiate(const Object& original) {
    const Transform& pose = original.GetTransform();
    return Clone(original, {nullptr, WorldPose{pose.Position(), pose.Rotation()}});
}

// Keeps the original's local pose, so the copy sits relative to the new parent as the original
// does to its own.
Object& Instantiate(const Object& original, Object& parent) {
    return Clone(original, {&parent, std::nullopt});
}

Object& Instantiate(const Object& original, Vec3 worldPosition, Quat worldRotation) {
    return Clone(original, {nullptr, WorldPose{worldPosition, worldRotation}});
}

Object& Instantiate(const Object& original, Vec3 worldPosition, Quat worldRotation,
                    Object* parent) {
    return Clone(original, {parent, WorldPose{worldPosition, worldRotation}});
}

// References are bound after the last root is built, so one root's tree may refer to an object in
// another. A failure in any root discards them all.
void BuildScene(Scene& scene, const Template& sceneTemplate) {
    Scene::CreationBatch batch(scene);
    TemplateBuilder builder(scene);
    try {
        for (const auto& root : sceneTemplate.Roots()) builder.Build(*root, nullptr);
        builder.BindReferences();
    } catch (...) {
        builder.Discard();
        throw;
    }
}

}  // namespace Engine
