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

/// Shows a web address, or a file of the content, in the system's browser. Without a window it is only
/// logged.
void OpenPage(const std::string& page);

}  // namespace cinnabar
