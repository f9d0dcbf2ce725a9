#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace ferrowind {

struct FieldValue;

/// The key of a translated text. As a field it is checked when the content loads.
struct Term {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Term&) const = default;
};

void ReadField(Term& member, const FieldValue& value);

/// The texts of `content/text/LANGUAGE/*.json`. A language is its ISO 639-1 code.
namespace Localization {

inline constexpr std::string_view kFallbackLanguage = "en";

/// An unknown term is a logged error and shows as its key; the empty term is the empty text.
std::string Translate(std::string_view term);
bool HasTerm(std::string_view term);

const std::string& Language();
std::vector<std::string> Languages();
/// Takes a code or an English name, and ignores a language that the game lacks. The choice is not saved.
void SetLanguage(std::string_view language);
inline Event<> OnLanguageChanged;

/// The keys of one language, sorted. Throws `ContentError` for a broken file or a term given twice.
std::vector<std::string> TermsOf(std::string_view language);

/// For the engine: takes the "language" preference, else the system's language, else English.
void Start(std::string_view systemLanguage);

}  // namespace Localization
}  // namespace ferrowind
