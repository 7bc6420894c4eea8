/*
 * Puts a yes-or-no question on the screen from a template and holds game time at zero until it is
 * answered. Ask stores the callback and the former time scale in the new component; Answer
 * restores the scale, calls back and destroys the dialog.
 */
#include "platform/platform_dialog.h"

#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "platform/pages.h"

namespace cinnabar {

void PlatformDialog::Describe(Type<PlatformDialog>& type) {
    type.Method("Answer", &PlatformDialog::Answer)
        .Method("OpenAgreement", &PlatformDialog::OpenAgreement)
        .Method("OpenPrivacyPolicy", &PlatformDialog::OpenPrivacyPolicy);
}

void PlatformDialog::Ask(const std::string& key, std::function<void(bool)> answer) {
    PlatformDialog& dialog = *Instantiate(Assets::Get<Template>(key))->Require<PlatformDialog>();
    dialog.Owner().SurviveSceneLoads();
    dialog.answer = std::move(answer);
    dialog.timeScale = Time::Scale();
    Time::SetScale(0);
}

bool PlatformDialog::IsAsking() {
    return World::Current().FindComponent(TypeOf<PlatformDialog>()) != nullptr;
}

void PlatformDialog::Answer(bool yes) {
    // Two dialogs opened at scale 1 save 1 and 0; answered in either order, they end at 1, because
    // a scale already restored is left alone.
    if (Time::Scale() == 0) Time::SetScale(timeScale);
    answer(yes);
    Destroy(Owner());
}

void PlatformDialog::OpenAgreement() {
    OpenPage(PlatformSettings::Get().agreementPage);
}

void PlatformDialog::OpenPrivacyPolicy() {
    OpenPage(PlatformSettings::Get().privacyPage);
}

}  // namespace cinnabar
