#pragma once
// The settings button and its pop-up: a vibration switch, saved at once, and a
// sound switch remembered only while the game runs. Opening the pop-up reads
// both settings again from the registry; the GUI manager closes it (Reset)
// whenever it shows the panel and when play begins.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class SettingsPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Image> VibrationImage;
    Engine::Handle<Engine::Object> InsidePanel;
    std::string VibrationOnSprite;
    std::string VibrationOffSprite;
    Engine::Handle<Engine::Image> SoundImage;
    std::string SoundOnSprite;
    std::string SoundOffSprite;
    // Bindings: the settings button opens and closes the pop-up.
    Engine::Handle<Engine::Button> SettingsButton;
    Engine::Handle<Engine::Button> VibrationButton;
    Engine::Handle<Engine::Button> SoundButton;

    static void Describe(Engine::ComponentType<SettingsPanel>& type);

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool open);
    void PopupOpen() { SetIsOpen(true); }
    void PopupClose() { SetIsOpen(false); }
    void PopupSwitch() { SetIsOpen(!_isOpen); }
    void Reset() { PopupClose(); }

    void OnSoundClicked();
    void OnVibrationClicked();
    void ReadVibrationPrefs();
    void ReadSoundPrefs();
    bool SoundOn() const { return mSoundOn; }
    bool VibrationOn() const { return mVibrationOn; }

protected:
    void OnCreate() override;
    void OnStart() override { ReadVibrationPrefs(); }

private:
    void ShowSwitches();

    bool _isOpen = false;
    bool mSoundOn = true;
    bool mVibrationOn = true;
    Engine::Subscription m_SettingsClicked;
    Engine::Subscription m_VibrationClicked;
    Engine::Subscription m_SoundClicked;
};

}  // namespace Brisklet
