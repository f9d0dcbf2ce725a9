#include "core/cloud/CloudPayload.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"

namespace ferrowind::CloudPayload {
namespace {

using Json = nlohmann::ordered_json;

constexpr char SAVING_DATA_TIME_KEY[] = "SavingHelper_save_time";

constexpr std::pair<std::string_view, double> kNonFinite[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"Infinity", std::numeric_limits<double>::infinity()},
    {"-Infinity", -std::numeric_limits<double>::infinity()},
};

std::string MemberName(RecordType type) {
    return "Library.Data." + EnumName(type);
}

std::optional<RecordType> TypeOfMember(std::string_view name) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const RecordType type : GetDatabaseTypes()) {
        if (std::ranges::equal(name, MemberName(type), {}, lower, lower)) return type;
    }
    return std::nullopt;
}

Json EncodeValue(const SavedValue& value) {
    if (const double* number = std::get_if<double>(&value)) {
        for (const auto& [name, special] : kNonFinite) {
            if (*number == special || (std::isnan(*number) && std::isnan(special))) return name;
        }
    }
    return std::visit([](const auto& held) { return Json(held); }, value);
}

std::string EncodeRecords(const SaveData& data, RecordType type) {
    Json records = Json::array();
    for (const SavedRecord& record : data) {
        if (record.Type != type) continue;
        records.push_back({{"PrefName", record.PrefName}, {"Value", EncodeValue(record.Value)}});
        if (IsHashed(type)) records.back()["Hash"] = GetHash();
    }
    return records.dump(-1, ' ', false, Json::error_handler_t::replace);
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

/// Copying a document recurses, so one nested deeper than a copy has any use for is refused as it is read.
Json Parse(std::string_view text) {
    constexpr int kMaxDepth = 16;
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kMaxDepth) throw std::runtime_error("it is nested too deeply");
        return true;
    });
}

void DecodeRecords(RecordType type, std::string_view text, SaveData& data) {
    const Json records = Parse(text);
    if (!records.is_array()) throw std::runtime_error("its records are not in an array");
    for (const Json& record : records) {
        data.push_back({type, record.at("PrefName").get<std::string>(), DecodeValue(type, record.at("Value"))});
    }
}

SaveData DecodeMembers(const Json& payload) {
    SaveData data;
    bool hasKnownType = false;
    for (const auto& [name, member] : payload.items()) {
        const auto type = TypeOfMember(name);
        if (!type) continue;
        DecodeRecords(*type, member.get<std::string>(), data);
        hasKnownType = true;
    }
    if (!hasKnownType) throw std::runtime_error("it holds no saved game");
    return data;
}

}  // namespace

std::string Encode(const SaveData& data, Ticks savedAt) {
    Json payload;
    for (const RecordType type : GetDatabaseTypes()) payload[MemberName(type)] = EncodeRecords(data, type);
    payload[SAVING_DATA_TIME_KEY] = std::to_string(savedAt);
    return payload.dump();
}

std::optional<SaveData> Decode(std::string_view text) {
    try {
        return DecodeMembers(Parse(text));
    } catch (const std::exception& error) {
        Log::Warning("The cloud copy cannot be used: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace ferrowind::CloudPayload
