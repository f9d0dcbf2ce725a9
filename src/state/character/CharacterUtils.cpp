/*
 * Holds the player's level, experience, name, VIP flag and costumes in one record in memory, and
 * reads answers from there. Initialize fills the record from the save, so it comes before the
 * getters. Changes such as SetLVL or AddCostumePart go to memory and the save together, while the
 * VIP flag lives in memory alone and CloseAllCostume writes its closed states to the save alone.
 * ClearProgress returns the progress to its start values, and Forget renews the memory without
 * touching the save. Level and VIP changes are broadcast, and costume changes go to analytics and
 * the tasks.
 */
#include "state/character/CharacterUtils.h"

#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/SavedField.h"
#include "state/Tables.h"
#include "state/balance/GameBalance.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_CHARACTER_LVL = "CHARACTER_LVL";
constexpr std::string_view STR_CHARACTER_EXPERIENCE = "CHARACTER_EXPERIENCE";
constexpr std::string_view STR_CHARACTER_ACCUMULATED_EXPERIENCE = "CHARACTER_ACCUMULATED_EXPERIENCE";
constexpr std::string_view STR_CURRENT_COSTUME = "CURRENT_COSTUME_";
constexpr std::string_view STR_COSTUME_STATE = "COSTUME_STATE_";
constexpr std::string_view STR_COSTUME = "COSTUME_";
constexpr std::string_view STR_NAME_PLAYER = "NAME_PLAYER_";
constexpr std::string_view kCostumeMarkerKey = "NOTIFICATION_COSTUME_CHANGED";

constexpr std::string_view kDefaultName = "Higgs Boson";
constexpr int kFirstLevel = 1;
// CloseAllCostume uses the result of FindCostume for these without a null check, so an entry here
// needs a row in Memory::costumes.
constexpr COSTUME_TYPE kEarnedCostumes[] = {COSTUME_TYPE::GREEN, COSTUME_TYPE::YELLOW, COSTUME_TYPE::WHITE,
                                            COSTUME_TYPE::GOLD};
/// The debug panel's order, which opens the white costume twice.
constexpr COSTUME_TYPE kOpenedAllTogether[] = {COSTUME_TYPE::GREEN, COSTUME_TYPE::YELLOW, COSTUME_TYPE::WHITE,
                                               COSTUME_TYPE::WHITE, COSTUME_TYPE::GOLD};

struct Character {
    SavedField<int> level{STR_CHARACTER_LVL, kFirstLevel};
    SavedField<int> experience{STR_CHARACTER_EXPERIENCE};
    // A plain bool, unlike its neighbours: it has no key of its own and is derived again from the
    // purchases at load.
    bool isVip = false;
};

class Costume {
public:
    Costume(COSTUME_TYPE costume, COSTUME_STATE start)
        : _costumeType(costume), _costumeState(KeyByValue(STR_COSTUME_STATE, costume), start) {}

    COSTUME_TYPE GetCostumeType() const { return _costumeType; }
    COSTUME_STATE GetCostumeState() const { return _costumeState.Get(); }
    /// Saves it as well.
    void SetCostumeState(COSTUME_STATE state) { _costumeState.Set(state); }
    bool IsOpen() const { return GetCostumeState() == COSTUME_STATE::OPEN; }

    /// In the order collected.
    const std::vector<COSTUME_PART>& GetParts() const { return _costumeParts; }
    /// False, and no change, when the part is already there.
    bool AddPart(COSTUME_PART part) {
        // Keeps the list free of duplicates. AddCostumePart relies on the result to write the save
        // just once for a part.
        if (std::ranges::count(_costumeParts, part) > 0) return false;
        _costumeParts.push_back(part);
        return true;
    }

    // Loading, adding and clearing all build their key here. Changing the format would leave the
    // parts already saved under keys that are no longer read.
    std::string PartKey(COSTUME_PART part) const {
        return KeyByValue(KeyByValue(STR_COSTUME, _costumeType) + "_", part);
    }

    /// A saved CLOSED leaves the start state, so the costumes that are open from the start stay open.
    void LoadState() { _costumeState.Load(); }
    // The save holds a flag for a part and no order, so after a load the list follows EnumValues;
    // the order of collecting lasts until then. Clearing first keeps a second load from retaining
    // parts that the save no longer has.
    void LoadParts() {
        _costumeParts.clear();
        for (const COSTUME_PART part : EnumValues<COSTUME_PART>()) {
            if (Context::DataHelper->GetLong(PartKey(part)) == 1) AddPart(part);
        }
    }
    void ResetState() { _costumeState.Reset(); }
    // Changes memory alone. ClearCostumeParts also zeroes the saved flags, without which LoadParts
    // would bring the parts back.
    void ForgetParts() { _costumeParts.clear(); }
    /// Changes the save alone.
    void WriteState(COSTUME_STATE state) const { _costumeState.Write(state); }

private:
    COSTUME_TYPE _costumeType;
    SavedField<COSTUME_STATE> _costumeState;
    std::vector<COSTUME_PART> _costumeParts;
};

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    Character character;
    std::string namePlayer{kDefaultName};
    SavedField<int> experienceAccumulated{STR_CHARACTER_ACCUMULATED_EXPERIENCE};
    // Blue is a costume that is open from the start, so the initial choice also meets the rule
    // that SetCurrentCostume enforces.
    SavedField<COSTUME_TYPE> currentCostumeType{STR_CURRENT_COSTUME, COSTUME_TYPE::BLUE};

    // The NONE row starts open, so it does not hold back IsAllCostumesOpen, and SetCurrentCostume
    // accepts NONE. GetOpenCostumesCount leaves it out by type.
    Costume costumes[6] = {
        {COSTUME_TYPE::NONE, COSTUME_STATE::OPEN},     {COSTUME_TYPE::BLUE, COSTUME_STATE::OPEN},
        {COSTUME_TYPE::YELLOW, COSTUME_STATE::CLOSED}, {COSTUME_TYPE::GREEN, COSTUME_STATE::CLOSED},
        {COSTUME_TYPE::WHITE, COSTUME_STATE::CLOSED},  {COSTUME_TYPE::GOLD, COSTUME_STATE::CLOSED},
    };
};

Memory _memory;

// Null for a type without a row. Callers that take a type from outside check for it.
Costume* FindCostume(COSTUME_TYPE type) {
    return FindRow(_memory.costumes, &Costume::GetCostumeType, type);
}

void LoadStateFromDB() {
    _memory.character.level.Load();
    _memory.character.experience.Load();
    // The answer given at this moment stays until the next load or SetVIP; a purchase made in
    // between does not show by itself.
    _memory.character.isVip = PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::VIP);
}

/// The records keep their addresses, so that a view may hold a costume's parts across a load.
void InitializeCostumes() {
    for (Costume& costume : _memory.costumes) costume.LoadState();
}

void InitializeCostumeParts() {
    for (Costume& costume : _memory.costumes) costume.LoadParts();
}

// Builds a separate string before the caller assigns it, so the argument may be a view of the very
// name that is being replaced.
std::string NameOrDefault(std::string_view name) {
    return std::string(name.empty() ? kDefaultName : name);
}

}  // namespace

void CharacterUtils::Initialize() {
    LoadStateFromDB();
    InitializeCostumes();
    InitializeCostumeParts();
    _memory.currentCostumeType.Load();
    _memory.namePlayer = NameOrDefault(Context::DataHelper->GetString(STR_NAME_PLAYER));
    _memory.experienceAccumulated.Load();
}

// The level is set last because SetLVL broadcasts: by then the experience, costumes and name are
// already back at their start.
void CharacterUtils::ClearProgress() {
    _memory.character.experience.Reset();
    _memory.experienceAccumulated.Reset();
    for (Costume& costume : _memory.costumes) costume.ResetState();
    ClearCostumeParts();
    _memory.currentCostumeType.Reset();
    SetName(kDefaultName);
    SetLVL(kFirstLevel);
}

void CharacterUtils::Forget() {
    // Assigned in place, so the costume rows and their part lists keep their addresses while their
    // contents go. The save stays as it is, and nothing is broadcast.
    _memory = {};
}

int CharacterUtils::GetLVL() {
    // A stored level of 0 or less reads as 1. SetLVL stores what it is given, so the lower bound
    // holds for readers and not for the save.
    return std::max(kFirstLevel, _memory.character.level.Get());
}

void CharacterUtils::SetLVL(int level) {
    _memory.character.level.Set(level);
    Messenger::Broadcast(MessengerKeys::CHARACTER_LVL_CHANGED);
}

int CharacterUtils::GetExp() {
    return std::max(0, _memory.character.experience.Get());
}

void CharacterUtils::SetExp(int experience) {
    _memory.character.experience.Set(experience);
}

// Starts from the clamped value: a stored -5 counts as 0, so adding 10 gives 10 and not 5. A sum
// beyond the range of int stops at its limit. Filling a level does not raise it here; that is left
// to the caller.
void CharacterUtils::AppendExperience(int experience) {
    SetExp(SaturatingAdd(GetExp(), experience));
}

int CharacterUtils::GetLVLMaxEXP(int level) {
    return GameBalance::GetLVLExperience(level);
}

int CharacterUtils::GetAccumulatedExperience() {
    return std::max(0, _memory.experienceAccumulated.Get());
}

void CharacterUtils::SetAccumulatedExperience(int delta) {
    // The sum saturates before the lower bound applies. With 30 held, a delta of -50 gives -20 and
    // stores 0; a very large delta stops at the limit and does not wrap to a negative number,
    // which would be stored as 0.
    _memory.experienceAccumulated.Set(std::max(0, SaturatingAdd(GetAccumulatedExperience(), delta)));
}

bool CharacterUtils::GetVIP() {
    return _memory.character.isVip;
}

void CharacterUtils::SetVIP(bool vip) {
    _memory.character.isVip = vip;
    Messenger::Broadcast(MessengerKeys::VIP_STATUS_CHANGED);
}

// A reference to the live name: it changes with the next SetName, load or Forget. Copy it to keep
// the old one.
const std::string& CharacterUtils::GetName() {
    return _memory.namePlayer;
}

void CharacterUtils::SetName(std::string_view name) {
    _memory.namePlayer = NameOrDefault(name);
    Context::DataHelper->SetString(STR_NAME_PLAYER, _memory.namePlayer);
}

COSTUME_TYPE CharacterUtils::GetCurrentCostume() {
    return _memory.currentCostumeType.Get();
}

void CharacterUtils::SetCurrentCostume(COSTUME_TYPE type) {
    // Returns before the analytics event, so a refused costume leaves no trace. Putting on the
    // costume already worn does send the event again.
    if (GetCostumeState(type) != COSTUME_STATE::OPEN) return;
    AnalyticsUtils::SendEvent(FirebaseEvents::PlayerCostumeApply, {{EventParameters::Costume, type}});
    _memory.currentCostumeType.Set(type);
}

COSTUME_STATE CharacterUtils::GetCostumeState(COSTUME_TYPE type) {
    const Costume* costume = FindCostume(type);
    // A type without a row answers CLOSED, which makes SetCurrentCostume refuse it.
    return costume ? costume->GetCostumeState() : COSTUME_STATE::CLOSED;
}

// Does not test whether the costume is already open, so a repeated call sends the unlock event and
// the task update again.
void CharacterUtils::OpenCostume(COSTUME_TYPE type) {
    Costume* costume = FindCostume(type);
    if (!costume) return;
    AnalyticsUtils::SendEvent(FirebaseEvents::PlayerCostumeUnlock, {{EventParameters::Costume, type}});
    costume->SetCostumeState(COSTUME_STATE::OPEN);
    TasksUtils::BroadcastUpdate(TASK_TYPE::OPEN_COSTUME);
}

void CharacterUtils::OpenAllCostume() {
    // Five entries for four costumes, so one call sends five unlock events and five task updates.
    for (const COSTUME_TYPE type : kOpenedAllTogether) OpenCostume(type);
}

// Until the next load, GetCostumeState and GetOpenCostumesCount still answer from the open states
// in memory. Blue is not among the closed ones, so the check in SetCurrentCostume lets it through.
void CharacterUtils::CloseAllCostume() {
    for (const COSTUME_TYPE type : kEarnedCostumes) FindCostume(type)->WriteState(COSTUME_STATE::CLOSED);
    SetCurrentCostume(COSTUME_TYPE::BLUE);
}

bool CharacterUtils::IsAllCostumesOpen() {
    return std::ranges::all_of(_memory.costumes, &Costume::IsOpen);
}

int CharacterUtils::GetOpenCostumesCount() {
    const auto counts = [](const Costume& costume) {
        // A new game gives 1, for blue, and with every costume open the result is 5, although the
        // table has six rows.
        return costume.GetCostumeType() != COSTUME_TYPE::NONE && costume.IsOpen();
    };
    return static_cast<int>(std::ranges::count_if(_memory.costumes, counts));
}

const std::vector<COSTUME_PART>& CharacterUtils::GetCostumeParts(COSTUME_TYPE type) {
    // Static, so that the reference returned for an unknown type outlives the call.
    static const std::vector<COSTUME_PART> noParts;
    const Costume* costume = FindCostume(type);
    return costume ? costume->GetParts() : noParts;
}

void CharacterUtils::AddCostumePart(COSTUME_TYPE type, COSTUME_PART part) {
    Costume* costume = FindCostume(type);
    // AddPart runs first and its answer guards the write: an unknown costume or a part already
    // held leaves the save alone.
    if (costume && costume->AddPart(part)) Context::DataHelper->SetLong(costume->PartKey(part), 1);
}

// Clears the list and writes 0 to the flags for all parts, held or not, so the save ends up empty
// even where memory and save differed.
void CharacterUtils::ClearCostumeParts() {
    for (Costume& costume : _memory.costumes) {
        costume.ForgetParts();
        for (const COSTUME_PART part : EnumValues<COSTUME_PART>())
            Context::DataHelper->SetLong(costume.PartKey(part), 0);
    }
    Context::DataHelper->SetLong(kCostumeMarkerKey, 0);
}

}  // namespace ferrowind
