/*
 * Runs scenery that loops by itself: snow that comes and goes, drifting clouds, and dry spells
 * that alternate with storms. The storm cycle reads the stored weather, applies it at once, waits,
 * fades into the opposite weather, stores that and begins again. The rain flag still holds the old
 * weather while a change is handed out, which tells the sky and the puddles whether to fade or to
 * jump. Clouds are only told to darken or clear; their flight is a separate tween that restarts
 * itself.
 */
#include "locations/scenery/Weather.h"

#include "engine/base/Random.h"
#include "engine/content/Preferences.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {

/// Fades its sprite of falling snow out and in by turns.
class SnowController final : public Component {
private:
    static constexpr float kShortestSpell = 30;
    static constexpr float kLongestSpell = 60;
    static constexpr float kFadeSeconds = 2;

    static float GetTime() { return Random::Range(kShortestSpell, kLongestSpell); }

    void Start() override {
        // The snow is left as the scene shows it for the first spell. After that SnowOff and
        // SnowOn schedule each other, each time with a newly drawn wait.
        After(GetTime(), [this] { SnowOff(); });
    }

    void SnowOff() {
        Tweens::Fade(Require<SpriteRenderer>(), 0, kFadeSeconds);
        // The wait is started along with the fade, not after it. Even the shortest spell, 30
        // seconds, far outlasts the fade of 2.
        After(GetTime(), [this] { SnowOn(); });
    }

    void SnowOn() {
        Tweens::Fade(Require<SpriteRenderer>(), 1, kFadeSeconds);
        After(GetTime(), [this] { SnowOff(); });
    }
};

/// Gives other sprites the colour of its own, so that all the ground darkens with the sky.
class SharedTint final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("followers", _followers); }

private:
    void LateUpdate() override {
        const Color tint = Require<SpriteRenderer>().GetColor();
        // The whole colour is replaced on each pass, so a follower cannot keep a tint of its own.
        for (const Ref<SpriteRenderer>& follower : _followers) follower->SetColor(tint);
    }

    std::vector<Ref<SpriteRenderer>> _followers;
};

namespace {

const ComponentTypes<CloudInSky, Puddle, CloudsController, SnowController, SharedTint> kTypes;

constexpr std::string_view kRainKey = "START_IN_DESERT_RAIN_";
constexpr float kTintSeconds = 1;
constexpr float kPuddleSeconds = 2;

/// Whole numbers from `min` to below `bound`.
struct WholeRange {
    int min;
    int bound;

    int Draw() const { return Random::Range(min, bound); }
};

constexpr WholeRange kStormSeconds{20, 60};
constexpr WholeRange kDrySeconds{60, 90};
// At least 2 seconds, as long as the slowest fade (kPuddleSeconds). The next spell sets the same
// weather again with no fade, and a shorter pause would cut the change off with a jump.
constexpr WholeRange kSettlingSeconds{2, 5};
constexpr WholeRange kHeadStartPixels{-200, 600};

Wait SecondsIn(const WholeRange& range) {
    return Seconds(static_cast<float>(range.Draw()));
}

}  // namespace

void CloudInSky::Describe(Fields& fields) {
    fields.Required("_spriteObject", _spriteObject);
    fields.Required("_particleSystem", _particleSystem);
    fields.Required("_positionX", _positionX);
    fields.Required("_timeFly", _timeFly);
    fields.Required("_stormCloud", _stormCloud);
}

void CloudInSky::Start() {
    MoveCloud();
    const bool hasHeadStart = Random::Range(0, 10) < 5;
    if (!hasHeadStart) return;
    // Integer division drops the fraction towards zero: a draw of 599 gives 5, -150 gives -1, and
    // everything from -99 to 99 gives 0.
    const int wholeUnits = kHeadStartPixels.Draw() / 100;
    GetNode().SetPosition({static_cast<float>(wholeUnits), _startPosition.y});
}

void CloudInSky::OnDisable() {
    Tweens::Kill(&GetNode());
}

void CloudInSky::MoveCloud() {
    // Each later pass begins at the position noted in OnEnable, so a head start affects the first
    // pass alone.
    Tweens::MoveX(GetNode(), _positionX, _timeFly).SetEase(Ease::Linear).OnComplete([this] {
        GetNode().SetPosition(_startPosition);
        MoveCloud();
    });
}

void CloudInSky::StartLighting() {
    Tweens::Tint(*_spriteObject, _stormCloud, kTintSeconds);
    for (const Ref<ParticleSystem>& effect : _particleSystem) effect->Play();
}

void CloudInSky::StopLighting() {
    Tweens::Tint(*_spriteObject, {}, kTintSeconds);
    for (const Ref<ParticleSystem>& effect : _particleSystem) effect->Stop();
}

void Puddle::Describe(Fields& fields) {
    fields.Required("_puddleObject", _puddleObject);
    fields.Required("_effectRipples", _effectRipples);
}

void Puddle::StartPuddle(bool isActivate) {
    _effectRipples->Play();
    _puddleObject->SetActive(true);
    ScaleTo(1, !isActivate);
}

void Puddle::StopPuddle(bool isActivate) {
    _effectRipples->Stop();
    ScaleTo(0, isActivate);
    // Must follow ScaleTo, which replaces the tween that this callback hangs on. The node stays
    // active until the puddle has shrunk.
    _sequenceStopRain.OnComplete([puddle = _puddleObject] { puddle->SetActive(false); });
}

void Puddle::ScaleTo(float scale, bool gradually) {
    // Ends a drain still under way, so that its callback cannot hide a puddle that has begun to
    // fill again.
    _sequenceStopRain.Kill();
    _sequenceStopRain = Tweens::Scale(*_puddleObject, scale, gradually ? kPuddleSeconds : 0);
}

void CloudsController::Describe(Fields& fields) {
    fields.Required("_sky", _sky);
    fields.Required("_stormColor", _stormColor);
    fields.Required("_rainEffects", _rainEffects);
    fields.Required("_cloudInSky", _cloudInSky);
    fields.Required("_puddles", _puddles);
}

void CloudsController::OnDisable() {
    if (_sky) Tweens::Kill(_sky.Get());
}

void CloudsController::CheckRain() {
    const int noted = Preferences::GetInt(kRainKey);
    // Any other stored number leaves the flag alone. It starts as false, so the first spell is
    // then dry.
    if (noted == 0 || noted == 1) _isRain = noted == 1;
    StartRoutine(Spell());
}

Routine CloudsController::Spell() {
    if (_isRain) {
        StartStorm();
        co_await SecondsIn(kStormSeconds);
        StopStorm();
    } else {
        StopStorm();
        co_await SecondsIn(kDrySeconds);
        StartStorm();
    }
    // Stored after the switch, so it names the weather now on. Leaving in the middle of a storm
    // keeps the 1 written when that storm began.
    Preferences::SetInt(kRainKey, _isRain ? 1 : 0);
    co_await SecondsIn(kSettlingSeconds);
    CheckRain();
}

void CloudsController::StartStorm() {
    Tweens::Tint(*_sky, _stormColor, _isRain ? 0 : kTintSeconds);
    for (const Ref<ParticleSystem>& effect : _rainEffects) effect->Play();
    for (const Ref<CloudInSky>& cloud : _cloudInSky) cloud->StartLighting();
    for (const Ref<Puddle>& puddle : _puddles) puddle->StartPuddle(_isRain);
    // Set last: the tint and the puddles above need the weather from before the call. From dry,
    // the sky takes 1 second and the puddles 2; when it was raining already, both change at once.
    _isRain = true;
}

void CloudsController::StopStorm() {
    Tweens::Tint(*_sky, {}, _isRain ? kTintSeconds : 0);
    for (const Ref<ParticleSystem>& effect : _rainEffects) effect->Stop();
    for (const Ref<CloudInSky>& cloud : _cloudInSky) cloud->StopLighting();
    for (const Ref<Puddle>& puddle : _puddles) puddle->StopPuddle(_isRain);
    _isRain = false;
}

}  // namespace ferrowind
