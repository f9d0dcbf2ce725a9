#pragma once

#include <limits>
#include <memory>
#include <ranges>
#include <string_view>
#include <tuple>

#include "core/save/IDataContainer.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"

namespace ferrowind {

/// The save store: every piece of progress is a named value here. Reads come from memory, and a name never set reads
/// as 0 or ""; a change shows at once and is written in the background. Each type of value has its own names.
/// Main thread only.
class DataHelper {
public:
    static constexpr char PAUSE_GAME_TIME_PREF[] = "DataHelper_pause_time";

    /// Loads everything that the container holds. Destroying the store writes what is pending.
    explicit DataHelper(std::unique_ptr<IDataContainer> container);

    std::int64_t GetLong(std::string_view prefName) const;
    void SetLong(std::string_view prefName, std::int64_t value);
    /// Adds without overflow, clamps (to `min` first) and returns the new value.
    std::int64_t AppendLong(std::string_view prefName, std::int64_t value,
                            std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                            std::int64_t max = std::numeric_limits<std::int64_t>::max());

    double GetDouble(std::string_view prefName) const;
    void SetDouble(std::string_view prefName, double value);
    double AppendDouble(std::string_view prefName, double value, double min = std::numeric_limits<double>::lowest(),
                        double max = std::numeric_limits<double>::max());

    std::string GetString(std::string_view prefName) const;
    void SetString(std::string_view prefName, std::string_view value);

    std::int64_t GetPrefLong(std::string_view prefName) const;
    void SetPrefLong(std::string_view prefName, std::int64_t value);
    std::int64_t AppendPrefLong(std::string_view prefName, std::int64_t appendValue);

    /// When the game last paused or quit, in UTC.
    Ticks GetPauseTime() const;

    /// Null when there is no such record. The pointer is good until the record is deleted or the store replaced.
    template <class T>
    const T* Get(std::string_view key) const {
        const auto& records = std::get<StringMap<T>>(_data);
        const auto entry = records.find(key);
        return entry != records.end() ? &entry->second : nullptr;
    }

    /// Every record of one type, in no particular order. While one lives, the store refuses every change with
    /// `std::logic_error` before making it, since a change could free the record that a walk stands on or move the
    /// rest: gather what to change, and change it after the walk.
    template <class T>
    class Records {
    public:
        Records(const StringMap<T>& records, int& walks) : _values(std::ranges::ref_view(records)), _walks(walks) {
            ++_walks;
        }
        ~Records() { --_walks; }
        Records(const Records&) = delete;
        Records& operator=(const Records&) = delete;

        auto begin() const { return _values.begin(); }
        auto end() const { return _values.end(); }
        std::size_t size() const { return _values.size(); }

    private:
        std::ranges::values_view<std::ranges::ref_view<const StringMap<T>>> _values;
        int& _walks;
    };

    template <class T>
    Records<T> Get() const {
        return {std::get<StringMap<T>>(_data), _walks.count};
    }

    template <class T>
    void Set(T item) {
        RefuseDuringWalk(item.PrefName);
        std::get<StringMap<T>>(_data)[item.PrefName] = item;
        _container->Save({T::kType, std::move(item.PrefName), std::move(item.Value)});
    }

    template <class T>
    void Delete(T item) {
        RefuseDuringWalk(item.PrefName);
        std::get<StringMap<T>>(_data).erase(item.PrefName);
        _container->Delete({T::kType, std::move(item.PrefName)});
    }

    SaveData GetData() const;

    /// Makes `data` the whole saved game.
    void ApplyData(const SaveData& data);
    void Clear();

    /// Records the pause time and writes everything pending before it returns.
    void OnPause();
    /// The same at the end of a game, after which nothing more is written. Throws, naming the file and the reason,
    /// when some of the changes could not be written.
    void OnDestroy();

private:
    using Cache =
        std::tuple<StringMap<PrefLong>, StringMap<HashedLong>, StringMap<HashedString>, StringMap<HashedDouble>>;

    /// How many `Records` live. A walk stands on the store that it began on, so neither that store nor one that a
    /// move would replace may move while one lives; a store moved otherwise counts none.
    class Walks {
    public:
        Walks() = default;
        Walks(Walks&& other) { other.RefuseMove(); }
        Walks& operator=(Walks&& other) {
            RefuseMove();
            other.RefuseMove();
            return *this;
        }

        int count = 0;

    private:
        void RefuseMove() const;
    };

    static Cache Index(const SaveData& data);
    /// Throws, naming what was to change, while any `Records` lives.
    void RefuseDuringWalk(std::string_view what) const;

    // First, so that a move is refused before any other member moves.
    mutable Walks _walks;
    std::unique_ptr<IDataContainer> _container;
    Cache _data;
};

}  // namespace ferrowind
