#pragma once

#include <span>
#include <string>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class Button;
class Label;
class Slider;
class Toggle;
class ToggleButton;

/// The page of settings inside a dialog. What it changes belongs to the device, not to the saved game.
class SettingsDialog final : public Component {
public:
    /// The language one step forward or back, wrapping around. From an unlisted one, the first or the last.
    static std::string Neighbour(std::span<const std::string> languages, const std::string& current, bool forward);
    static std::string GetNextLanguage();
    static std::string GetPrewLanguage();

    void Describe(Fields& fields) override;

    void OnSignInChanged(bool isSigned);

private:
    void OnCreate() override;
    void Start() override;

    void WireVolumes();
    void WireButtons();
    /// A button whose address is not configured is hidden.
    void WireLinks();
    /// The click sound comes first.
    void OnClick(Button* button, Action action);

    void ChangeSfxVolume(float volume);
    void ChangeMusicVolume(float volume);
    void ShowVolumes();
    void ChangeLanguage(const std::string& language);
    static void MachineTiledSliderActivate(bool state);
    /// Runs just before the switch flips.
    void ToggleNotifications();

    static void SignIn();
    static void SignOut();
    static void ShowAchievements();
    void SaveGame();
    static void LoadGame();
    void UpdateSavedTime();
    static void SendEmail();

    Ref<Slider> _sfxSlider;
    Ref<Slider> _musicSlider;
    Ref<Label> _sliderPercentVolume;
    Ref<Label> _sliderPercentMusic;
    Ref<Label> _languageName;
    Ref<Button> _languageNextButton;
    Ref<Button> _languagePrewButton;
    Ref<ToggleButton> _notificationToggle;
    Ref<Toggle> _machine_slider_type_toggle;
    Ref<Button> _login;
    Ref<Button> _logout;
    Ref<Button> _achievements;
    Ref<Button> _saveButton;
    Ref<Button> _loadButton;
    Ref<Label> _lastSaveDate;
    /// Holds the five buttons below.
    Ref<Node> _links;
    Ref<Button> _contactUsButton;
    Ref<Button> _vkButton;
    Ref<Button> _instaButton;
    Ref<Button> _youtubeButton;
    Ref<Button> _facebookButton;
};

/// Makes its node's button open the dialog that holds the settings.
class SettingsButton final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_dialog", _dialog); }

private:
    void Start() override;

    Template _dialog;
};

}  // namespace ferrowind
