#include "tutorials/views/FAQController.h"

#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "tutorials/views/Pointer.h"
#include "tutorials/views/SkinnedTutorNew.h"

namespace ferrowind {
namespace {

const ComponentTypes<FAQController> kTypes;

/// Height over width.
constexpr float kSquatBelow = 1.7f;
constexpr float kSquatCharacterScale = 0.8f;

constexpr float kBlackOutDelay = 0.1f;
/// In canvas pixels.
constexpr Vec2 kCostumeTabHole{98.82f, 126};
constexpr Vec2 kCostumesHole{319.2f, 267.5f};
constexpr Vec2 kCostumesOffset{0, -191.87f};

Node& TutorialParent() {
    return *Ref(Scene::FindByTag(EnumName(GameTag::TutorialParent)));
}

FAQ EventRemark(std::string key) {
    return FAQ()
        .SetSkin(SkinType::ASSISTANT, SkinPosition::Left, std::move(key))
        .SetWorkingLocation(LOCATION_TYPE::OCEAN);
}

FAQ FinaleRemark(SkinType skin, std::vector<std::string> pages) {
    return FAQ()
        .SetSkin(skin, SkinPosition::Right, "TUTOR_TOWNCITY_2_1")
        .SetTextsDialog(std::move(pages))
        .SetTaskKey("TUTOR_M_RETURN_TO_MAIN_LOCATION")
        .SetWorkingLocation(LOCATION_TYPE::TOWNCITY);
}

}  // namespace

Ref<FAQController> FAQController::InScene() {
    return Scene::FindByTag<FAQController>(EnumName(GameTag::MainCanvas));
}

void FAQController::Describe(Fields& fields) {
    fields.Required("_pointerPrefab", _pointerPrefab);
    fields.Required("_skinnedTutorNew", _skinnedTutorNew);
}

void FAQController::OnEnable() {
    RecheckSkinTutorScaleSize();
    Screen::OnResized.Add(WhileEnabled(), RecheckSkinTutorScaleSize);
    CheckTutorState();
}

void FAQController::Start() {
    _currentFAQ = std::make_shared<FAQ>();
}

void FAQController::RecheckSkinTutorScaleSize() {
    const float aspectRatio = Screen::Size().y / Screen::Size().x;
    coeffitientSkinTutorScale = aspectRatio < kSquatBelow ? kSquatCharacterScale : 1;
}

void FAQController::ShowDialog(std::shared_ptr<FAQ> tutor, float scale) const {
    Instantiate<SkinnedTutorNew>(_skinnedTutorNew, &TutorialParent()).Setup(std::move(tutor), scale);
}

void FAQController::ShowRemark(FAQ remark) const {
    ShowDialog(std::make_shared<FAQ>(std::move(remark)), SkinnedTutorNew::kUsualScale);
}

Pointer& FAQController::MakePointer(Node* parent) const {
    return Instantiate<Pointer>(_pointerPrefab, parent ? parent : &TutorialParent());
}

void FAQController::ShowPlayerDialog(std::string key, bool isBtnDialog, std::string txtInBtn, Action actionBtn) {
    FAQ remark;
    remark.SetSkin(SkinType::PLAYER, SkinPosition::Left, std::move(key)).SetWorkingLocation(LOCATION_TYPE::DESERT);
    if (isBtnDialog) remark.SetDialogWithBtn(std::move(actionBtn), std::move(txtInBtn));
    ShowRemark(std::move(remark));
}

void FAQController::ShowOceanEventTutor() {
    ShowRemark(EventRemark("EVENT_FIRST_GREETINGS_DIALOG"));
}

void FAQController::ShowEndEventTutor() {
    ShowRemark(EventRemark("EVENT_REWARD_DIALOG"));
}

void FAQController::ShowBankerFinalDialog() {
    const auto goOn = [self = Ref(this)](std::string term) {
        return Answer(term, [self, term] {
            Log::Info("The banker heard {}", term);
            self->ShowAssistantFinalDialog();
        });
    };
    ShowRemark(FinaleRemark(SkinType::BANKER, {"TUTOR_BANKEER_4_1", "TUTOR_BANKEER_4_2"})
                   .SetAnswers({goOn("TUTOR_ANSWER_006A"), goOn("TUTOR_ANSWER_006B"), goOn("TUTOR_ANSWER_006C")}));
}

void FAQController::ShowAssistantFinalDialog() {
    ShowRemark(FinaleRemark(SkinType::ASSISTANT, {"TUTOR_HELP_WARNING_1", "TUTOR_HELP_WARNING_2"}));
}

void FAQController::ShowNonTutorBlackOutForCostume() {
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    After(kBlackOutDelay, [this] { ShowBlackOutForCostume(); });
}

void FAQController::ShowNonTutorBlackOutForCostumeBtn() {
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    After(kBlackOutDelay, [this] { ShowBlackOutForBtnCostumes(); });
}

void FAQController::ShowBlackOutForCostume() const {
    ShowBlackOut(TUTOR_MAIN::MAIN_POINTER_WINDOW_COSTUME_PANEL, GameTag::btnCostumePanel, kCostumeTabHole, {0, 0});
}

void FAQController::ShowBlackOutForBtnCostumes() const {
    ShowBlackOut(TUTOR_MAIN::MAIN_POINTER_WINDOW_CHARACTER_PANEL, GameTag::CommonDialogPool, kCostumesHole,
                 kCostumesOffset);
}

void FAQController::ShowBlackOut(TUTOR_MAIN id, GameTag target, Vec2 holeSize, Vec2 holeOffset) const {
    Node* parent = Scene::FindByTag(EnumName(target));
    if (!parent) return;
    const auto hint = std::make_shared<FAQ>(FAQ_TYPE::POINTER, id, TUTOR_SUBBRANCH::DESERT);
    hint->SetWorkingLocation(LOCATION_TYPE::DESERT)
        .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION")
        .SetPointer(PointerType::BLACK_OUT, target, holeSize / Pointer::kHoleDiameter)
        .SetFinishCount(1);
    Pointer& pointer = MakePointer(parent);
    pointer.Setup(hint, false, hint->PointerScale());
    pointer.SetLocalPosition(*hint, holeOffset);
}

}  // namespace ferrowind
