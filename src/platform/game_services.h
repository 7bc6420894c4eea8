#pragma once

#include <functional>
#include <memory>
#include <string>

namespace cinnabar {

/// The dialogs and pages of the platform that the game is published on. Answers may come on any thread.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// What becomes of a player who declines is the platform's business.
    virtual void ShowAgreement(std::function<void()> answered) = 0;
    /// May be called on any thread, once the agreement is answered.
    virtual void Start(const std::string& gameKey) = 0;
    virtual void QueryQuit(std::function<void(bool yes)> answer) = 0;
    /// Opens the page that the platform account has given this key.
    virtual void PerformAction(const std::string& key) = 0;
};

/// Asks with dialogs in the game's own interface, and opens pages in the browser. Declining the agreement
/// ends the program.
std::unique_ptr<GameServices> MakeLocalServices();
/// Stores the player's consent, so that the local services do not ask again.
void RememberConsent();

}  // namespace cinnabar
