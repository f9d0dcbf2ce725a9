/*
 * Keeps the saved game in memory as one map for each record type and passes every change on to the
 * container. The typed getters and setters all go through the same templates, which look up or
 * replace a whole record by name. Loading and wholesale replacement both turn non-finite doubles
 * into 0 before indexing, whereas single writes are stored as given. Every change first checks
 * that no walk over the records is alive, and that includes the time stamp written on pause and at
 * the end.
 */
#include "core/save/DataHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/utils/MathA.h"
#include "engine/base/Log.h"

namespace ferrowind {
namespace {

bool HoldsNoFiniteNumber(const SavedRecord& record) {
    const double* number = std::get_if<double>(&record.Value);
    return number && !std::isfinite(*number);
}

/// No rule of the game gives a saved infinity or NaN a meaning, and either would spread through every sum it enters.
/// Such a value, from the disk or a cloud copy, is read as 0.
SaveData ReadNoFiniteNumberAsZero(SaveData data) {
    for (SavedRecord& record : data) {
        if (!HoldsNoFiniteNumber(record)) continue;
        Log::Warning("The saved double {} holds {}, which is no finite number, and is read as 0", record.PrefName,
                     std::get<double>(record.Value));
        // The literal must be a double: an integer 0 would switch the variant to another type, and
        // the import below would then fail to read it.
        record.Value = 0.0;
    }
    return data;
}

// Returns a copy, so the result outlives the record. A missing record yields the default of its
// type, 0 or an empty string.
template <class T>
auto ValueOrDefault(const T* record) {
    return record ? record->Value : T{}.Value;
}

// Takes only the records of its own type, so one name can exist once for each type. If a name
// comes twice within a type, the later one wins. A value that does not match its declared type
// throws.
template <class T>
void Import(const SaveData& data, StringMap<T>& records) {
    for (const auto& [type, name, value] : data) {
        if (type == T::kType) records[name] = {name, std::get<decltype(T::Value)>(value)};
    }
}

template <class T>
void Export(const StringMap<T>& records, SaveData& data) {
    for (const auto& [name, record] : records) data.push_back({T::kType, name, record.Value});
}

}  // namespace

// The data is read through the member, since the parameter has already been moved from. This
// relies on the container being declared before the data.
DataHelper::DataHelper(std::unique_ptr<IDataContainer> container)
    : _container(std::move(container)), _data(Index(ReadNoFiniteNumberAsZero(_container->GetData()))) {}

std::int64_t DataHelper::GetLong(std::string_view prefName) const {
    return ValueOrDefault(Get<HashedLong>(prefName));
}

void DataHelper::SetLong(std::string_view prefName, std::int64_t value) {
    Set(HashedLong{std::string(prefName), value});
}

// With 90 stored, adding 20 under a maximum of 100 stores and returns 100. Saturating first keeps
// a huge addition from wrapping round to the opposite bound.
std::int64_t DataHelper::AppendLong(std::string_view prefName, std::int64_t value, std::int64_t min, std::int64_t max) {
    const std::int64_t sum = MathA::Clamp(SaturatingAdd(GetLong(prefName), value), min, max);
    SetLong(prefName, sum);
    return sum;
}

double DataHelper::GetDouble(std::string_view prefName) const {
    return ValueOrDefault(Get<HashedDouble>(prefName));
}

void DataHelper::SetDouble(std::string_view prefName, double value) {
    Set(HashedDouble{std::string(prefName), value});
}

double DataHelper::AppendDouble(std::string_view prefName, double value, double min, double max) {
    const double sum = MathA::Clamp(GetDouble(prefName) + value, min, max);
    SetDouble(prefName, sum);
    return sum;
}

std::string DataHelper::GetString(std::string_view prefName) const {
    return ValueOrDefault(Get<HashedString>(prefName));
}

void DataHelper::SetString(std::string_view prefName, std::string_view value) {
    Set(HashedString{std::string(prefName), std::string(value)});
}

std::int64_t DataHelper::GetPrefLong(std::string_view prefName) const {
    return ValueOrDefault(Get<PrefLong>(prefName));
}

void DataHelper::SetPrefLong(std::string_view prefName, std::int64_t value) {
    Set(PrefLong{std::string(prefName), value});
}

// There are no bounds to give here, but the sum still stops at the limits of the type: adding 1 to
// the largest value leaves it unchanged.
std::int64_t DataHelper::AppendPrefLong(std::string_view prefName, std::int64_t appendValue) {
    const std::int64_t sum = SaturatingAdd(GetPrefLong(prefName), appendValue);
    SetPrefLong(prefName, sum);
    return sum;
}

Ticks DataHelper::GetPauseTime() const {
    return GetLong(PAUSE_GAME_TIME_PREF);
}

// Builds a fresh list from memory, one record type after another, so it includes changes that are
// still waiting to be written.
SaveData DataHelper::GetData() const {
    SaveData data;
    std::apply([&](const auto&... records) { (Export(records, data), ...); }, _data);
    return data;
}

// The check comes before anything is touched. Data with a non-finite double is cleaned and passed
// in again, which happens at most once, so memory and container receive the same values. Indexing
// comes before the container is replaced, so a record that cannot be indexed leaves both as they
// were.
void DataHelper::ApplyData(const SaveData& data) {
    RefuseDuringWalk("every record");
    if (std::ranges::any_of(data, HoldsNoFiniteNumber)) return ApplyData(ReadNoFiniteNumberAsZero(data));
    _data = Index(data);
    _container->Replace(data);
}

void DataHelper::Clear() {
    ApplyData({});
}

// The time is set before the container is told, so that it belongs to the pending changes being
// written.
void DataHelper::OnPause() {
    SetLong(PAUSE_GAME_TIME_PREF, Clock::UtcNow());
    _container->OnPause();
}

void DataHelper::OnDestroy() {
    SetLong(PAUSE_GAME_TIME_PREF, Clock::UtcNow());
    _container->OnDestroy();
}

// Called for both sides of a move assignment, because a walk refers to the counter and the maps of
// the store it began on.
void DataHelper::Walks::RefuseMove() const {
    if (count == 0) return;
    throw std::logic_error("The save store cannot move while its records are walked, since the walk stands on them");
}

void DataHelper::RefuseDuringWalk(std::string_view what) const {
    if (_walks.count == 0) return;
    throw std::logic_error(fmt::format(
        "The save store cannot change {} while its records are walked, since the walk stands on them", what));
}

// Visits each map of the tuple in turn, and every visit scans the whole list for its own type. A
// new record type needs only a place in the tuple.
DataHelper::Cache DataHelper::Index(const SaveData& data) {
    Cache cache;
    std::apply([&](auto&... records) { (Import(data, records), ...); }, cache);
    return cache;
}

}  // namespace ferrowind
