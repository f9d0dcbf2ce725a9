#include "core/cloud/CloudPayload.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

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

WrittenJson EncodeValue(const SavedValue& value) {
    if (const double* number = std::get_if<double>(&value)) {
        for (const auto& [name, special] : kNonFinite) {
            if (*number == special || (std::isnan(*number) && std::isnan(special))) return name;
        }
    }
    return std::visit([](const auto& held) { return WrittenJson(held); }, value);
}

std::string EncodeRecords(const SaveData& data, RecordType type) {
    WrittenJson records = WrittenJson::array();
    for (const SavedRecord& record : data) {
        if (record.Type != type) continue;
        records.push_back({{"PrefName", record.PrefName}, {"Value", EncodeValue(record.Value)}});
        if (IsHashed(type)) records.back()["Hash"] = GetHash();
    }
    return records.dump(-1, ' ', false, WrittenJson::error_handler_t::replace);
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

std::string Encode(const SaveData& data, Ticks savedAt) {
    WrittenJson payload;
    for (const RecordType type : GetDatabaseTypes()) payload[MemberName(type)] = EncodeRecords(data, type);
    payload[SAVING_DATA_TIME_KEY] = std::to_string(savedAt);
    return payload.dump();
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
