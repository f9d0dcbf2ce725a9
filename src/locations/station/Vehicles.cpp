/*
 * Animates the vehicles of the station scene with tweens and timed routines. For a sale,
 * `CarController` sends the waiting white truck out of sight and, once it is gone, creates a
 * second one that carries the load into the distance while the pillars go down and up. For a
 * delivery, the green truck leaves and creates its own replacement. The steps are tied together by
 * durations as well as callbacks, so the constants have to be changed together.
 */
#include "locations/station/Vehicles.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<WhiteCar, GreenCar, CarController, Helicopter> kTypes;

constexpr float kLoadingX = 2.5f;
constexpr float kOutOfSightX = 4.93f;
constexpr float kShuntSeconds = 1;
constexpr float kShuntWheelSeconds = 0.7f;
constexpr float kWheelSeconds = 1.3f;
// This covers the waiting truck's way out and back, 1 + 1 seconds, and outlasts a leaving green
// truck, which is gone after 0.8 + 1.
constexpr float kBusySeconds = 2;

constexpr float kLegSeconds = 3;
constexpr float kGateStopSeconds = 1;
constexpr float kGateScale = 0.85f;
constexpr float kGateScaleSeconds = 2;
constexpr float kFarScale = 0.7f;
constexpr float kFarScaleSeconds = 5;

constexpr float kPillarDownY = -0.265f;
constexpr float kPillarSeconds = 1;
constexpr float kPillarDownSeconds = 2;

constexpr float kDeliverySeconds = 1.2f;
constexpr float kReplacementDelay = 0.8f;
constexpr float kReplacedLifeSeconds = 1;
constexpr int kFewestKept = 3;
constexpr int kMostKept = 9;

void TurnWheels(const std::vector<Ref<Node>>& wheels, float seconds) {
    // The turn is relative, so each call adds one full revolution to whatever angle the wheels
    // have.
    for (Node* wheel : wheels) Tweens::Rotate(*wheel, -360, seconds).SetRelative().SetEase(Ease::Linear);
}

}  // namespace

void WhiteCar::Describe(Fields& fields) {
    fields.Required("_wheelsCar", _wheelsCar);
    fields.Required("_productsCar", _productsCar);
    fields.Required("_smokeInWheel", _smokeInWheel);
}

void WhiteCar::UpdateProductInCar(float percent) {
    // In single precision, so that ten pieces at 35 percent are three.
    const float shown = RoundHalfEven(static_cast<float>(_productsCar.size()) * 0.01f * percent);
    for (std::size_t index = 0; index < _productsCar.size(); ++index) {
        // Eight pieces at 40 percent give 3.2, rounded to 3, so pieces 0, 1 and 2 show. At 0
        // percent all are hidden.
        _productsCar[index]->SetActive(static_cast<float>(index) < shown);
    }
}

void WhiteCar::DriveToStation() {
    UpdateProductInCar(0);
    Tweens::MoveX(GetNode(), kLoadingX, kShuntSeconds).SetEase(Ease::Linear);
}

void WhiteCar::DriveFirstCar(Action onLeft) {
    TurnWheels(_wheelsCar, kShuntWheelSeconds);
    Tweens::MoveX(GetNode(), kOutOfSightX, kShuntSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, onLeft = std::move(onLeft)] {
            // The truck turns back empty before `onLeft` runs. The callback cannot read the load
            // from it, which is why the controller keeps the percentage itself.
            DriveToStation();
            onLeft();
        });
}

void WhiteCar::DriveSecondCar(Vec2 target, Vec2 targetTwo, float percent, Action onArrival) {
    // The callback runs first, while the truck and this lambda's captures still exist; destruction
    // is the last step.
    const auto arrive = [this, onArrival = std::move(onArrival)] {
        onArrival();
        GetNode().Destroy();
    };
    // The wheels turn on both legs, the second as well: a truck that slid along on still wheels would look wrong.
    const auto setOff = [this] {
        _smokeInWheel->Play();
        TurnWheels(_wheelsCar, kWheelSeconds);
    };
    UpdateProductInCar(percent);
    setOff();
    // The first leg takes 3 seconds, the stop 1 and the second leg 3, so the truck arrives after
    // 7. The last scaling is set for 5 seconds but the truck is destroyed 3 seconds into it, at a
    // scale of about 0.85 - 0.15 * 3 / 5 = 0.76.
    Sequence(this)
        .Append(Tweens::Move(GetNode(), target, kLegSeconds).SetEase(Ease::Linear))
        .Join(Tweens::Scale(GetNode(), kGateScale, kGateScaleSeconds).SetEase(Ease::Linear))
        .AppendCallback([this] { _smokeInWheel->Stop(); })
        .AppendInterval(kGateStopSeconds)
        .AppendCallback(setOff)
        .Append(Tweens::Move(GetNode(), targetTwo, kLegSeconds).SetEase(Ease::Linear).OnComplete(arrive))
        .Join(Tweens::Scale(GetNode(), kFarScale, kFarScaleSeconds).SetEase(Ease::Linear));
}

void GreenCar::Describe(Fields& fields) {
    fields.Required("_wheels", _wheels);
    fields.Required("_products", _products);
    fields.Required("_smoke", _smoke);
    fields.Required("_startPoint", _startPoint);
    fields.Required("_endPoint", _endPoint);
}

void GreenCar::GetPoints(Node& start, Node& end) {
    _startPoint = start;
    _endPoint = end;
}

void GreenCar::Start() {
    // A replacement is copied from a truck that has just hidden part of its cargo, so every piece
    // is shown again.
    for (Node* piece : _products) piece->SetActive(true);
    // This has to be saved before the drive moves the node, because the replacement is created at
    // this spot.
    _startPosition = GetNode().Position();
    StartRoutine(Drive(_startPoint, Ease::OutSine, false));
}

void GreenCar::DriveFromStation() {
    // The limit, from 3 to 9, is drawn again on each pass. Pieces from index 10 up are always
    // hidden, those up to index 3 always stay, and between them the loop ends at the first draw
    // that is not below the index. The signed index starts at -1 for an empty list, which skips
    // the loop.
    for (int index = Saturate<int>(_products.size()) - 1; index > Random::Range(kFewestKept, kMostKept + 1); --index) {
        _products[static_cast<std::size_t>(index)]->SetActive(false);
    }
    StartRoutine(Drive(_endPoint, Ease::InSine, true));
}

Routine GreenCar::Drive(Ref<Node> target, Ease ease, bool isRestart) {
    for (ParticleSystem* smoke : _smoke) smoke->Play();
    TurnWheels(_wheels, kWheelSeconds);
    Tweens::MoveX(GetNode(), target->Position().x, kDeliverySeconds).SetEase(ease).OnComplete([this] {
        for (ParticleSystem* smoke : _smoke) smoke->Stop();
    });
    // An arriving truck is finished here; only a departing one goes on to replace itself.
    if (!isRestart) co_return;

    co_await Seconds(kReplacementDelay);
    // The copy appears after 0.8 seconds, while this truck is still on its 1.2 second drive. It is
    // given both points because its own start and later departure steer by them.
    Instantiate<GreenCar>(GetNode(), GetNode().Parent(), _startPosition).GetPoints(*_startPoint, *_endPoint);
    GetNode().Destroy(kReplacedLifeSeconds);
}

void CarController::Describe(Fields& fields) {
    fields.Required("_firstCar", _firstCar);
    fields.Required("_secondCar", _secondCar);
    fields.Required("_secondPoint", _secondPoint);
    fields.Required("_thirdPoint", _thirdPoint);
    fields.Required("_pillars", _pillars);
}

void CarController::UpdateProductInFirstCar(float percent) {
    // The percentage is kept apart from the truck's look, so that `RemoveProductInFirstCar` can
    // change what is shown without changing the load of the next sale.
    percentProductSecondCar = percent;
    _firstCar->UpdateProductInCar(percent);
}

Routine CarController::DriveSale() {
    Require<AudioSource>().Play();
    // The flag is only raised and lowered here, not tested, so a caller has to ask
    // `IsReadyWhiteCar` before starting another sale.
    isReadyWhiteCar = false;
    _firstCar->DriveFirstCar([this] { DriveSecondCar(); });
    co_await Seconds(kBusySeconds);
    isReadyWhiteCar = true;
}

Routine CarController::DriveDelivery() {
    isReadyGreenCar = false;
    // Without a green truck in the scene nothing drives, but the flag still runs through its busy
    // time.
    if (auto* car = Scene::Find<GreenCar>()) car->DriveFromStation();
    co_await RealSeconds(kBusySeconds);
    isReadyGreenCar = true;
}

void CarController::DriveSecondCar() {
    Instantiate<WhiteCar>(_secondCar, &GetNode())
        .DriveSecondCar(_secondPoint->Position(), _thirdPoint->Position(), percentProductSecondCar,
                        [this] { Require<AudioSource>().Stop(); });
    StartRoutine(LowerPillars());
}

Routine CarController::LowerPillars() {
    // The wait matches the truck's first leg. The pillars sink during its 1 second stop, and start
    // to rise 2 seconds after they began to sink, when it is 1 second into its second leg.
    co_await Seconds(kLegSeconds);
    for (Node* pillar : _pillars) Tweens::LocalMoveY(*pillar, kPillarDownY, kPillarSeconds).SetEase(Ease::Linear);
    co_await Seconds(kPillarDownSeconds);
    for (Node* pillar : _pillars) Tweens::LocalMoveY(*pillar, 0, kPillarSeconds).SetEase(Ease::Linear);
}

void Helicopter::Describe(Fields& fields) {
    fields.Required("_endPositionX", _endPositionX);
    fields.Required("_duration", _duration);
}

void Helicopter::Start() {
    // The loop has no end of its own, so its owner ties it to the time that the component is
    // enabled.
    Tweens::MoveX(GetNode(), _endPositionX, _duration).SetLoops(kForever).SetOwner(WhileEnabled());
}

}  // namespace ferrowind
