/*
 * Cuts text into views of the caller's buffer, which must outlive them, and shortens type names.
 */
#include "engine/base/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ferrowind {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        // After the last word `end` is npos; the search from there finds nothing and ends the
        // loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Searching back from the first `<` ignores scopes inside template arguments: `a::Box<b::C>`
    // becomes `Box<b::C>`.
    const auto scope = name.rfind("::", name.find('<'));
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace ferrowind
