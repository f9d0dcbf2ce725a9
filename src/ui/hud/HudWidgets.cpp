/*
 * Small HUD components that react to game messages, a tap, typed text or the passing of a frame.
 * The affordability arrow and the node tied to the tutorial share one pattern: `OnEnable`
 * subscribes, `Start` makes the first check and each message repeats it. Without the first check
 * they would miss a state that already holds when they appear. The checks read the current game
 * state and cache no result.
 */
#include "ui/hud/HudWidgets.h"

#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "state/balance/GameBalance.h"
#include "state/buildings/BuildingUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/views/FAQController.h"

namespace ferrowind {
namespace {

const ComponentTypes<CheckEnabledObject, RefreshActivityStateByTutor, BlackOutSkipWindowsBlock, EnglishOnlyInputField,
                     Pin, ButtonController, NewBehaviourScript>
    kTypes;

constexpr std::int64_t kTopRobotLevel = 50;

bool CanAffordBuilding() {
    return GameUtils::CanSpend(MONEY_TYPE::MONEY, BuildingUtils::GetCheapPurchaseBuildings());
}

bool CanAffordRobots() {
    const std::int64_t level = TowerUtils::GetLevelRobots();
    // At level 49 the price of level 50 is tested. At level 50 the answer is false before a price
    // for level 51 is asked for.
    return level < kTopRobotLevel &&
           GameUtils::CanSpend(MONEY_TYPE::MONEY, static_cast<double>(GameBalance::GetPriceBuildingRobot(level + 1)));
}

char32_t KeepLatinLetter(char32_t character) {
    // Only unaccented a to z and A to Z pass; a digit, a space or an accented letter becomes 0.
    const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    return isLetter ? character : 0;
}

}  // namespace

void CheckEnabledObject::Describe(Fields& fields) {
    fields.Optional("_enabledObjectType", _enabledObjectType);
    fields.Required("_enabledObject", _enabledObject);
}

void CheckEnabledObject::OnEnable() {
    // The robots' price depends on their level as well as on the money, so both messages call for
    // a new check.
    for (const MessengerKeys key : {MessengerKeys::MONEY_CHANGED, MessengerKeys::ROBOTS_LEVEL_UPGRADE}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { CheckEnabled(); });
    }
}

void CheckEnabledObject::CheckEnabled() {
    // With no type chosen the node keeps the activity it has.
    if (_enabledObjectType == ENABLED_OBJECT::NONE) return;
    const bool isStation = _enabledObjectType == ENABLED_OBJECT::NUCLEAR_BUTTON_ARROW;
    _enabledObject->SetActive(isStation ? CanAffordBuilding() : CanAffordRobots());
}

void RefreshActivityStateByTutor::Describe(Fields& fields) {
    fields.Required("_object", _object);
    fields.Required("_selectedTutorStepForHidding", _selectedTutorStepForHidding);
}

void RefreshActivityStateByTutor::OnEnable() {
    Messenger::AddListener(MessengerKeys::TUTOR_COMPLETED, WhileEnabled(), [this] { CheckAndRefreshActivityState(); });
}

void RefreshActivityStateByTutor::CheckAndRefreshActivityState() {
    const auto step = static_cast<TUTOR_MAIN>(FAQController::GetCurrentFAQ()->Id());
    Log::Info("FAQController.GetCurrentFAQ() {}", EnumName(step));
    // The comparison is strict and follows the enum's numeric order: with a chosen step of value
    // 12, the node shows at 11 and is hidden at 12 and above.
    _object->SetActive(step < _selectedTutorStepForHidding);
}

void BlackOutSkipWindowsBlock::SkipBlockIfNeed() {
    // Outside this lesson step a tap does nothing, whereas `ForceCloseBlackOut` broadcasts at any
    // step.
    if (FAQController::GetCurrentFAQType() == TUTOR_MAIN::MAIN_POINTER_TAKE_PRODUCT) ForceCloseBlackOut();
}

void BlackOutSkipWindowsBlock::ForceCloseBlackOut() {
    Messenger::Broadcast(MessengerKeys::CLOSE_DIALOG);
}

void BlackOutSkipWindowsBlock::Start() {
    Require<Button>().OnClick.Add(this, SkipBlockIfNeed);
}

void EnglishOnlyInputField::OnCreate() {
    Require<InputField>().AddValidator(KeepLatinLetter);
}

void Pin::Describe(Fields& fields) {
    fields.Required("target", target);
}

void Pin::Update() {
    // Without a target the node stays where it is.
    if (target) GetNode().SetPosition(target->Position());
}

}  // namespace ferrowind
