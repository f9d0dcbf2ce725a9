/*
 * Gives the rest of the program read access to one shared set of publisher settings, filled by
 * binding named fields to string members.
 */
#include "core/config/ServicesSetup.h"

#include "engine/content/Setup.h"

namespace ferrowind {

const ServicesSetup& ServicesSetup::Get() {
    return Setup<ServicesSetup>::Get();
}

// Each name here is the key looked up in the setup, so renaming one cuts it off from existing
// data. All are optional, so a setup may leave some out.
void ServicesSetup::Describe(Fields& fields) {
    fields.Optional("advertAppKey", advertAppKey);
    fields.Optional("TermsOfUseLink", TermsOfUseLink);
    fields.Optional("PrivacyPolicyLink", PrivacyPolicyLink);
    fields.Optional("storeLink", storeLink);
    fields.Optional("GOOGLE_PLAY_URL", GOOGLE_PLAY_URL);
    fields.Optional("APP_STORE_URL", APP_STORE_URL);
    fields.Optional("supportMail", supportMail);
    fields.Optional("supportSubject", supportSubject);
    fields.Optional("vkLink", vkLink);
    fields.Optional("instaLink", instaLink);
    fields.Optional("youtubeLink", youtubeLink);
    fields.Optional("facebookLink", facebookLink);
}

}  // namespace ferrowind
