/*
 * Runs the life of a window: Show makes it visible and tells its listeners, and Hide or ForceHide
 * ends in Close, which destroys the node. The flag _visible ties these together, since it blocks a
 * repeated Show or Hide and decides which event is raised. Around that, a dialog can switch scene
 * masks, bring the effects volume back when it closes, and turn tagged sound sources down and up
 * again.
 */
#include "ui/dialogs/Dialog.h"

#include "core/Context.h"
#include "core/audio/AudioMixerController.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Preferences.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<Dialog> kTypes;

constexpr float kFadeInSeconds = 0.25f;
constexpr float kMuteDelay = 0.1f;
constexpr float kUnmuteSeconds = 0.5f;
constexpr float kMutedCogVolume = 0.1f;

}  // namespace

void Dialog::Describe(Fields& fields) {
    fields.Optional("_fadeIn", _fadeIn);
    fields.Optional("_closeButton", _closeButton);
    fields.Optional("_hideDialogButtonArea", _hideDialogButtonArea);
    fields.Optional("_masks", _masks);
}

// Starts the dialog fully transparent, so that the fade in Show has somewhere to begin. The
// template need not have a CanvasGroup, as a missing one is added.
void Dialog::OnCreate() {
    if (!_fadeIn) return;
    auto* group = Get<CanvasGroup>();
    (group ? *group : GetNode().Add<CanvasGroup>()).alpha = 0;
}

void Dialog::Start() {
    // Three places may close the dialog, the last being a button on its own node; absent ones are
    // skipped. Hide is virtual, so a subclass's version runs.
    for (Button* button : {_closeButton.Get(), _hideDialogButtonArea.Get(), Get<Button>()}) {
        if (button) button->OnClick.Add(this, [this] { Hide(); });
    }
    // CanUnMute stays false for the first 0.1 seconds, so a dialog closed sooner leaves the mixer
    // alone.
    After(kMuteDelay, [this] { MuteAudio(); });
}

void Dialog::Show(Node& parentTransform) {
    if (_visible) return;
    if (Context::SoundPlayer) Context::SoundPlayer->PlaySound("open_window");
    GetNode().SetActive(true);
    if (GetNode().Parent() != &parentTransform) GetNode().SetParent(&parentTransform);
    // Must be set before NotifyListeners, which picks the event by this flag.
    _visible = true;
    NotifyListeners();
    if (auto* group = Get<CanvasGroup>(); group && _fadeIn) Tweens::Fade(*group, 1, kFadeInSeconds);
}

void Dialog::Hide() {
    if (_visible) Close({});
}

// Skips the check in Hide, so the hidden handlers run whatever the state.
void Dialog::ForceHide(const Action& callback) {
    Close(callback);
}

void Dialog::Close(const Action& callback) {
    // Cleared first, so that NotifyListeners raises the hidden event and a handler that calls Hide
    // again gets no second closing.
    _visible = false;
    GetNode().Destroy();
    GetNode().SetActive(false);
    Masks_Setup(true);
    NotifyListeners();
    UNMuteAudio();
    if (callback) callback();
}

void Dialog::NotifyListeners() {
    (_visible ? OnDialogShown : OnDialogHidden)(GetNode());
}

Dialog& Dialog::AddShownHandler(Lifetime owner, DialogShownHandler handler) {
    OnDialogShown.Add(owner, std::move(handler));
    return *this;
}

Dialog& Dialog::RemoveShownHandler(Lifetime owner) {
    OnDialogShown.Remove(owner);
    return *this;
}

Dialog& Dialog::AddHiddenHandler(Lifetime owner, DialogHiddenHandler handler) {
    OnDialogHidden.Add(owner, std::move(handler));
    return *this;
}

Dialog& Dialog::RemoveHiddenHandler(Lifetime owner) {
    OnDialogHidden.Remove(owner);
    return *this;
}

// Only the area beside the dialog stops responding; the close button still works.
Dialog& Dialog::DisableHideArea() {
    if (_hideDialogButtonArea) _hideDialogButtonArea->SetInteractable(false);
    return *this;
}

// The search starts at the parent, so a Canvas on the dialog's own node does not count. Without a
// parent or a canvas above it, the dialog stays where it is.
void Dialog::SetOnTopCanvas() {
    const Node* parent = GetNode().Parent();
    if (const auto* canvas = parent ? parent->GetInParents<Canvas>() : nullptr) GetNode().SetParent(&canvas->GetNode());
}

void Dialog::Masks_Setup(bool visible) {
    for (Node* mask : _masks) {
        if (mask) mask->SetActive(visible);
    }
}

// Replaces the masks set in the template, so Close will later switch on the ones found here.
void Dialog::UpdateMasks(bool visible) {
    const auto masks = Scene::FindAllByTag("_mask");
    _masks.assign(masks.begin(), masks.end());
    Masks_Setup(visible);
}

void Dialog::UNMuteAudio() const {
    auto* mixer = CanUnMute ? Scene::Find<AudioMixerController>() : nullptr;
    if (mixer) mixer->SetSlowUnMuteMixerGroup(MasterMixerGroup::SFX, kUnmuteSeconds);
}

void Dialog::MuteCogs() {
    const auto cogs = Scene::FindAllByTag("_cog");
    // Both lists share one index: the volume at position 2 belongs to the cog at position 2.
    _locationElements.assign(cogs.begin(), cogs.end());
    _locationElementsVolume.clear();
    for (const Node* cog : cogs) {
        auto& source = cog->Require<AudioSource>();
        _locationElementsVolume.push_back(source.volume);
        source.volume = kMutedCogVolume;
    }
}

void Dialog::UNMuteCogs() {
    if (!CanUnMuteCogs) return;
    for (std::size_t index = 0; index < _locationElementsVolume.size(); ++index) {
        // A cog destroyed meanwhile is skipped, and the others still meet their own volumes.
        if (Node* cog = _locationElements[index]) cog->Require<AudioSource>().volume = _locationElementsVolume[index];
    }
    Preferences::SetInt("oneDialog", 0);
}

}  // namespace ferrowind
