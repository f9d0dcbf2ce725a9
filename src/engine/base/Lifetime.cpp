#include "engine/base/Lifetime.h"

#include <fmt/core.h>

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/Strings.h"

namespace ferrowind {
namespace {

/// A token remembers the value of its source's counter, and has ended once the counter has moved on. Counters are
/// reused but never freed, so a token may outlive everything else.
struct Counters {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> free;
};

Counters& TheCounters() {
    // Held in a union so that it is never destroyed: static objects give their counters back on exit.
    static union Immortal {
        Counters counters;
        Immortal() : counters() {}
        ~Immortal() {}
    } immortal;
    return immortal.counters;
}

std::uint64_t* TakeCounter() {
    auto& [all, free] = TheCounters();
    if (free.empty()) return &all.emplace_back();
    std::uint64_t* counter = free.back();
    free.pop_back();
    return counter;
}

constexpr std::uint64_t kEndedCounter = 1;

}  // namespace

Lifetime::Lifetime(const Object* object) : _current(&kEndedCounter) {
    if (object) *this = object->WhileAlive();
}

LifetimeSource::~LifetimeSource() {
    if (!_counter) return;
    ++*_counter;
    TheCounters().free.push_back(_counter);
}

Lifetime LifetimeSource::Token() const {
    if (_cancelled) return nullptr;
    if (!_counter) _counter = TakeCounter();
    Lifetime token;
    token._current = _counter;
    token._generation = *_counter;
    return token;
}

void LifetimeSource::Cancel() {
    Renew();
    _cancelled = true;
}

void LifetimeSource::Renew() {
    if (_counter) ++*_counter;
    _cancelled = false;
}

void ThrowDeadReference(const std::type_info& pointer) {
    std::string name = TypeName(pointer);
    name.pop_back();
    throw std::logic_error(fmt::format("Used a {} that is destroyed or was never set", name));
}

}  // namespace ferrowind
