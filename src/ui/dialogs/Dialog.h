#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace ferrowind {

/// A window over the scene. Each opening makes a new one from its template, and hiding destroys it.
///
/// The hub shows a dialog and then hands it its parameters; `Start` comes after both, and builds the content.
class Dialog : public Component {
public:
    /// Given the dialog's node.
    using DialogShownHandler = Event<Node&>::Handler;
    using DialogHiddenHandler = Event<Node&>::Handler;

    void Describe(Fields& fields) override;

    bool Visible() const { return _visible; }

    virtual void Show(Node& parentTransform);
    virtual void Hide();
    /// Hides even a dialog that was never shown. `callback` runs after the hidden handlers.
    virtual void ForceHide(const Action& callback = {});

    Dialog& AddShownHandler(Lifetime owner, DialogShownHandler handler);
    Dialog& RemoveShownHandler(Lifetime owner);
    Dialog& AddHiddenHandler(Lifetime owner, DialogHiddenHandler handler);
    Dialog& RemoveHiddenHandler(Lifetime owner);

    /// A tap beside the dialog no longer closes it.
    Dialog& DisableHideArea();
    /// Moves it over everything else on its canvas.
    void SetOnTopCanvas();

    void Masks_Setup(bool visible);
    /// Takes the scene's objects tagged "_mask" as its masks first.
    void UpdateMasks(bool visible);

    /// Turns down the scene's machinery, which is tagged "_cog".
    void MuteCogs();
    void UNMuteCogs();

protected:
    void OnCreate() override;
    void Start() override;

    Ref<Button> _closeButton;
    Ref<Button> _hideDialogButtonArea;
    bool CanUnMuteCogs = false;

private:
    void Close(const Action& callback);
    void NotifyListeners();
    void MuteAudio() { CanUnMute = true; }
    void UNMuteAudio() const;

    bool _fadeIn = true;
    /// Switched on when the dialog hides.
    std::vector<Ref<Node>> _masks;
    std::vector<Ref<Node>> _locationElements;
    std::vector<float> _locationElementsVolume;
    bool _visible = false;
    bool CanUnMute = false;
    Event<Node&> OnDialogShown;
    Event<Node&> OnDialogHidden;
};

}  // namespace ferrowind
