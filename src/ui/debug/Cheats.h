#pragma once

/// The actions of the debug panel that have nothing to say on its console. Some show only after the scene is reloaded.
namespace ferrowind::Cheats {

/// Ten to that power.
void AppendDiamond(int power);
/// To nothing.
void DecreaseDiamond();
/// These two add 1e60 and 100, despite their names.
void Add100kEventProduct();
void Add1kExp();

void AppendNormalChests();
void AppendUniqueChests();
void AppendRareChests();
void AppendPick();
void AppendDynamite();
void AppendBomb();

void AddX2();
/// There is no such bonus, so it does nothing.
void AddAutoCollect();
/// Each of these three starts its bonus, or ends it if it runs.
void AddEnergyMachine();
void AddDiamondMachine();
void AddExtraMachine();

void OpenAsteroidEvent();
void ClearEvent();

void ShowVip2();
void ShowVip3();
void ShowADS();
void SpawnRateUsDialog();

/// Finishes the tutorial and opens the map. The panel finishes the tutorial once more after saying so.
void OpenLocations();
void OpenAllMachines();
void OpenSwamp();
void OpenAllCostume();
/// Finds every part of every blueprint, despite the name.
void OpenAllCostumeButton();
void LoseAllParts();

/// Wipes the save once the running scene is gone, and starts the game again.
void Wipe(bool withTutorial);

}  // namespace ferrowind::Cheats
