#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ferrowind {

/// An ascending queue over a sorted list, for a few dozen elements. Of equal ones the newest comes first.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(_objects.size()); }

    void Enqueue(T obj) {
        const auto place = std::lower_bound(_objects.begin(), _objects.end(), obj);
        _objects.insert(place, std::move(obj));
    }

    const T& Peek() const {
        if (_objects.empty()) throw std::logic_error("Queue is empty.");
        return _objects.front();
    }

    T Dequeue() {
        T first = Peek();
        _objects.erase(_objects.begin());
        return first;
    }

    /// Removes the first element that equals the argument, if there is one.
    template <class Comparable>
    bool Remove(const Comparable& removableObject) {
        const auto found = std::find(_objects.begin(), _objects.end(), removableObject);
        if (found == _objects.end()) return false;
        _objects.erase(found);
        return true;
    }

    auto begin() const { return _objects.begin(); }
    auto end() const { return _objects.end(); }

private:
    std::vector<T> _objects;
};

}  // namespace ferrowind
