/*
 * Keeps running totals of advert impressions, revenue and revenue per thousand impressions, and
 * compares them with a fixed table of milestones. The advert callback only queues impressions; a
 * repeating timer later drains the queue, updates and saves the totals, and reports milestones
 * newly reached. Saved totals are loaded before that timer is set, because processing adds to them
 * and writes them back. Which milestones are done is kept in preferences alone, one integer for
 * each.
 */
#include "core/analytics/ImpressionAchivements.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/content/Preferences.h"
#include "engine/services/AppEvents.h"
#include "engine/services/Services.h"

namespace ferrowind {
namespace {

const ComponentTypes<ImpressionAchivements> kTypes;

using Milestone = ImpressionAchivements::ImpressionAchivement;
using enum ImpressionAchivements::ImpressionAchivementType;

constexpr char kImpressionsKey[] = "userImpressions";
constexpr char kRevenueKey[] = "userAdRevenue";
// The rate is read under one spelling and written under the other. It is worked out afresh before every use.
constexpr char kEcpmReadKey[] = "userEcpm";
constexpr char kEcpmWriteKey[] = "userECPM";

constexpr float kImpressionsPerEcpm = 1000;

// The last column identifies the milestone in preferences and is not a position: 20 impressions
// has 24, while 25 impressions has 19. Changing a number cuts the milestone off from its saved
// flag, and two rows with the same number would share one flag.
constexpr Milestone Achivements[] = {
    {TotalRevenue, 0.5f, 8},     {TotalRevenue, 1, 9},       {TotalRevenue, 2, 10},       {TotalRevenue, 4, 11},
    {TotalRevenue, 6, 12},       {TotalRevenue, 7, 13},      {TotalRevenue, 10, 14},      {TotalRevenue, 15, 15},
    {TotalEcpm, 5, 0},           {TotalEcpm, 15, 1},         {TotalEcpm, 25, 2},          {TotalEcpm, 35, 3},
    {TotalEcpm, 45, 4},          {TotalEcpm, 65, 5},         {TotalEcpm, 85, 6},          {TotalEcpm, 100, 7},
    {TotalImpressions, 1, 16},   {TotalImpressions, 5, 17},  {TotalImpressions, 10, 18},  {TotalImpressions, 20, 24},
    {TotalImpressions, 25, 19},  {TotalImpressions, 45, 20}, {TotalImpressions, 100, 21}, {TotalImpressions, 200, 22},
    {TotalImpressions, 500, 23},
};

std::string KeyOf(const Milestone& milestone) {
    return fmt::format("impressionAchivement_{}", milestone.NumberOfAchivement);
}

bool Achived(const Milestone& milestone) {
    return Preferences::GetInt(KeyOf(milestone)) != 0;
}

std::pair<std::string, std::string> ParameterOf(const Milestone& milestone) {
    if (milestone.Type == TotalImpressions) return {"Ad Impressions", fmt::format("> {}", milestone.Value)};
    return {milestone.Type == TotalRevenue ? "Ad Revenue" : "eCPM", fmt::format("> {}$", milestone.Value)};
}

void WriteStartValues() {
    Preferences::SetInt(kImpressionsKey, 0);
    Preferences::SetFloat(kRevenueKey, 0);
    Preferences::SetFloat(kEcpmReadKey, 0);
    for (const Milestone& milestone : Achivements) Preferences::SetInt(KeyOf(milestone), 0);
}

}  // namespace

void ImpressionAchivements::OnCreate() {
    Services::adverts->Impression.Add(this, [this](const ImpressionData& impression) {
        // Banner impressions are dropped here, so they affect neither the count nor the revenue.
        if (impression.adUnit != "banner") _queue.push_back(impression);
    });
}

void ImpressionAchivements::Start() {
    Services::appEvents->Init();
    Load();
    Every(1, 1, [this] {
        // The queue is emptied before the loop begins, so an impression that arrives during
        // processing waits for the next tick and does not disturb the iteration.
        for (const ImpressionData& impression : std::exchange(_queue, {})) Process(impression);
    });
}

void ImpressionAchivements::Load() {
    // This one key stands for the whole set: when it is absent, the totals and all milestone flags
    // are put to 0 together.
    if (!Preferences::HasKey(kImpressionsKey)) WriteStartValues();
    // A negative saved count is raised to 0, so the divisor in Process is at least 1 once the new
    // impression is added.
    userImpressions = std::max(0, Preferences::GetInt(kImpressionsKey));
    userAdRevenue = Preferences::GetFloat(kRevenueKey);
    userEcpm = Preferences::GetFloat(kEcpmReadKey);
}

void ImpressionAchivements::Process(const ImpressionData& impression) {
    // An impression without a revenue figure still counts, with 0 earned, and so lowers the
    // average.
    const auto revenue = static_cast<float>(impression.revenue.value_or(0));
    Log::Info("ImpressionSuccessEvent: {}, revenue {}", impression.adUnit, revenue);
    userImpressions = SaturatingAdd(userImpressions, 1);
    userAdRevenue += revenue;
    // An average over all counted impressions, not over recent ones: 0.02 earned in 2 impressions
    // gives 10, and a third that earns nothing brings it down to about 6.7.
    userEcpm = userAdRevenue / static_cast<float>(userImpressions) * kImpressionsPerEcpm;
    Preferences::SetInt(kImpressionsKey, userImpressions);
    Preferences::SetFloat(kRevenueKey, userAdRevenue);
    Preferences::SetFloat(kEcpmWriteKey, userEcpm);

    for (const Milestone& milestone : Achivements) {
        // Every row is checked, so one impression can pass several milestones. A first impression
        // that earns 0.03 gives an average of about 30, which reaches the rows for 5, 15 and 25 as
        // well as the one for a single impression. A flag stays set even if the average falls
        // again.
        if (!Achived(milestone) && Total(milestone.Type) >= milestone.Value) Report(milestone);
    }
}

float ImpressionAchivements::Total(ImpressionAchivementType type) const {
    if (type == TotalImpressions) return static_cast<float>(userImpressions);
    return type == TotalRevenue ? userAdRevenue : userEcpm;
}

void ImpressionAchivements::Report(const Milestone& milestone) const {
    const auto [name, threshold] = ParameterOf(milestone);
    if (Services::appEvents->IsInitialized()) {
        // The number sent is the total at this moment, which may be well past the threshold; the
        // threshold itself goes along as text.
        Services::appEvents->LogEvent("fb_mobile_achievement_unlocked", Total(milestone.Type), {{name, threshold}});
    }
    Log::Warning("Advert milestone reached: {} {}", name, threshold);
    Preferences::SetInt(KeyOf(milestone), 1);
}

}  // namespace ferrowind
