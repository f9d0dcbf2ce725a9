#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/character/CostumeTypes.h"

namespace ferrowind {

/// The player's character: level, experience, name, VIP status and costumes.
class CharacterUtils {
public:
    static void Initialize();
    /// Keeps the VIP status.
    static void ClearProgress();
    static void Forget();

    static int GetLVL();
    /// Sends `CHARACTER_LVL_CHANGED`.
    static void SetLVL(int level);

    /// The experience within the current level; never negative.
    static int GetExp();
    static void SetExp(int experience);
    static void AppendExperience(int experience);
    /// The experience that fills a level.
    static int GetLVLMaxEXP(int level);

    /// Experience that is earned but not yet moved into the level.
    static int GetAccumulatedExperience();
    /// Adds, despite the name, and stops at 0.
    static void SetAccumulatedExperience(int delta);

    static bool GetVIP();
    /// Sends `VIP_STATUS_CHANGED`. Not saved: a load derives it from the packs owned.
    static void SetVIP(bool vip);

    static const std::string& GetName();
    /// An empty name brings back the default one.
    static void SetName(std::string_view name);

    static COSTUME_TYPE GetCurrentCostume();
    /// A closed costume is not put on.
    static void SetCurrentCostume(COSTUME_TYPE type);
    static COSTUME_STATE GetCostumeState(COSTUME_TYPE type);
    static void OpenCostume(COSTUME_TYPE type);
    static void OpenAllCostume();
    /// Takes effect at the next load, except that the blue costume is put on at once.
    static void CloseAllCostume();
    static bool IsAllCostumesOpen();
    static int GetOpenCostumesCount();

    /// In the order collected. The list keeps its address through loads and wipes.
    static const std::vector<COSTUME_PART>& GetCostumeParts(COSTUME_TYPE type);
    static void AddCostumePart(COSTUME_TYPE type, COSTUME_PART part);
    /// Forgets the parts of every costume, and the costume marker.
    static void ClearCostumeParts();
};

}  // namespace ferrowind
