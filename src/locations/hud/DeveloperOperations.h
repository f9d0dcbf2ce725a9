#pragma once

/// Shortcuts for trying the game out. No button that a player sees leads to them.
namespace ferrowind::DeveloperOperations {

/// Without the curtain.
void OpenAsteroidScene();
/// Brings the interstitials back.
void ClearSkipRewardsTime();
/// Leaves only the yellow costume earned, from the next load on.
void SetClearCostumeStates();
void AddDiamonds();
void ClearInterstitialCount();

/// Both add three tickets, despite their names.
void Add10Tickets();
void ClearNoAdsPass();

}  // namespace ferrowind::DeveloperOperations
