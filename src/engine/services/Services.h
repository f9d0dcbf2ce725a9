#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ferrowind {

class AdNetwork;
class AppEvents;
class GameServices;
class Notifications;

/// The world outside the game. Each service begins as a stand-in that does the honest local thing; a platform or a
/// test puts its own in that place before the first scene loads.
namespace Services {

extern std::unique_ptr<AdNetwork> adverts;
extern std::unique_ptr<GameServices> gameServices;
extern std::unique_ptr<Notifications> notifications;
extern std::unique_ptr<AppEvents> appEvents;
extern std::function<void(const std::string& address)> linkOpener;

/// Puts the stand-ins back in every place, dropping whatever stood there.
void UseStandIns();

/// Hands a web or mail address to the system. An empty one, which is a link that is not configured, is skipped.
void OpenLink(const std::string& address);

}  // namespace Services
}  // namespace ferrowind
