/*
 * Finds sprites by id in an index that is read from disk at the first lookup and kept. A `Sprite`
 * is just a pointer into that index, null when the id is unknown.
 */
#include "engine/render/Sprite.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteInfo.h"

namespace ferrowind {
namespace {

StringMap<SpriteInfo> ReadIndex() {
    const auto path = Content::DataRoot() / "art/index.txt";
    std::ifstream file(path);
    if (!file) Log::Error("Cannot read {}", path.string());
    StringMap<SpriteInfo> index;
    SpriteInfo info;
    // The borders come as left, top, right, bottom. Reading stops at the first entry that does not
    // parse, and a file that did not open gives an empty index.
    while (file >> info.id >> info.file >> info.size.x >> info.size.y >> info.lowBorders.x >> info.highBorders.y >>
           info.highBorders.x >> info.lowBorders.y) {
        // Of two entries with one id, the first stays.
        index.emplace(info.id, info);
    }
    return index;
}

const SpriteInfo* Find(std::string_view id) {
    // Never changed once built, so pointers to its entries stay valid.
    static const StringMap<SpriteInfo> index = ReadIndex();
    const auto found = index.find(id);
    return found == index.end() ? nullptr : &found->second;
}

}  // namespace

Sprite::Sprite(std::string_view id) : _info(Find(id)) {
    if (!_info) Log::Error("There is no sprite called \"{}\"", id);
}

bool Sprite::Exists(std::string_view id) {
    return Find(id) != nullptr;
}

const std::string& Sprite::Id() const {
    static const std::string none;
    return _info ? _info->id : none;
}

Vec2 Sprite::Size() const {
    return _info ? _info->size : Vec2{};
}

void ReadField(Sprite& member, const FieldValue& value) {
    if (!Sprite::Exists(value.text)) value.Reject("names no sprite");
    member = Sprite(value.text);
}

}  // namespace ferrowind
