// The template reader: any bytes as a template or scene file, over a registry
// with a component of every field kind and two prefabs to nest.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonReader.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "fuzz/FuzzLog.h"

namespace {

enum class Mood { Calm, Angry };

// A record and not a component: Sample holds a list of these, so a document can nest objects with
// fields of their own inside a component's field.
struct Stage {
    std::string Name;
    float Seconds = 1;
    Mood Feeling = Mood::Calm;

    static void Describe(Engine::RecordType<Stage>& type) {
        type.Field("Name", &Stage::Name)
            .Field("Seconds", &Stage::Seconds)
            .EnumField("Feeling", &Stage::Feeling, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    }
};

// Gives the reader one target for each shape of value: plain numbers and text, vectors, a
// rotation, an enum, handles to an object and to a component, lists of handles, numbers and
// records, and a template reference.
class Sample final : public Engine::Component {
public:
    bool Flag = false;
    int32_t Count = 0;
    float Speed = 0;
    std::string Label;
    Engine::Vec2 Size{0};
    Engine::Vec3 Offset{0};
    Engine::Quat Turn = Engine::IdentityRotation;
    Mood Feeling = Mood::Calm;
    Engine::Handle<Engine::Object> Target;
    Engine::Handle<Sample> Partner;
    std::vector<Engine::Handle<Engine::Object>> Targets;
    std::vector<float> Weights;
    std::vector<Stage> Stages;
    Engine::TemplateRef Spawn;

    // A field can be reached from a document only through its entry here. Leaf's "Count": 2, for
    // example, lands in Count in place of the default 0.
    static void Describe(Engine::ComponentType<Sample>& type) {
        type.Field("Flag", &Sample::Flag)
            .Field("Count", &Sample::Count)
            .Field("Speed", &Sample::Speed)
            .Field("Label", &Sample::Label)
            .Field("Size", &Sample::Size)
            .Field("Offset", &Sample::Offset)
            .Field("Turn", &Sample::Turn)
            .EnumField("Feeling", &Sample::Feeling, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}})
            .Field("Target", &Sample::Target)
            .Field("Partner", &Sample::Partner)
            .Field("Targets", &Sample::Targets)
            .Field("Weights", &Sample::Weights)
            .Field("Stages", &Sample::Stages)
            .Field("Spawn", &Sample::Spawn);
    }
};

// The sources it hands out capture this object's address, so it must stay in place and outlive
// them.
struct Library {
    Engine::ComponentRegistry Registry;
    std::map<std::string, std::shared_ptr<const Engine::Template>, std::less<>> Prefabs;

    Library() {
        // Registered before the prefabs load, since Leaf already names a Sample component.
        Registry.Register<Sample>("Sample");
        Add("Prefabs/Leaf", R"({"name": "Leaf", "components": [{"type": "Sample", "Count": 2}],
            "children": [{"name": "Tip"}]})");
        // Comes after Leaf, which it nests twice: the lookup finds only prefabs that are already
        // in the map.
        Add("Prefabs/Branch", R"({"name": "Branch", "children": [
            {"template": "Prefabs/Leaf", "name": "A"}, {"template": "Prefabs/Leaf", "name": "B"}]})");
    }

    Engine::TemplateSource Source(std::string file) const {
        return {std::move(file), Registry, [this](const std::string& path) {
                    const auto found = Prefabs.find(path);
                    // A made-up path such as "Prefabs/Tree" ends in a ContentError, which the fuzz
                    // entry catches as an ordinary rejection.
                    if (found == Prefabs.end())
                        throw Engine::ContentError(path + ".json: no such file");
                    return found->second;
                }};
    }

    void Add(const std::string& path, std::string_view text) {
        // The right side is evaluated before the map entry is made, so a prefab being loaded
        // cannot find itself: the lookup throws instead of returning a null template.
        Prefabs[path] = Engine::Template::Load(Engine::Json::Parse(text), Source(path + ".json"));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    // Built once, on the first input, and shared by the later ones. It stands outside the try
    // block, so a fault in the built-in prefabs ends the run instead of passing as a rejected
    // input.
    static const Library library;
    try {
        const nlohmann::json document =
            Engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        // The result is dropped, as only the reading is under test. An exception of a type not
        // caught below escapes and counts as a finding.
        Engine::Template::Load(document, library.Source("Fuzz.json"));
    } catch (const Engine::Json::JsonError&) {
    } catch (const Engine::ContentError&) {
    }
    return 0;
}
