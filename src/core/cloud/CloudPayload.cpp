#include "core/cloud/CloudPayload.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

#include "core/save/DataHelper.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/services/CloudStorage.h"

namespace ferrowind::CloudPayload {
namespace {

/// A copy is written with its members in a fixed order, and read into a map of its own.
using WrittenJson = nlohmann::ordered_json;
using Json = nlohmann::json;

constexpr char SAVING_DATA_TIME_KEY[] = "SavingHelper_save_time";

constexpr std::pair<std::string_view, double> kNonFinite[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"Infinity", std::numeric_limits<double>::infinity()},
    {"-Infinity", -std::numeric_limits<double>::infinity()},
};

std::string MemberName(RecordType type) {
    return "Library.Data." + EnumName(type);
}

/// The place in `GetDatabaseTypes` of the record type that the member holds.
std::optional<std::size_t> TypeOfMember(std::string_view name) {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const RecordType type : GetDatabaseTypes()) names.push_back(MemberName(type));
        return names;
    }();
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (std::ranges::equal(name, kNames[i], {}, lower, lower)) return i;
    }
    return std::nullopt;
}

/// Why the store cannot be copied as it stands.
struct Unfit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether JSON holds the text as it is: printable ASCII with nothing to escape.
bool IsPlain(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

/// Appends the text as a JSON string. False, with nothing appended, when it is not UTF-8: JSON has no way to spell it,
/// and the library would put U+FFFD in its place.
bool AppendJson(std::string& json, const std::string& text) {
    if (IsPlain(text)) {
        json.append(1, '"').append(text).append(1, '"');
        return true;
    }
    try {
        json += WrittenJson(text).dump(-1, ' ', false, WrittenJson::error_handler_t::strict);
        return true;
    } catch (const WrittenJson::type_error&) {
        return false;
    }
}

bool AppendJson(std::string& json, std::int64_t number) {
    char digits[std::numeric_limits<std::int64_t>::digits10 + 3];
    json.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    return true;
}

bool AppendJson(std::string& json, double number) {
    for (const auto& [name, special] : kNonFinite) {
        if (number == special || (std::isnan(number) && std::isnan(special)))
            return AppendJson(json, std::string(name));
    }
    json += WrittenJson(number).dump();
    return true;
}

/// Appends JSON text as the inside of a JSON string. The text holds no control character, since JSON escapes those.
void AppendEscaped(std::string& json, std::string_view text) {
    for (std::size_t next; (next = text.find_first_of("\"\\")) != std::string_view::npos; text.remove_prefix(next + 1))
        json.append(text.substr(0, next)).append(1, '\\').append(1, text[next]);
    json.append(text);
}

/// A name for a message: in quotes, with each byte that is not printable ASCII as \xHH, and cut short if long.
std::string Shown(std::string_view name) {
    constexpr std::size_t kMostShown = 60;
    std::string shown = "\"";
    for (const unsigned char c : name.substr(0, kMostShown)) {
        shown += c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : fmt::format("\\x{:02x}", c);
    }
    return shown + (name.size() > kMostShown ? "\"..." : "\"");
}

/// Writes a copy record by record, each straight into the string of its type's member, so that the size of the copy is
/// known at every record and the writing stops at the first one that the copy cannot take.
class CopyWriter {
public:
    explicit CopyWriter(std::size_t recordCount) : _recordCount(recordCount) {}

    template <class T>
    void WriteMember(const auto& records) {
        _copy += _copy.empty() ? "{\"" : ",\"";
        _copy += MemberName(T::kType) + "\":\"[";
        bool first = true;
        for (const T& record : records) {
            if (!std::exchange(first, false)) _copy += ',';
            WriteRecord(record);
        }
        _copy += "]\"";
    }

    std::string Finish(Ticks savedAt) {
        _copy += fmt::format(",\"{}\":\"{}\"}}", SAVING_DATA_TIME_KEY, savedAt);
        CheckSize();
        return std::move(_copy);
    }

private:
    template <class T>
    void WriteRecord(const T& record) {
        _record = "{\"PrefName\":";
        if (!AppendJson(_record, record.PrefName)) {
            throw Unfit(fmt::format("the name {} of a {} record is not UTF-8 text", Shown(record.PrefName),
                                    MemberName(T::kType)));
        }
        _record += ",\"Value\":";
        if (!AppendJson(_record, record.Value)) {
            throw Unfit(fmt::format("the value of {} of {} is not UTF-8 text", record.PrefName, MemberName(T::kType)));
        }
        if (IsHashed(T::kType)) {
            _record += ",\"Hash\":";
            AppendJson(_record, GetHash());
        }
        _record += '}';
        AppendEscaped(_copy, _record);
        ++_written;
        CheckSize();
    }

    void CheckSize() const {
        if (_copy.size() <= CloudStorage::kMaxValueBytes) return;
        throw Unfit(
            fmt::format("it would be larger than the {} bytes that a load takes: {} of its {} records fill them",
                        CloudStorage::kMaxValueBytes, _written, _recordCount));
    }

    std::size_t _recordCount;
    std::size_t _written = 0;
    std::string _copy;
    /// One record's JSON text, before it is escaped into the copy.
    std::string _record;
};

template <class... T>
std::string WriteCopy(const DataHelper& store, Ticks savedAt) {
    CopyWriter writer((store.Get<T>().size() + ...));
    (writer.WriteMember<T>(store.Get<T>()), ...);
    return writer.Finish(savedAt);
}

std::int64_t DecodeLong(const Json& value) {
    const bool tooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (!value.is_number_integer() || tooLarge) throw std::runtime_error("a long is not a 64-bit integer");
    return value.get<std::int64_t>();
}

double DecodeDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    for (const auto& [name, special] : kNonFinite) {
        if (value.is_string() && value.get<std::string>() == name) return special;
    }
    throw std::runtime_error("a double is not a number");
}

SavedValue DecodeValue(RecordType type, const Json& value) {
    switch (type) {
        case RecordType::HashedString: return value.is_null() ? "" : value.get<std::string>();
        case RecordType::HashedDouble: return DecodeDouble(value);
        default: return DecodeLong(value);
    }
}

/// A bad value is told with the record that holds it.
SavedValue DecodeValueOf(RecordType type, const std::string& name, const Json& record) {
    try {
        return DecodeValue(type, record.at("Value"));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} of {}: {}", name, MemberName(type), error.what()));
    }
}

void DecodeRecords(RecordType type, std::string_view text, SaveData& data) {
    const Json records = ParseShallowJson(text);
    if (!records.is_array()) throw std::runtime_error("its records are not in an array");
    std::unordered_set<std::string_view> names;
    for (const Json& record : records) {
        const auto& name = record.at("PrefName").get_ref<const std::string&>();
        if (!names.insert(name).second)
            throw std::runtime_error(fmt::format("it holds {} of {} more than once", name, MemberName(type)));
        data.push_back({type, name, DecodeValueOf(type, name, record)});
    }
}

/// A copy that the game wrote holds every record type once. One that lacks a type would leave the game without those
/// records, and of two members for a type one would be dropped in silence, so either is refused.
SaveData DecodeMembers(const Json& payload) {
    if (!payload.is_object()) throw std::runtime_error("it is not a JSON object");
    std::vector<const Json*> members(GetDatabaseTypes().size());
    for (const auto& [name, member] : payload.items()) {
        const auto type = TypeOfMember(name);
        if (!type) continue;
        const Json*& found = members[*type];
        if (found)
            throw std::runtime_error(fmt::format("it holds {} more than once", MemberName(GetDatabaseTypes()[*type])));
        if (!member.is_string()) throw std::runtime_error(fmt::format("its {} is not a string", name));
        found = &member;
    }
    SaveData data;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const RecordType type = GetDatabaseTypes()[i];
        if (!members[i]) throw std::runtime_error(fmt::format("it lacks {}", MemberName(type)));
        DecodeRecords(type, members[i]->get_ref<const std::string&>(), data);
    }
    return data;
}

}  // namespace

std::optional<std::string> Encode(const DataHelper& store, Ticks savedAt, std::string_view where) {
    try {
        // The members in the order of `GetDatabaseTypes`.
        return WriteCopy<PrefLong, HashedLong, HashedString, HashedDouble>(store, savedAt);
    } catch (const Unfit& reason) {
        Log::Warning("The game is not copied to {}, and the copy that is there stays: {}", where, reason.what());
        return std::nullopt;
    }
}

std::optional<SaveData> Decode(std::string_view text, std::string_view where) {
    try {
        if (text.size() > CloudStorage::kMaxValueBytes)
            throw std::runtime_error(fmt::format("it is larger than {} bytes", CloudStorage::kMaxValueBytes));
        return DecodeMembers(ParseShallowJson(text));
    } catch (const std::exception& error) {
        Log::Warning("The cloud copy in {} cannot be used, and the game is left as it is: {}", where, error.what());
        return std::nullopt;
    }
}

}  // namespace ferrowind::CloudPayload
