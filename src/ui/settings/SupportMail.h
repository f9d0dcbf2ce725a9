#pragma once

#include <string>

namespace ferrowind {

/// A letter to the support team, with what they need to know of the device already written in.
struct SupportMail {
    std::string address;
    std::string subject;
    std::string device;
    std::string system;
    std::string version;
    std::string country;
    /// Empty while the advert network has none, as the stand-in does.
    std::string advertisingId{};

    static SupportMail FromThisDevice();

    /// A mailto address. Every value is percent-encoded, so none can add a field of its own.
    std::string Link() const;
};

}  // namespace ferrowind
