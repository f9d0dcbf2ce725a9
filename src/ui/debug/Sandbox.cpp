/*
 * Small components for trying out the message bus, the stored data and the random values. Money
 * amounts travel as an int in the bundle of MONEY_CHANGED: TestSceneController sends them, and it
 * logs them and TestMoneyCounter shows them for as long as each is enabled. Nothing is added up on
 * the way, so the label shows the amount of the latest message.
 */
#include "ui/debug/Sandbox.h"

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/save/DataHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<GameDebug, TestMoneyCounter, TestSceneController> kTypes;

constexpr int kLeastProduct = 100;
constexpr int kMostProduct = 999;

void AnnounceMoney(int money) {
    // The amount must stay an int, as both listeners read it back with Get<int>.
    Messenger::Broadcast(MessengerKeys::MONEY_CHANGED, Bundle().Set(BundleKeys::MONEY, money));
}

}  // namespace

void TestMoneyCounter::OnEnable() {
    Messenger::AddListener(MessengerKeys::MONEY_CHANGED, WhileEnabled(), [this](const Bundle& bundle) {
        Require<Label>().SetText(fmt::format("{}$", bundle.Get<int>(BundleKeys::MONEY)));
    });
}

void TestSceneController::Describe(Fields& fields) {
    fields.Required("_testImg", _testImg);
    fields.Required("btnMoney", btnMoney);
    fields.Optional("_currentProduct", _currentProduct);
    fields.Optional("_deltaProduct", _deltaProduct);
}

void TestSceneController::OnEnable() {
    Messenger::AddListener(MessengerKeys::MONEY_CHANGED, WhileEnabled(),
                           [](const Bundle& bundle) { Log::Info(" Money = {}$", bundle.Get<int>(BundleKeys::MONEY)); });
}

void TestSceneController::Start() {
    btnMoney->OnClick.Add(this, AddMoney);
}

void TestSceneController::AddMoney() {
    // Stores 10 whatever was there before, so a second tap leaves the same value.
    Context::DataHelper->SetLong("MONEY", 10);
}

void TestSceneController::Add10Money() {
    AnnounceMoney(10);
}

void TestSceneController::Add20Money() {
    AnnounceMoney(20);
}

void TestSceneController::TestEasyBtns() {
    Log::Info("Вывести что-нибудь");
    // Only the three colours are random; alpha stays at 1 to keep the image opaque.
    _testImg->SetColor({Random::Value(), Random::Value(), Random::Value(), 1});
}

void TestSceneController::AddProduct() {
    // The upper bound is left out of the draw, so one is added to let 999 come up.
    _deltaProduct = Random::Range(kLeastProduct, kMostProduct + 1);
    // The sum stops at the type's limit instead of overflowing.
    _currentProduct = SaturatingAdd(_currentProduct, _deltaProduct);
}

}  // namespace ferrowind
