#pragma once

#include <string>

namespace cinnabar {

template <class T>
class Type;

/// The keys and addresses of the accounts under which the game is published.
struct PlatformSettings {
    static void Describe(Type<PlatformSettings>& type);
    static PlatformSettings Get();

    std::string gameKey, hubKey, publicKey;
    std::string adApplicationId, adPositionId;
    std::string agreementPage, privacyPage, communityPage;
};

/// Shows a web address, or a file of the content, in the system's browser. Where none shows it, as always
/// without a window, the player is told on the screen where the page is.
void OpenPage(const std::string& page);

}  // namespace cinnabar
