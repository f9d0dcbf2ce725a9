#pragma once

namespace ferrowind::RetentionMarks {

/// Notes the first start, and reports once each that the player is back after more than one and three days.
void SendEventStartGame();

}  // namespace ferrowind::RetentionMarks
