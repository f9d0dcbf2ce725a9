#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace ferrowind {

/// Fills a record from `content/setups/NAME.xml`. Throws `ContentError`.
void FillSetup(std::string_view name, const Fields& fields);

/// For each table that the program uses, the function that loads it.
std::vector<void (*)()>& SetupLoaders();

/// A read-only table, loaded on first use and shared by all, and loaded again after a test supplies content or forgets
/// it (`Content::Generation`). `T` is a record that names its file:
///
///     struct FloorsSetup {
///         static constexpr std::string_view kFile = "floors";
///         void Describe(Fields& fields) { fields.Required("_levels", _levels); }
///         std::vector<TowerLevel> _levels;
///     };
///
/// A member `Setup<FloorsSetup> _floorsSetup;` is then all that a component needs.
template <Record T>
class Setup {
public:
    static const T& Get() {
        static T table;
        static int loadedIn = kNever;
        if (loadedIn != Content::Generation()) {
            T loaded{};
            FillSetup(T::kFile, Fields::Of(loaded));
            table = std::move(loaded);
            loadedIn = Content::Generation();
        }
        static_cast<void>(kListed);
        return table;
    }

    const T* operator->() const { return &Get(); }
    const T& operator*() const { return Get(); }

private:
    static constexpr int kNever = -1;
    static inline const bool kListed = SetupLoaders().emplace_back([] { Get(); }) != nullptr;
};

}  // namespace ferrowind
