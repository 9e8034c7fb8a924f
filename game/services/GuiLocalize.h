#pragma once
// Fills the text widget on its object from the localization table: the text
// for `Key` (empty for an empty key), cased by the current language's culture,
// then put into `Format` at "{0}" when there is a format. It localizes itself
// on its first frame, each time it is shown again, and on each change of
// language, so a widget hidden during a change is right when it reappears.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class App;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class GuiLocalize : public Engine::Component {
public:
    enum class CaseType : int32_t { None = 0, AllLower = 1, AllUpper = 2, TitleCase = 3 };

    CaseType LocaleCase = CaseType::None;
    std::string Key;
    std::string Format;

    static void Describe(Engine::ComponentType<GuiLocalize>& type);

    void Localize();
    void OnLocalize();

    // `value` cased by the culture of `language` (the table's current language);
    // unchanged while there is no language.
    static std::string ProcessCaseType(std::string_view value, CaseType caseType,
                                       std::string_view language);
    // A language name's culture; an unknown name logs and gives the invariant culture.
    static std::string GetCultureInfo(std::string_view language);

    // For widgets the code writes itself: the current language's text for
    // `key` (empty for an empty key), cased, with "{0}" replaced by `argument`.
    static std::string Text(Engine::App& app, std::string_view key, CaseType caseType,
                            std::string_view argument = {});

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override { m_LanguageChanged.Reset(); }

private:
    bool m_Started = false;
    Engine::Subscription m_LanguageChanged;
};

}  // namespace Brisklet
