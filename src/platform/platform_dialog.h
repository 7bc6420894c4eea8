#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace cinnabar {

/// A question of the local services, over everything else. The game stands still until it is answered.
class PlatformDialog : public Component {
public:
    static void Describe(Type<PlatformDialog>& type);
    /// Shows the template `key`, whose root has this component.
    static void Ask(const std::string& key, std::function<void(bool yes)> answer);
    /// True while a question waits for its answer.
    static bool IsAsking();

private:
    void Answer(bool yes);
    void OpenAgreement();
    void OpenPrivacyPolicy();

    std::function<void(bool)> answer;
    float timeScale = 1;
};

}  // namespace cinnabar
