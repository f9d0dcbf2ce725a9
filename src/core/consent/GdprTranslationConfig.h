#pragma once

#include <string>
#include <string_view>

namespace ferrowind {

class Fields;

/// The terms that the consent view shows, so that the wording can change without touching the view. Of the eight the
/// view uses the title, the full text and the two answers; the others stay as its template has them.
struct GdprTranslationConfig {
    static constexpr std::string_view kFile = "GdprConfigs/GdprTranslationConfig";

    void Describe(Fields& fields);

    std::string TitleTranslationKey;
    std::string DescriptionTranslationKey;
    std::string TermsOfUseTranslationKey;
    std::string AndArticleTranslationKey;
    std::string PrivacyPoliceTranslationKey;
    std::string PrivacyFullText;
    std::string AcceptButtonTranslationKey;
    std::string DeclineButtonTranslationKey;
};

}  // namespace ferrowind
