/*
 * Reads one table's XML, expands it and fills a record from it, and holds the list of table
 * loaders.
 */
#include "engine/content/Setup.h"

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/content/Expansion.h"

namespace ferrowind {

void FillSetup(std::string_view name, const Fields& fields) {
    fields.Fill(Expand(Content::ReadXml(fmt::format("setups/{}.xml", name))), nullptr);
}

std::vector<void (*)()>& SetupLoaders() {
    // Made on the first call, because `Setup<T>::kListed` appends to it during static
    // initialisation, whose order across files is not fixed.
    static std::vector<void (*)()> loaders;
    return loaders;
}

}  // namespace ferrowind
