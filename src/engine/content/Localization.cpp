/*
 * Finds the text for a term in the current language and, where that lacks it, in English. A
 * language's JSON files are read when its texts are first needed and then kept, so a broken file
 * throws from whichever call needs them first. The current language is shared state that `Start`
 * sets silently, while `SetLanguage` also tells the listeners. `Start` consults the preferences,
 * so they must be open by then.
 */
#include "engine/content/Localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Preferences.h"

namespace ferrowind {
namespace {

using Texts = StringMap<std::string>;

/// A term that every language defines as its own name in English.
constexpr std::string_view kLanguageNameTerm = "LANGUAGE_ENGLISH_NAME";

std::string current{Localization::kFallbackLanguage};

int LineAt(std::string_view text, std::size_t offset) {
    return static_cast<int>(std::ranges::count(text.substr(0, offset), '\n')) + 1;
}

// Adds to the texts of the language's earlier files, which is how a term in two files is noticed.
void ReadTexts(const std::string& file, Texts& texts) {
    const std::string source = Content::ReadText(file);
    const std::string shownName = "content/" + file;
    nlohmann::json terms;
    try {
        terms = nlohmann::json::parse(source);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError({shownName, LineAt(source, error.byte)}, error.what());
    }
    for (const auto& [term, text] : terms.items()) {
        // `emplace` keeps an existing entry and reports false, so a repeated term falls through to
        // the error.
        if (text.is_string() && texts.emplace(term, text.get<std::string>()).second) continue;
        throw ContentError({shownName, LineAt(source, source.find('"' + term + '"'))},
                           term + (text.is_string() ? " is already in another file" : " is not a text"));
    }
}

// A language is stored only once all its files are read. After an error nothing is kept, and the
// next call reads them again.
const Texts& TextsOf(std::string_view language) {
    static StringMap<Texts> loaded;
    if (const auto found = loaded.find(language); found != loaded.end()) return found->second;
    Texts texts;
    const std::string folder = fmt::format("text/{}", language);
    for (const auto& name : Content::List(folder, ".json")) ReadTexts(fmt::format("{}/{}.json", folder, name), texts);
    return loaded.emplace(language, std::move(texts)).first->second;
}

/// The game's language with this code or this English name.
std::optional<std::string> Recognise(std::string_view wanted) {
    const auto languages = Localization::Languages();
    // A code is tried first because it needs no texts, while a name may load every language.
    if (std::ranges::count(languages, wanted) > 0) return std::string(wanted);
    for (const std::string& language : languages) {
        if (wanted.empty()) break;
        const Texts& texts = TextsOf(language);
        const auto name = texts.find(kLanguageNameTerm);
        if (name != texts.end() && name->second == wanted) return language;
    }
    return std::nullopt;
}

}  // namespace

void ReadField(Term& member, const FieldValue& value) {
    if (!Localization::HasTerm(value.text)) value.Reject("is not a term");
    member.key = value.text;
}

std::string Localization::Translate(std::string_view term) {
    if (term.empty()) return {};
    for (const std::string_view language : {std::string_view(current), kFallbackLanguage}) {
        const Texts& texts = TextsOf(language);
        if (const auto found = texts.find(term); found != texts.end()) return found->second;
    }
    Log::Error("There is no text for the term {}", term);
    return std::string(term);
}

bool Localization::HasTerm(std::string_view term) {
    // English counts too, since `Translate` falls back on it.
    return TextsOf(current).contains(term) || TextsOf(kFallbackLanguage).contains(term);
}

const std::string& Localization::Language() {
    return current;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(Content::PathOf("text"))) {
        if (entry.is_directory()) languages.push_back(entry.path().filename());
    }
    // Directory order is unspecified.
    std::ranges::sort(languages);
    return languages;
}

void Localization::SetLanguage(std::string_view language) {
    const auto known = Recognise(language);
    // `current` is replaced before the event runs, so listeners already see the new language.
    // Choosing the same one again raises no event.
    if (known && std::exchange(current, *known) != *known) OnLanguageChanged();
}

std::vector<std::string> Localization::TermsOf(std::string_view language) {
    std::vector<std::string> terms;
    // Terms that only English has are not added.
    for (const auto& [term, text] : TextsOf(language)) terms.push_back(term);
    std::ranges::sort(terms);
    return terms;
}

void Localization::Start(std::string_view systemLanguage) {
    auto language = Recognise(Preferences::GetString("language"));
    if (!language) language = Recognise(systemLanguage);
    current = language.value_or(std::string(kFallbackLanguage));
}

}  // namespace ferrowind
