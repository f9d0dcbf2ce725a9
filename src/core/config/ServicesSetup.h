#pragma once

#include <string>
#include <string_view>

namespace ferrowind {

class Fields;

/// The publisher's addresses and keys. Any of them may be empty, and a button that would only open it is then hidden.
struct ServicesSetup {
    static constexpr std::string_view kFile = "services";

    static const ServicesSetup& Get();

    void Describe(Fields& fields);

    std::string advertAppKey;
    std::string TermsOfUseLink;
    std::string PrivacyPolicyLink;
    /// The game's own page, which the rating dialog opens.
    std::string storeLink;
    /// The game's pages in the two phone stores. Nothing opens them on the desktop.
    std::string GOOGLE_PLAY_URL;
    std::string APP_STORE_URL;
    std::string supportMail;
    std::string supportSubject;
    std::string vkLink;
    std::string instaLink;
    std::string youtubeLink;
    std::string facebookLink;
};

}  // namespace ferrowind
