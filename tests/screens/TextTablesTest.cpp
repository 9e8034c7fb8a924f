// The text tables: every key a screen's widget names has a text in English,
// and every language has a text for every English key, with the same place
// for the number where the English has one.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/LanguageSetting.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Checks the shipped text tables against the content files and against each other, without
// starting the game. CollectKeys gathers the keys that GuiLocalize components name, and the first
// test looks each of them up in the English table. The second compares every language's table with
// the English one in both directions.
const fs::path Content = fs::path(BRISKLET_SOURCE_DIR) / "content";

nlohmann::json Table(std::string_view language) {
    return nlohmann::json::parse(
        TestSupport::ReadText(Content / "Texts" / (std::string(language) + ".json")));
}

void CollectKeys(const nlohmann::json& value, std::set<std::string>& keys) {
    if (value.is_object()) {
        // The default covers objects without a type. A key used by several widgets is kept once,
        // as the keys go into a set.
        if (value.value("type", "") == "GuiLocalize" && value.contains("Key"))
            keys.insert(value["Key"].get<std::string>());
        // Iterating an object visits its values, so components nested at any depth are reached.
        for (const auto& item : value) CollectKeys(item, keys);
    } else if (value.is_array()) {
        for (const auto& item : value) CollectKeys(item, keys);
    }
}

TEST(TextTablesTest, EveryWidgetsKeyHasAnEnglishText) {
    std::set<std::string> keys;
    // Files directly in a Texts folder are tables, not layouts, and are left out.
    for (const auto& file : fs::recursive_directory_iterator(Content))
        if (file.path().extension() == ".json" && file.path().parent_path().filename() != "Texts")
            CollectKeys(nlohmann::json::parse(TestSupport::ReadText(file.path())), keys);
    // Without any key the loop below would pass while checking nothing.
    ASSERT_FALSE(keys.empty());
    const nlohmann::json english = Table("English");
    for (const std::string& key : keys)
        EXPECT_TRUE(english.contains(key) && !english[key].get<std::string>().empty()) << key;
}

TEST(TextTablesTest, EveryLanguageHasATextForEveryKeyWithItsNumberInPlace) {
    const nlohmann::json english = Table("English");
    for (const Brisklet::LanguageSetting language : Brisklet::AllLanguages()) {
        const std::string name(Brisklet::ToString(language));
        const nlohmann::json table = Table(name);
        for (const auto& [key, text] : english.items()) {
            // Has to stop the test: the table is const, and operator[] on a const json must not be
            // given a missing key.
            ASSERT_TRUE(table.contains(key)) << name << " lacks " << key;
            const std::string translated = table[key].get<std::string>();
            EXPECT_FALSE(translated.empty()) << name << " " << key;
            // The marker must be in both texts or in neither; where it stands in the sentence is
            // left to the language.
            const bool numbered = text.get<std::string>().find("{0}") != std::string::npos;
            EXPECT_EQ(translated.find("{0}") != std::string::npos, numbered) << name << " " << key;
        }
        // The other direction: a key that English lacks is a leftover or a misspelling.
        for (const auto& [key, text] : table.items())
            EXPECT_TRUE(english.contains(key)) << name << " has " << key << ", which English has not";
    }
}

}  // namespace
