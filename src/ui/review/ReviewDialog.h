#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/PointerHandler.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class ButtonsViewController;
class Image;

/// One star of a rating. It fills once the finger has reached its pivot, which therefore belongs on its left edge.
class ReviewPoint final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    Event<ReviewPoint&> OnSelectBegin;
    Event<> OnSelectEnd;

    bool IsActivate() const { return _isActivate; }
    void Activate(bool value);
    /// Enlarges the number of the point that gives the rating.
    void SetCurrent(bool value);

private:
    void OnPointerDown(const PointerEvent&) override { OnSelectBegin(*this); }
    void OnPointerUp(const PointerEvent&) override { OnSelectEnd(); }

    float _animationTime = 0.5f;
    Ref<Image> _on;
    Ref<Image> _background;
    Color _backgroundColorOn;
    Color _backgroundColorOff;
    Ref<Node> _txtNumber;

    bool _isActivate = false;
};

/// Asks for a rating. A good one leads to the game's page in the store.
class ReviewDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

    void Review();
    void Hide() override;

private:
    void OnCreate() override;
    void Update() override;

    void FollowFinger();
    int FilledPoints() const;

    /// From left to right.
    std::vector<Ref<ReviewPoint>> _reviewPoints;
    Ref<Button> _reviewButton;
    Ref<Node> _points;
    Ref<Node> _txtThanks;
    Ref<ButtonsViewController> buttonsViewController;

    /// While the finger is down.
    bool _isUpdated = false;
    Ref<ReviewPoint> _selectedPoint;
};

/// Opens the rating dialog once in a saved game: on the map, when the tower has three floors.
class ReviewController final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("isMap", isMap); }

    void ShowReviewDialogIfNeed() const;

private:
    void Start() override { ShowReviewDialogIfNeed(); }

    bool isMap = false;
};

}  // namespace ferrowind
