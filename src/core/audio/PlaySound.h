#pragma once

/// The game's named sound effects, each a fixed clip at a fixed volume. They do nothing while effects are off.
namespace ferrowind::PlaySound {

void CommonClick();
void BadClick();
void ClickBonus();
void LevelUP();
void SliderChange();
void TransferOpen();
void TransferClose();
void RewardPlay();
void ClickProduct();
void AppendMoney();
void RefuelProduct();
void MachineUpgrade();
void TutorShow();
void TrashExplosion();
void MoveCamera();
void ClickTrain();
void TakeTools();
void DestroyGrass();
void ClickGrass();
void OpenRollet();

/// These three speakers each take their three lines in turn.
void BankerSpeech();
void OrvidSpeech();
void WomenSpeech();

void PlayerSpeech();

/// Each speaker begins again with its first line, as at the program's start.
void ResetRun();

}  // namespace ferrowind::PlaySound
