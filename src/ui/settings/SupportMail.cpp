/*
 * Writes a mailto link that opens a letter with the details of the device already in its body.
 * `FromThisDevice` gathers the plain values, and `Link` encodes them while it fits them into the
 * template, so the fields must not be encoded beforehand.
 */
#include "ui/settings/SupportMail.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "core/config/ServicesSetup.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"

namespace ferrowind {
namespace {

#ifdef __ANDROID__
constexpr std::string_view kAdvertisingIdName = "adid";
#else
constexpr std::string_view kAdvertisingIdName = "idfa";
#endif

// The characters that may stand unencoded anywhere in a URI.
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::string PercentEncode(std::string_view text, std::string_view alsoKept = {}) {
    std::string encoded;
    for (const char byte : text) {
        const bool isKept = kUnreserved.find(byte) != text.npos || alsoKept.find(byte) != text.npos;
        // Works byte by byte: a space becomes "%20", and "é" in UTF-8 becomes "%C3%A9". The cast
        // keeps bytes above 127 from being formatted as negative numbers.
        encoded += isKept ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string OperatingSystem() {
    utsname names{};
    return uname(&names) == 0 ? fmt::format("{} {}", names.sysname, names.release) : "";
}

/// The "GB" of "en_GB.UTF-8"; empty for a locale that has no region.
std::string Region() {
    // `getenv` returns null for an unset variable, and no string may be built from that. A locale
    // such as "C" has no second part and gives an empty region.
    const char* locale = std::getenv("LANG");
    const auto names = Split(locale ? locale : "", ".@");
    const auto parts = Split(names.empty() ? "" : names.front(), "_");
    return parts.size() > 1 ? std::string(parts[1]) : "";
}

}  // namespace

SupportMail SupportMail::FromThisDevice() {
    return {.address = ServicesSetup::Get().supportMail,
            .subject = ServicesSetup::Get().supportSubject,
            .device = Application::Options().deviceModel,
            .system = OperatingSystem(),
            .version = Application::Version(),
            .country = Region()};
}

std::string SupportMail::Link() const {
    // The template's own text is already encoded: "%0D%0A" is a line break and "%20" a space. The
    // four breaks at the top leave room for the player's words. The address keeps its "@", which
    // separates its two parts.
    return fmt::format(
        "mailto:{}?subject={}&body=%0D%0A%0D%0A%0D%0A%0D%0A"
        "%20Device:%20{},%20%0D%0A"
        "%20OS%20version:%20{},%20%0D%0A"
        "%20App%20version:%20{},%20%0D%0A"
        "%20Country:%20{},%20%0D%0A"
        "%20{}:%20{}",
        PercentEncode(address, "@"), PercentEncode(subject), PercentEncode(device), PercentEncode(system),
        PercentEncode(version), PercentEncode(country), kAdvertisingIdName, PercentEncode(advertisingId));
}

}  // namespace ferrowind
