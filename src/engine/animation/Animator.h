#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace ferrowind {

/// Plays one of its keyframed clips at a time, on game time. Disabled, it holds its pose.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the start, after putting back what the last clip moved. An unknown name is a logged error.
    void Play(std::string_view clip);
    /// Plays the clip that has this trigger.
    void SetTrigger(std::string_view trigger);
    /// Goes back to the rest pose.
    void Stop();

    const std::vector<Clip>& Clips() const { return _clips; }
    /// Empty while none plays.
    std::string_view CurrentClip() const;
    /// From 0 to 1 within the current clip.
    float NormalizedTime() const { return _time; }
    void SetNormalizedTime(float time);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// A clip that does not loop has reached its end.
    Event<> OnFinished;

protected:
    void OnCreate() override;

private:
    void Update() override;
    void PlayWhere(std::string Clip::*key, std::string_view value);
    void BindOnce();
    void Pose() const;

    std::vector<Clip> _clips;
    /// Whether the first clip starts by itself.
    bool _autoplay = true;
    /// Starts it at a random moment, so that neighbours do not move in step.
    bool _randomPhase = false;
    float _speed = 1;

    const Clip* _current = nullptr;
    float _time = 0;
    bool _finished = false;
    bool _bound = false;
};

/// A figure made of sprite nodes, its bones, with clips and skins.
class Skeleton final : public Animator {
public:
    void Describe(Fields& fields) override;

    /// Shows the nodes that the skin lists, and hides those that only other skins list.
    void SetSkin(std::string_view name);
    const std::string& Skin() const { return _skin; }

    Node* FindBone(std::string_view name) const { return GetNode().Find(name); }
    /// Fades the whole figure.
    CanvasGroup& Fader() const;

private:
    struct SkinParts {
        std::string name;
        std::vector<Ref<Node>> show;

        void Describe(Fields& fields);
    };

    void OnCreate() override;

    std::vector<SkinParts> _skins;
    std::string _skin;
};

}  // namespace ferrowind
