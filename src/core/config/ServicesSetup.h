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
    std::string storeLink;
    std::string supportMail;
    std::string supportSubject;
    std::string vkLink;
    std::string instaLink;
    std::string youtubeLink;
    std::string facebookLink;
};

}  // namespace ferrowind
