#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>

namespace ferrowind {

/// Something that wants to be reset when it is given back to a pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

/// Keeps the objects that are given back, for the next request. It does not track those that are out, and neither
/// shows nor hides them. `T` is a handle that tests false when its object is absent or gone, such as a `Ref`.
template <class T>
class Pool {
public:
    static constexpr int kUnbounded = std::numeric_limits<int>::max();

    explicit Pool(int max = kUnbounded) : _max(max) {}
    virtual ~Pool() = default;

    /// The free object that was given back earliest and still exists, or else a new one.
    T Obtain() {
        ForgetDestroyed();
        if (_freeObjects.empty()) return NewObject();
        T object = std::move(_freeObjects.front());
        _freeObjects.pop_front();
        return object;
    }

    /// A full pool leaves the object where it is.
    void Free(T poolObject) {
        if (!poolObject) throw std::invalid_argument("object cannot be null.");
        if (GetFree() < _max) _freeObjects.push_back(poolObject);
        _peak = std::max(_peak, GetFree());
        if (auto* poolable = dynamic_cast<IPoolable*>(&*poolObject)) poolable->Reset();
    }

    /// Destroys the free objects.
    void Clear() {
        ForgetDestroyed();
        for (const T& object : _freeObjects) Destroy(object);
        _freeObjects.clear();
    }

    int GetFree() const {
        return static_cast<int>(std::ranges::count_if(_freeObjects, [](const T& object) { return !!object; }));
    }

    /// The most free objects that it will hold, and the most that it has held.
    int Max() const { return _max; }
    int Peak() const { return _peak; }

protected:
    virtual T NewObject() = 0;
    virtual void Destroy(const T&) {}

private:
    void ForgetDestroyed() {
        std::erase_if(_freeObjects, [](const T& object) { return !object; });
    }

    std::deque<T> _freeObjects;
    int _max;
    int _peak = 0;
};

}  // namespace ferrowind
