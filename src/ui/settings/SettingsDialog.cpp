/*
 * Fills the settings page from the stored preferences, then turns what the player does with its
 * controls into changes. `Start` puts the stored values into the sliders and the slider-type
 * toggle before it adds their listeners, so opening the page does not count as a change. A change
 * is applied and stored first and broadcast afterwards. Saving and loading through the cloud
 * answer in callbacks, which are written so that they do not depend on the page still being open.
 * The button at the end creates the dialog around this page.
 */
#include "ui/settings/SettingsDialog.h"

#include <algorithm>

#include "core/Context.h"
#include "core/audio/AudioMixerController.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/cloud/GameStateUtils.h"
#include "core/cloud/SavingHalper.h"
#include "core/config/NotificationSwitch.h"
#include "core/config/ServicesSetup.h"
#include "core/delay/DelayedCallback.h"
#include "core/social/GameServicesHandler.h"
#include "core/startup/ExternalServices.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/content/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/services/Notifications.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "progression/character/UICharacterPanel.h"
#include "ui/dialogs/DialogText.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/settings/SupportMail.h"
#include "ui/widgets/ToggleButton.h"

namespace ferrowind {
namespace {

const ComponentTypes<SettingsDialog, SettingsButton> kTypes;

constexpr char kLanguageKey[] = "language";
constexpr char kMachineSliderKey[] = "MachineSliderType";
constexpr int kPlainMachineSlider = 1;
constexpr int kTiledMachineSlider = 2;

// In seconds, between a successful load from the cloud and the return to the first scene.
constexpr float kRestartDelay = 1;
constexpr int kFirstScene = 0;

std::string Percentage(const Slider& slider) {
    // A slider at 0.456 reads "46%".
    return fmt::format("{}%", Saturate<int>(RoundHalfEven(slider.Value() * 100.0f)));
}

// The mixer gets the converted volume, but the preference keeps the slider's own value, which
// `WireVolumes` later puts back on the slider unchanged.
void SetVolume(std::initializer_list<MasterMixerGroup> groups, std::string_view key, float volume) {
    for (const auto group : groups) {
        AudioMixerController::SetMixerGroupVolume(group, AudioMixerController::ValueToVolume(volume));
    }
    Preferences::SetFloat(key, volume);
}

/// Without game services their buttons would seem broken.
void ExplainIfUnavailable() {
    if (ExternalServices::GameServicesHandler->IsAvailable) return;
    FerrowindDialogsContainer::InScene()->ShowToast("SETTINGS_NO_SERVICES", "SETTINGS_SERVICES");
}

}  // namespace

std::string SettingsDialog::Neighbour(std::span<const std::string> languages, const std::string& current,
                                      bool forward) {
    // The list must not be empty, as the ends are read without a check. With en, ru and de,
    // forward from de gives en, and back from en gives de. An unlisted language is found at the
    // end: one step back from there is the last entry, and the distance of 0 forward falls under
    // the same test as the last entry's 1.
    const auto found = std::ranges::find(languages, current);
    if (!forward) return found == languages.begin() ? languages.back() : *std::prev(found);
    return languages.end() - found <= 1 ? languages.front() : *std::next(found);
}

std::string SettingsDialog::GetNextLanguage() {
    return Neighbour(Localization::Languages(), Localization::Language(), true);
}

std::string SettingsDialog::GetPrewLanguage() {
    return Neighbour(Localization::Languages(), Localization::Language(), false);
}

void SettingsDialog::Describe(Fields& fields) {
    fields.Required("_sfxSlider", _sfxSlider);
    fields.Required("_musicSlider", _musicSlider);
    fields.Required("_sliderPercentVolume", _sliderPercentVolume);
    fields.Required("_sliderPercentMusic", _sliderPercentMusic);
    fields.Required("_languageName", _languageName);
    fields.Required("_languageNextButton", _languageNextButton);
    fields.Required("_languagePrewButton", _languagePrewButton);
    fields.Required("_notificationToggle", _notificationToggle);
    fields.Required("_machine_slider_type_toggle", _machine_slider_type_toggle);
    fields.Required("_login", _login);
    // This button and `_saveButton` may be absent from a layout, so `OnSignInChanged` tests for
    // the one and `OnClick` passes over a null button.
    fields.Optional("_logout", _logout);
    fields.Required("_achievements", _achievements);
    fields.Optional("_saveButton", _saveButton);
    fields.Required("_loadButton", _loadButton);
    fields.Required("_lastSaveDate", _lastSaveDate);
    fields.Required("_links", _links);
    fields.Required("_contactUsButton", _contactUsButton);
    fields.Required("_vkButton", _vkButton);
    fields.Required("_instaButton", _instaButton);
    fields.Required("_youtubeButton", _youtubeButton);
    fields.Required("_facebookButton", _facebookButton);
}

void SettingsDialog::OnSignInChanged(bool isSigned) {
    _login->GetNode().SetActive(!isSigned);
    if (_logout) _logout->GetNode().SetActive(isSigned);
}

void SettingsDialog::OnCreate() {
    // Ahead of the switch's own listener, which it adds when it starts.
    OnClick(_notificationToggle->Get<Button>(), [this] { ToggleNotifications(); });
}

void SettingsDialog::Start() {
    // Where nothing has been stored yet, the tiled slider counts as chosen.
    _machine_slider_type_toggle->SetOn(Preferences::GetInt(kMachineSliderKey, kTiledMachineSlider) ==
                                       kTiledMachineSlider);
    _machine_slider_type_toggle->OnValueChanged.Add(this, MachineTiledSliderActivate);
    _notificationToggle->SetChecked(NotificationSwitch::IsOn());
    // The language names itself ("Русский") rather than showing its code, and follows every switch by itself.
    _languageName->SetTerm("LANGUAGE_OWN_NAME");
    WireVolumes();
    WireButtons();
    WireLinks();
    UpdateSavedTime();
    const auto& services = ExternalServices::GameServicesHandler;
    // Without a services object the page starts as signed out and shows the login button.
    OnSignInChanged(services && services->IsConnectedToGooglePlayServices());
}

void SettingsDialog::WireVolumes() {
    // Full volume until the player has chosen one. The value goes in ahead of the listener, which
    // would otherwise store and broadcast it as a change.
    _sfxSlider->SetValue(Preferences::GetFloat(AudioMixerController::kEffectsVolumeKey, 1));
    _sfxSlider->OnValueChanged.Add(this, [this](float volume) { ChangeSfxVolume(volume); });
    _musicSlider->SetValue(Preferences::GetFloat(AudioMixerController::kMusicVolumeKey, 1));
    _musicSlider->OnValueChanged.Add(this, [this](float volume) { ChangeMusicVolume(volume); });
    // The listeners did not see the initial values, so the percentages are written here once.
    ShowVolumes();
}

void SettingsDialog::WireButtons() {
    OnClick(_languageNextButton, [this] { ChangeLanguage(GetNextLanguage()); });
    OnClick(_languagePrewButton, [this] { ChangeLanguage(GetPrewLanguage()); });
    OnClick(_login, SignIn);
    OnClick(_logout, SignOut);
    OnClick(_achievements, ShowAchievements);
    OnClick(_saveButton, [this] { SaveGame(); });
    OnClick(_loadButton, LoadGame);
}

void SettingsDialog::WireLinks() {
    const ServicesSetup& setup = ServicesSetup::Get();
    // The button is used before `OnClick` could pass over a null one, so the buttons given here
    // must exist; `Describe` requires all five. A hidden button is wired too, which has no effect
    // while it cannot be pressed.
    const auto offer = [this](Button* button, const std::string& address, Action open) {
        button->GetNode().SetActive(!address.empty());
        // One configured address is enough to show the container. With none it keeps the state it
        // has in the layout.
        if (!address.empty()) _links->SetActive(true);
        OnClick(button, std::move(open));
    };
    const auto offerPage = [&offer](Button* button, const std::string& address) {
        // The address is captured by value, because the action outlives this call. `offer` may be
        // held by reference, as it is used only before the function returns.
        offer(button, address, [address] { Services::OpenLink(address); });
    };
    offer(_contactUsButton, setup.supportMail, SendEmail);
    offerPage(_vkButton, setup.vkLink);
    offerPage(_instaButton, setup.instaLink);
    offerPage(_youtubeButton, setup.youtubeLink);
    offerPage(_facebookButton, setup.facebookLink);
}

void SettingsDialog::OnClick(Button* button, Action action) {
    if (!button) return;
    button->OnClick.Add(this, PlaySound::CommonClick);
    button->OnClick.Add(this, std::move(action));
}

void SettingsDialog::ChangeSfxVolume(float volume) {
    // Both effect groups follow the one slider and share one key.
    SetVolume({MasterMixerGroup::SFX, MasterMixerGroup::SFXCONST}, AudioMixerController::kEffectsVolumeKey, volume);
    ShowVolumes();
    // Sent last, so that a listener that reads the preference finds the new volume.
    Messenger::Broadcast(MessengerKeys::VOLUME_CHANGE);
}

void SettingsDialog::ChangeMusicVolume(float volume) {
    SetVolume({MasterMixerGroup::MUSIC}, AudioMixerController::kMusicVolumeKey, volume);
    ShowVolumes();
    Messenger::Broadcast(MessengerKeys::VOLUME_CHANGE);
}

void SettingsDialog::ShowVolumes() {
    _sliderPercentVolume->SetText(Percentage(*_sfxSlider));
    _sliderPercentMusic->SetText(Percentage(*_musicSlider));
}

void SettingsDialog::ChangeLanguage(const std::string& language) {
    Localization::SetLanguage(language);
    // The language must be switched before this, since the stored name is itself a translation and
    // would otherwise be that of the old language. What is stored is this name, not the value
    // passed in.
    Preferences::SetString(kLanguageKey, Localization::Translate("LANGUAGE_ENGLISH_NAME"));
    Preferences::Save();
    // The settings can also be opened in a scene without this panel.
    if (auto* panel = Scene::Find<UICharacterPanel>()) panel->RefreshUICharacterPanel();
    Messenger::Broadcast(MessengerKeys::LANGUAGE_CHANGED);
}

void SettingsDialog::MachineTiledSliderActivate(bool state) {
    // Stores 2 for on and 1 for off, which `Start` compares with when the page is opened again.
    Preferences::SetInt(kMachineSliderKey, state ? kTiledMachineSlider : kPlainMachineSlider);
    Preferences::Save();
    Log::Info("MachineTiledSliderActivate = {}", state ? "True" : "False");
}

void SettingsDialog::ToggleNotifications() {
    // The switch still shows its old state here, so the opposite is what the player has just
    // chosen.
    const bool wasOn = _notificationToggle->IsChecked();
    NotificationSwitch::Set(!wasOn);
    // Switching off also withdraws what is already scheduled. Switching on schedules nothing by
    // itself.
    if (wasOn) Services::notifications->CancelAll();
}

void SettingsDialog::SignIn() {
    // Availability is looked at after the attempt, so the toast reflects the state that the
    // attempt left.
    ExternalServices::GameServicesHandler->ConnectToServices();
    ExplainIfUnavailable();
}

void SettingsDialog::SignOut() {
    ExternalServices::GameServicesHandler->SignOut();
}

void SettingsDialog::ShowAchievements() {
    ExternalServices::GameServicesHandler->OpenAchievement();
    ExplainIfUnavailable();
}

void SettingsDialog::SaveGame() {
    // The answer may come after the page has closed, so the callback holds a reference that it
    // tests instead of a bare `this`. The time of the save is recorded either way, and a failed
    // save leaves the old date standing.
    Context::SavingHalper->SaveGame([page = Ref(this)](bool success) {
        if (!success) return;
        GameStateUtils::SetSaveTime();
        if (page) page->UpdateSavedTime();
    });
}

void SettingsDialog::LoadGame() {
    Context::SavingHalper->LoadCloudData([](bool success) {
        // Neither callback captures the page, so the restart also happens if the settings are
        // closed during the wait. A failed load leaves the current scene running.
        if (success) Context::DelayedCallback->Invoke(kUnowned, kRestartDelay, [] { Scene::Load(kFirstScene); });
    });
}

void SettingsDialog::UpdateSavedTime() {
    _lastSaveDate->SetText(GameStateUtils::GetSaveTime());
}

void SettingsDialog::SendEmail() {
    // The letter is put together at the press, so it carries the values of that moment.
    Services::OpenLink(SupportMail::FromThisDevice().Link());
}

void SettingsButton::Start() {
    Require<Button>().OnClick.Add(this, [this] {
        PlaySound::CommonClick();
        // Each press creates a new dialog, so its page reads the preferences afresh.
        const auto& dialog = Instantiate<Dialog>(_dialog, Scene::FindByTag("CommonDialogPool"));
        FerrowindDialogsContainer::InScene()->ShowDialog(dialog.GetNode());
    });
}

}  // namespace ferrowind
