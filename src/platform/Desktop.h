#pragma once

#include <filesystem>
#include <string>

/// What the game asks of the operating system, the window aside.
namespace ferrowind::Desktop {

/// `$XDG_DATA_HOME/ferrowind`, or its default under the home folder. Throws when neither is known.
std::filesystem::path DefaultDataFolder();

/// The ISO 639-1 code of the user's first language.
std::string Language();
int MemoryMegabytes();

/// Hands a web or mail address to the program that the user has for it. No shell sees it.
void OpenLink(const std::string& address);

/// From now on an interrupt, a termination or a hang-up only makes `QuitSignalled` true.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace ferrowind::Desktop
