#pragma once

#include <memory>
#include <optional>

#include "core/bus/Bundle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class FAQ;
class Graphic;
class SpriteRenderer;

/// Marks what to touch next with an arrow, a tapping hand, or a black-out around a spot. All three start hidden and
/// take no taps. It lives under a canvas, but is given positions in the world.
class Pointer final : public Component {
public:
    /// Of the black-out's clear spot at scale 1, in canvas pixels.
    static constexpr float kHoleDiameter = 324;

    void Describe(Fields& fields) override;

    /// The arrow points down at the position; `isRotate` turns it to point up, for good.
    void ActivatePointer(Vec2 position, bool isRotate = false);
    void DeactivatePointer();
    /// The hand and the black-out stay on their spot of the world when the camera moves.
    void ActivateFinger(Vec2 position, Vec2 scale);
    void DeactivateFinger();
    void ActivateBlackOut(Vec2 position, Vec2 scale);
    void DeactivateBlackOut();

    /// From now on the arrow keeps to the edge of the target's rectangle, and the other two to its centre.
    /// Nothing shows while the target is hidden.
    void Follow(Node& target);
    /// Hands the arrow over to the node, with which it then moves, hides and ends.
    void SetParentPointer(Node& parent);

    /// Added to the positions of the calls below.
    void SetOffsetPointerPosition(Vec2 offset) { _offsetPointerPosition = offset; }
    /// Shows the step's pointer. With `noTutor` it removes itself by the step's own goal.
    void Setup(std::shared_ptr<FAQ> tutor, bool noTutor, Vec2 scale);
    /// Moves the piece that the step uses, within the pointer.
    void SetLocalPosition(const FAQ& tutor, Vec2 position);
    /// A black-out that fades away and takes the pointer with it.
    void SetupShowingBlackPointer(Vec2 position, Vec2 scale, float durationEffect, float startAlpha);

    void DestroyPointer();
    void ForceDestroyPointer() { DestroyPointer(); }
    /// What `POINTER_FORCE_CLOSE_WITHOUT_TUTOR` does to every pointer that is enabled.
    void ForceClose() { DestroyPointer(); }
    /// For when a dialog opens: completes the step, if that is its goal.
    void Close();
    /// Goes when the bundle's `CLASS_NAME` is the dialog that the step waits for.
    void CheckDialog(const Bundle& bundle);

private:
    void OnEnable() override;
    void LateUpdate() override;

    void ShowPieceOf(const FAQ& tutor, Vec2 scale);
    void PlaceFor(const FAQ& tutor);
    void ScheduleEnd(const FAQ& tutor, bool noTutor);
    Routine SetPosDelayed(Ref<Node> target);
    void CheckProgress(const Bundle& bundle);
    void DestroyPointerBlackOut();

    Ref<Node> _pointer;
    Ref<Node> _hand;
    Ref<Node> _blackOut;
    std::shared_ptr<FAQ> _tutor;
    Vec2 _offsetPointerPosition{};
    Ref<Node> _followed;
    std::optional<Vec2> _handSpot;
    std::optional<Vec2> _blackOutSpot;
};

/// Makes the hand tap, by swapping its two pictures.
class FingerAnimCollection final : public Component {
public:
    void Describe(Fields& fields) override;
    void FlipX();

private:
    void OnEnable() override;
    Routine Tap();

    Ref<SpriteRenderer> spriteRenderer;
    Sprite pressed;
    Sprite unpressed;
};

/// A black-out of its own that fades in or out. No scene places it, so only tests run it: the game's black-outs are
/// `Pointer`s.
class OnScenePointerSimpleController final : public Component {
public:
    enum class TYPE_ANIMATION { HIDE, SHOW, SHOW_HIDE };

    void Describe(Fields& fields) override;
    /// `startColor` is every channel of the colour from which `HIDE` fades. `SHOW_HIDE` leaves it clear.
    void Setup(TYPE_ANIMATION show, Vec2 position, Vec2 scale, float durationEffect, float startColor);
    /// A sample fade, for trying a picture out.
    void Test();

private:
    Ref<Graphic> _blackOut;
};

}  // namespace ferrowind
