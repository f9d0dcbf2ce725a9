#pragma once

#include <string_view>
#include <vector>

#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class ButtonsViewController;
class ChestMenu;
class Label;
class StatsMenu;

/// The player's profile: statistics, tasks, costumes, chests and settings, one tab at a time. A `place` says for
/// analytics where the player came from.
class TasksStatsDialog final : public Dialog {
public:
    /// While the player owns a second costume and has never picked one.
    static bool CheckIfNeedShowCostumeTutor();
    static void CloseCostumeTutorIfNeed();

    void Describe(Fields& fields) override;

    void ShowStats();
    void ShowTasks(std::string_view place);
    void ShowCostume();
    void ShowChest(std::string_view place);
    void ShowSettings();

    /// Hands the level-up loop back to the HUD.
    void Hide() override;

    Button& ButtonSettings() const { return *_settingsButton; }
    /// Where earned experience gathers, and from where it flies into the level bar.
    Node& ButtonLeft() const { return *_buttonLeft; }

private:
    void OnEnable() override;
    void Start() override;

    void SwitchTo(Node& tab, std::string_view title);
    /// Before its tab goes: a black-out would lie dormant in a hidden tab, or stay over the game.
    void DropCostumeHint() const;

    Ref<Label> _nameDialog;
    Ref<Node> _downButtons;
    Ref<ButtonsViewController> _buttonsViewController;
    Ref<Node> _buttonLeft;
    Ref<Button> _statsButton;
    Ref<Button> _tasksButton;
    std::vector<Ref<Button>> _costumeButtons;
    Ref<Button> _chestButton;
    Ref<Button> _settingsButton;
    Ref<Button> _backFromSettingsButton;

    Ref<StatsMenu> _statsPanel;
    Ref<Node> _tasksMenu;
    Ref<Node> _costumeMenu;
    Ref<ChestMenu> _chestMenu;
    Ref<Node> _settings;
    /// The button that the tutorial points at on the chests tab.
    Ref<Node> ButtonOpenChestPosition;
};

}  // namespace ferrowind
