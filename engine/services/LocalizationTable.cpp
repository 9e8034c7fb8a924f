/*
 * Holds one language's texts in memory and swaps the whole table when the language changes.
 * SetCurrentLanguage loads the table, turns to the fallback if a text cannot be drawn, and only
 * then records the name, writes the trace and tells listeners, who can therefore call Get for the
 * new texts at once.
 */
#include "engine/services/LocalizationTable.h"

#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/Utf8.h"

namespace Engine {

LocalizationTable& LocalizationTable::Of(App& app) {
    if (LocalizationTable* table = app.FindModule<LocalizationTable>()) return *table;
    return app.Install(std::make_unique<LocalizationTable>(app));
}

void LocalizationTable::SetCurrentLanguage(const std::string& language) {
    if (language == m_Language) return;
    std::string shown = language;
    if (!Load(shown) && !FallbackLanguage.empty() && FallbackLanguage != language) {
        Log::Warning("localization: this front end cannot draw every {} text; {} instead",
                     language, FallbackLanguage);
        shown = FallbackLanguage;
        Load(shown);
        // The fallback may already be current: with "en" shown and as fallback, asking for an
        // undrawable language reloads "en" and notifies nobody.
        if (shown == m_Language) return;
    }
    m_Language = shown;
    // Missing keys are warned about afresh for each language.
    m_Missing.clear();
    m_App.GetTrace().Write("LanguageChanged", {{"language", m_Language}});
    LanguageChanged.Raise();
}

bool LocalizationTable::Load(const std::string& language) {
    m_Texts.clear();
    const std::string path = "Texts/" + language;
    Resources* resources = m_App.FindModule<Resources>();
    const nlohmann::json* table = resources ? resources->LoadJson(path) : nullptr;
    if (!table || !table->is_object()) {
        Log::Error("localization: no text table {} for the language \"{}\"", path, language);
    } else {
        for (const auto& [key, text] : table->items()) {
            if (text.is_string()) {
                m_Texts.emplace(key, text.get<std::string>());
            } else {
                Log::Error("localization: {}.json: \"{}\" is not a text", path, key);
            }
        }
    }
    // A missing table also returns true: false is kept for undrawable text, the one case that
    // calls for the fallback.
    if (!CanDraw) return true;
    for (const auto& [key, text] : m_Texts)
        for (const uint32_t point : DecodeUtf8(text))
            if (!CanDraw(point)) return false;
    return true;
}

std::string LocalizationTable::Get(std::string_view key) {
    if (auto it = m_Texts.find(key); it != m_Texts.end()) return it->second;
    // The insertion succeeds only the first time a key is missing, which limits the warning to
    // one.
    if (m_Missing.emplace(key).second)
        Log::Warning("localization: the {} table has no text for \"{}\"", m_Language, key);
    return std::string(key);
}

}  // namespace Engine
