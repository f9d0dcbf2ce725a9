/*
 * Loads one locale's texts into a table and looks them up by key, handing each regular file under
 * the locale's folder to PropertiesUtils::Load.
 */
#include "core/text/TextHelper.h"

#include <fstream>

#include "core/text/PropertiesUtils.h"
#include "engine/base/Log.h"

namespace ferrowind {

void TextHelper::SetLocale(const std::string& localeKey) {
    if (localeKey == _currentLocaleKey) return;
    Log::Info("[TextHelper] load: {}", localeKey);

    // All files fill this one table, so a key found in two of them throws before the old table is
    // replaced.
    StringMap<std::string> table;
    std::error_code noSuchFolder;
    const auto folder = _resources / (Folder + localeKey);
    // With the error code a missing folder gives no entries instead of an exception, and GetText
    // then returns the keys.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noSuchFolder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        PropertiesUtils::Load(table, stream);
    }
    _textTable = std::move(table);
    _currentLocaleKey = localeKey;
}

std::string TextHelper::GetText(std::string_view key) const {
    const auto entry = _textTable.find(key);
    return entry != _textTable.end() ? entry->second : std::string(key);
}

std::vector<std::string> TextHelper::GetText(std::span<const std::string> keys) const {
    std::vector<std::string> texts;
    for (const std::string& key : keys) texts.push_back(GetText(key));
    return texts;
}

}  // namespace ferrowind
