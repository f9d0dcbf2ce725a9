#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/content/Localization.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "tutorials/progress/FAQ.h"

namespace ferrowind {

class Button;
class CanvasGroup;
class Label;
class SignalBus;

/// A character who slides in and talks from a speech cloud. Taps turn the pages; the last one brings the answers or
/// sends the character away. Only one is open at a time, though others may still be leaving.
class SkinnedTutorNew final : public Component {
public:
    static constexpr float kUsualScale = 0.8f;

    void Describe(Fields& fields) override;

    /// Who hears `CloseSkinnedDialogSignal`. A hint has no bus, so that closing it moves no flow on.
    void SetSignalBus(SignalBus& signalBus) { _signalBus = &signalBus; }
    /// Destroys this view instead when another is open.
    void Setup(std::shared_ptr<FAQ> tutor, float scaleCharacter = kUsualScale);
    /// What a tap does, despite the name.
    void Close();
    /// Fires the signal at once and broadcasts `SkinnedTutorClosed` when the character has gone.
    void CloseCurrentTutor();
    /// Shows a text that is not a term.
    void ForceText(std::string_view text);

    /// Where the character stands: -1 on the left and 1 on the right, or else -1 at the bottom and 0 above it.
    float PositionMultiplier(bool horizontal) const;
    bool IsOpen() const { return _phase == Phase::Open; }

    /// The answer buttons, from the top down. Each runs its answer's action once and sends the character away.
    void DoActionAfterTopAnswerAndCloseTutor();
    void DoActionAfterCenterAnswerAndCloseTutor();
    void DoActionAfterBottomAnswerAndCloseTutor();

private:
    enum class Phase { Unset, Open, Answered, Closing };
    static constexpr std::size_t kAnswerCount = 3;

    struct TutorialSkin {
        void Describe(Fields& fields);

        SkinType Type = SkinType::NONE;
        Template Graphic;
        Term Name;
        /// Where the cloud rests, from the anchor of a character who stands on the left.
        Vec2 CloudOffset{};
    };

    void OnEnable() override;

    /// -1 on the left and 1 on the right. `LeftTop` counts as the right.
    float Side() const;
    Node& GetTutorGraphicParent() const;
    const TutorialSkin& FindSkin() const;
    void PlaceCharacter(const TutorialSkin& skin, float scale);
    void PlaceCloud(const TutorialSkin& skin);
    void GrowCloud(Vec2 offset);
    void ShowActionButton();
    Routine EnableHideArea();

    void ShowText(const std::string& messageKey);
    void PlaySoundDialog() const;
    void ShowAnswers();
    void DoActionAfterAnswerAndCloseTutor(std::size_t answer);
    void AnswersHidding(std::size_t answer);
    void AnimateExit();

    /// In the order of `SkinPosition`.
    std::array<Ref<Node>, 6> _graphicParents;
    Ref<Button> _skipArea;
    Ref<CanvasGroup> _shade;
    Ref<Node> _textCloud;
    /// Turned back when the cloud is mirrored.
    Ref<Node> _cloudContent;
    Ref<Label> _nameField;
    Ref<Label> _textField;
    Ref<Label> _textFieldUpperBtn;
    Ref<Node> _tapHint;
    Ref<Button> _btnDialog;
    /// For a player who can pay, and for one who cannot.
    std::array<Sprite, 2> _spritesButton;
    Ref<Node> objAnswers;
    /// From the top down.
    std::array<Ref<Button>, kAnswerCount> _answerButtons;
    std::vector<TutorialSkin> _skins;
    float _hideDelay = 1;

    SignalBus* _signalBus = nullptr;
    std::shared_ptr<FAQ> _tutor;
    Ref<Node> _currentGraphic;
    Phase _phase = Phase::Unset;
    /// The page that the next tap shows.
    int textNumber = 1;
};

}  // namespace ferrowind
