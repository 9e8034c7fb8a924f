/*
 * Pins down how the typed reads of RemoteConfig turn JSON values into strings, integers and
 * floats, and when they give the caller's default instead. A small subclass supplies the JSON
 * object and an availability switch, while the reads under test come from the base class. One
 * table covers the conversions, and a second test covers reads while no configuration is
 * available.
 */
#include "engine/services/RemoteConfig.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Serves a fixed object, so the reads' conversions can be tested apart from any transport.
class ServedConfig : public RemoteConfig {
public:
    explicit ServedConfig(nlohmann::json values) : m_Values(std::move(values)) {}
    bool IsCoreRunning() const override { return true; }
    bool HasConfig() const override { return Available; }
    // Public and mutable, so a test can withdraw the configuration while the values stay in place.
    bool Available = true;

protected:
    const nlohmann::json& Values() const override { return m_Values; }

private:
    nlohmann::json m_Values;
};

// One key with the result of all three reads. The defaults are "D" and -1, so those entries mean
// that the read fell back.
struct ConversionCase {
    const char* Key;
    std::string AsString;  // read with the default "D"
    int32_t AsInt;         // read with the default -1
    float AsFloat;         // read with the default -1
};

TEST(RemoteConfigTest, ReadsConvertValuesOrFallBackToTheDefault) {
    const ServedConfig config(nlohmann::json::parse(R"({
        "text": "abc", "emptyText": "", "int": 42, "negative": -7, "big": 3000000000,
        "float": 2.75, "negativeFloat": -2.75, "hugeFloat": 1e12, "true": true, "false": false,
        "intText": "17", "plusText": "+17", "signsText": "+-17", "intTextTail": "17x",
        "spacedText": " 17", "bigText": "3000000000", "floatText": "2.5", "null": null,
        "object": {"a": 1, "b": [true]}, "array": [1, 2]
    })"));
    // Integers must fit 32 bits: 3000000000 exceeds 2147483647 and falls back, though it still
    // reads as a float. Fractions are cut towards zero, so -2.75 gives -2. Text converts only if
    // the whole of it is a number, with one leading plus allowed and no spaces, and "2.5" is not
    // an integer. Booleans read as integers only, and objects and arrays as compact JSON text
    // only.
    const std::vector<ConversionCase> cases = {
        {"text", "abc", -1, -1},
        {"emptyText", "", -1, -1},
        {"int", "42", 42, 42},
        {"negative", "-7", -7, -7},
        {"big", "3000000000", -1, 3e9f},
        {"float", "2.75", 2, 2.75f},
        {"negativeFloat", "-2.75", -2, -2.75f},
        {"hugeFloat", "1000000000000.0", -1, 1e12f},
        {"true", "D", 1, -1},
        {"false", "D", 0, -1},
        {"intText", "17", 17, 17},
        {"plusText", "+17", 17, 17},
        {"signsText", "+-17", -1, -1},
        {"intTextTail", "17x", -1, -1},
        {"spacedText", " 17", -1, -1},
        {"bigText", "3000000000", -1, 3e9f},
        {"floatText", "2.5", -1, 2.5f},
        {"null", "D", -1, -1},
        {"object", R"({"a":1,"b":[true]})", -1, -1},
        {"array", "[1,2]", -1, -1},
        {"absent", "D", -1, -1},
        {"Int", "D", -1, -1},  // keys match exactly
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(config.GetString(c.Key, "D"), c.AsString);
        EXPECT_EQ(config.GetInt(c.Key, -1), c.AsInt);
        EXPECT_FLOAT_EQ(config.GetFloat(c.Key, -1), c.AsFloat);
    }
}

TEST(RemoteConfigTest, EveryReadThrowsWhileNoConfigurationIsAvailable) {
    ServedConfig config(nlohmann::json::parse(R"({"int": 42})"));
    // The key still exists in the values, so the exception can only come from the missing
    // configuration, not from a failed lookup; the default must not be returned either.
    config.Available = false;
    const std::vector<std::function<void()>> reads = {
        [&] { config.GetString("int", "D"); },
        [&] { config.GetInt("int", -1); },
        [&] { config.GetFloat("int", -1); },
    };
    for (const auto& read : reads) {
        try {
            read();
            // Reached only if the read returned; it records a failure without leaving the loop, so
            // the other reads are still tried.
            ADD_FAILURE() << "the read did not throw";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "remote configuration is not available");
        }
    }
}

}  // namespace
}  // namespace Engine
