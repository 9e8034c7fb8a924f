/*
 * Runs the settings pop-up and its two switches. The two flags kept here are copies of the
 * registry's values: opening refreshes them, a click flips the copy, repaints and writes it back.
 * The images are painted from the copies alone, so a setting changed elsewhere shows only after
 * the next read.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "game/config/Registry.h"
#include "game/services/GameSound.h"

namespace Brisklet {

void SettingsPanel::Describe(Engine::ComponentType<SettingsPanel>& type) {
    type.Field("VibrationImage", &SettingsPanel::VibrationImage)
        .Field("InsidePanel", &SettingsPanel::InsidePanel)
        .Field("VibrationOnSprite", &SettingsPanel::VibrationOnSprite)
        .Field("VibrationOffSprite", &SettingsPanel::VibrationOffSprite)
        .Field("SoundImage", &SettingsPanel::SoundImage)
        .Field("SoundOnSprite", &SettingsPanel::SoundOnSprite)
        .Field("SoundOffSprite", &SettingsPanel::SoundOffSprite)
        .Field("SettingsButton", &SettingsPanel::SettingsButton)
        .Field("VibrationButton", &SettingsPanel::VibrationButton)
        .Field("SoundButton", &SettingsPanel::SoundButton);
}

void SettingsPanel::OnCreate() {
    // The buttons die with the panel, so their handlers can hold it.
    if (SettingsButton)
        m_SettingsClicked = SettingsButton->Clicked().Subscribe([this] { PopupSwitch(); });
    if (VibrationButton)
        m_VibrationClicked = VibrationButton->Clicked().Subscribe([this] { OnVibrationClicked(); });
    if (SoundButton)
        m_SoundClicked = SoundButton->Clicked().Subscribe([this] { OnSoundClicked(); });
}

void SettingsPanel::SetIsOpen(bool open) {
    _isOpen = open;
    // Both settings are read before the pop-up is activated, so it appears with current sprites;
    // closing reads nothing.
    if (open) {
        ReadVibrationPrefs();
        ReadSoundPrefs();
    }
    if (InsidePanel) InsidePanel->SetActive(open);
}

void SettingsPanel::ShowSwitches() {
    // Paints both switches whichever flag changed, and skips an image that is not bound.
    if (VibrationImage)
        VibrationImage->Sprite = mVibrationOn ? VibrationOnSprite : VibrationOffSprite;
    if (SoundImage) SoundImage->Sprite = mSoundOn ? SoundOnSprite : SoundOffSprite;
}

void SettingsPanel::ReadVibrationPrefs() {
    mVibrationOn = Registry::VibrationEnabled();
    ShowSwitches();
}

void SettingsPanel::ReadSoundPrefs() {
    mSoundOn = Registry::SoundEnabled();
    ShowSwitches();
}

void SettingsPanel::OnVibrationClicked() {
    // The flip starts from the copy, not from the registry, so it relies on the copy having been
    // read when the pop-up opened.
    mVibrationOn = !mVibrationOn;
    ShowSwitches();
    // Saved at once: a switch the player flipped is not lost if the game ends now.
    Registry::SetVibrationEnabled(mVibrationOn);
    Registry::Save();
}

void SettingsPanel::OnSoundClicked() {
    mSoundOn = !mSoundOn;
    ShowSwitches();
    // Kept, and heard at once, as the vibration switch is.
    Registry::SetSoundEnabled(mSoundOn);
    Registry::Save();
    // This call is handed no flag, so it comes after the new value has been written to the
    // registry.
    GameSound::ApplySettings(GetApp());
}

}  // namespace Brisklet
