#pragma once
// The interface's texts by key for the current language. Each language has a
// table in the content folder, "Texts/<language>" (a JSON object of key ->
// text). Setting a language loads its table and notifies the listeners; the
// table lives across scene changes. A key the table lacks gives the key
// itself, warned about once, so a gap shows on screen instead of a blank. A
// front end that cannot draw every script names a fallback language for the
// ones it cannot.
//
// Each change of language writes "LanguageChanged" (`language`) to the trace.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Event.h"
#include "engine/services/DeviceLanguage.h"

namespace Engine {

class LocalizationTable final : public Module {
public:
    // Finds the App's table, installing an empty one on first use.
    static LocalizationTable& Of(App& app);

    explicit LocalizationTable(App& app) : m_App(app) {}

    // Empty until a language is set.
    const std::string& CurrentLanguage() const { return m_Language; }
    // Loads the language's table (a missing or bad one is logged and leaves
    // every key showing as itself) and notifies the listeners when the name changed.
    void SetCurrentLanguage(const std::string& language);

    std::string Get(std::string_view key);
    bool Has(std::string_view key) const { return m_Texts.contains(key); }

    // Raised after each change of language.
    Event<> LanguageChanged;

    // What the platform reports, set by the runner or the page at start-up.
    DeviceLanguage Device;
    // A language chosen for the run (--language) in place of the device's; empty for none.
    std::string ChosenLanguage;
    // Set by a front end that draws only some characters: a language with a
    // text it cannot draw is replaced by the fallback, with a warning.
    std::function<bool(uint32_t codePoint)> CanDraw;
    std::string FallbackLanguage;

private:
    // Loads the language's texts; false when the front end cannot draw one of them.
    bool Load(const std::string& language);

    App& m_App;
    std::string m_Language;
    std::map<std::string, std::string, std::less<>> m_Texts;
    std::set<std::string, std::less<>> m_Missing;  // warned about
};

}  // namespace Engine
