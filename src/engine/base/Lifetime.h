#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace ferrowind {

class Object;

/// Watches something that will end: an object, a component's time of being enabled, a run that can be cancelled.
/// Every callback is given one as its owner, and is dropped silently once it has ended. Main thread only.
class Lifetime {
public:
    /// Never ends.
    constexpr Lifetime() = default;
    /// Ends with the object, and has already ended for a null one.
    Lifetime(const Object* object);

    bool Alive() const { return !_current || *_current == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class LifetimeSource;

    const std::uint64_t* _current = nullptr;
    std::uint64_t _generation = 0;
};

/// The owner of a callback that must run whatever else is gone, such as one that pays or charges the player.
inline constexpr Lifetime kUnowned;

/// Hands out a `Lifetime` and ends it, at the latest when it is destroyed itself.
class LifetimeSource {
public:
    LifetimeSource() = default;
    ~LifetimeSource();
    LifetimeSource(const LifetimeSource&) = delete;
    LifetimeSource& operator=(const LifetimeSource&) = delete;

    Lifetime Token() const;

    /// Ends every token handed out so far, and all later ones until `Renew`.
    void Cancel();

    /// Ends every token handed out so far; later ones live.
    void Renew();

private:
    mutable std::uint64_t* _counter = nullptr;
    bool _cancelled = false;
};

using CancellationToken = Lifetime;
using CancellationSource = LifetimeSource;

/// Anything that a `Ref` can point at or that can own callbacks.
class Object {
public:
    virtual ~Object() = default;

    Lifetime WhileAlive() const { return _life.Token(); }

protected:
    Object() = default;

    /// Makes references test false before the memory goes.
    void EndLife() { _life.Cancel(); }

private:
    LifetimeSource _life;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointer);

/// The way to keep a node or a component across calls. Once the target is gone it tests false, converts to a null
/// pointer, and throws when it is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _life.Alive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowDeadReference(typeid(T*));
        return *_target;
    }

    /// Lets the target own a callback.
    operator Lifetime() const { return _target ? _life : Lifetime(nullptr); }

private:
    T* _target = nullptr;
    Lifetime _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace ferrowind
