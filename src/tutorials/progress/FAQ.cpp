/*
 * Holds what one dialog needs: its speaker, texts, answers, button, task and pointer. The setters
 * return the object, so a dialog is built in one chain, and whoever shows it reads the parts back.
 * Task and answer texts are kept as keys and translated on reading, while the dialog's own texts
 * are returned as they were stored. Parts that were not set read as empty, or do nothing when run.
 */
#include "tutorials/progress/FAQ.h"

#include <fmt/core.h>

#include "engine/content/Localization.h"
#include "state/character/CharacterUtils.h"
#include "state/text/TextUtils.h"

namespace ferrowind {
namespace {

SkinType PlayerSkin(COSTUME_TYPE costume) {
    switch (costume) {
        case COSTUME_TYPE::WHITE: return SkinType::PLAYER_COSTUME_1;
        case COSTUME_TYPE::YELLOW: return SkinType::PLAYER_COSTUME_2;
        case COSTUME_TYPE::GREEN: return SkinType::PLAYER_COSTUME_3;
        case COSTUME_TYPE::GOLD: return SkinType::PLAYER_COSTUME_4;
        default: return SkinType::PLAYER;
    }
}

}  // namespace

std::string Answer::GetTextAnswer() const {
    return Localization::Translate(_answer);
}

void Answer::DoAction() const {
    // Calling an empty `std::function` throws, so an answer without an action is passed over.
    if (_action) _action();
}

FAQ& FAQ::SetWorkingLocation(LOCATION_TYPE location) {
    _workingLocation = location;
    return *this;
}

FAQ& FAQ::SetTaskKey(std::string taskKey, double count) {
    _taskKey = std::move(taskKey);
    _descriptionCount = count;
    return *this;
}

FAQ& FAQ::SetFinishCount(double finishCount) {
    _finishCount = finishCount;
    return *this;
}

std::string FAQ::GetTaskText() const {
    if (_taskKey.empty()) return {};
    // Only a count above `kNoCount + 1` is written into the text; up to that the plain translation
    // is used.
    if (_descriptionCount <= kNoCount + 1) return Localization::Translate(_taskKey);
    return TextUtils::GetSafeTermTranslation(_taskKey, fmt::format("{}", _descriptionCount));
}

FAQ& FAQ::SetSkin(SkinType skin, SkinPosition position, std::string messageKey) {
    _skinType = skin;
    _skinPosition = position;
    _skinMessageKey = std::move(messageKey);
    return *this;
}

FAQ& FAQ::SetTextsDialog(std::vector<std::string> texts) {
    _textsDialog = std::move(texts);
    return *this;
}

FAQ& FAQ::SetAnswers(std::vector<Answer> answers) {
    _answers = std::move(answers);
    return *this;
}

FAQ& FAQ::SetDialogWithBtn(std::function<void()> action, std::string buttonKey) {
    // Set even when the action is empty; pressing such a button then does nothing in
    // `GetActionForDialogBtn`.
    _isDialogWithBtn = true;
    _actionForBtn = std::move(action);
    _txtBtnDialog = std::move(buttonKey);
    return *this;
}

SkinType FAQ::GetSkinType() {
    // `PLAYER` stands for whatever the player wears. The first costume found replaces it, so a
    // later change of costume does not show in this dialog. If the costume has no skin of its own
    // the value stays `PLAYER` and is looked up again next time.
    if (_skinType == SkinType::PLAYER) _skinType = PlayerSkin(CharacterUtils::GetCurrentCostume());
    return _skinType;
}

std::string FAQ::GetTextsDialog(int page) const {
    // A negative page turns into a huge unsigned number, so the one comparison catches both ends:
    // -1 and a page past the last each give an empty text.
    const auto index = static_cast<std::size_t>(page);
    return index < _textsDialog.size() ? _textsDialog[index] : "";
}

std::string FAQ::GetTextAnswer(int index) const {
    const auto position = static_cast<std::size_t>(index);
    return position < _answers.size() ? _answers[position].GetTextAnswer() : "";
}

// Runs the button's action and returns nothing, whatever its name suggests.
void FAQ::GetActionForDialogBtn() const {
    if (_actionForBtn) _actionForBtn();
}

// Records the target's tag and leaves the stored position alone; the overload below does the
// reverse.
FAQ& FAQ::SetPointer(PointerType type, GameTag target, Vec2 scale, float rotation, float time) {
    _pointerTargetTag = target;
    return SetPointerLook(type, scale, rotation, time);
}

FAQ& FAQ::SetPointer(PointerType type, Vec2 position, Vec2 scale, float rotation, float time) {
    _pointerPosition = position;
    return SetPointerLook(type, scale, rotation, time);
}

FAQ& FAQ::SetPointerBlackOutShow(PointerType type, Vec2 position, Vec2 scale, float rotation, float time) {
    return SetPointer(type, position, scale, rotation, time);
}

FAQ& FAQ::SetPointerOffsetPosition(Vec2 offset) {
    _pointerOffsetPosition = offset;
    return *this;
}

// The part common to the pointer setters. It touches neither the target nor the offset, so
// `SetPointerOffsetPosition` may come before or after them in a chain.
FAQ& FAQ::SetPointerLook(PointerType type, Vec2 scale, float rotation, float time) {
    _pointerType = type;
    _pointerScale = scale;
    _pointerRotation = rotation;
    _pointerTime = time;
    return *this;
}

}  // namespace ferrowind
