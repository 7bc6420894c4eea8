#include "combat/spells/spell_used.h"

#include "engine/animation/tween.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace cinnabar {

void SpellUsed::Describe(Type<SpellUsed>& type) {
    type.Field("scaleSize", &SpellUsed::scaleSize)
        .Field("animDuration", &SpellUsed::animDuration)
        .Field("animEase", &SpellUsed::animEase);
}

void SpellUsed::Start() {
    // In real time, or a pause would leave it hanging over the menu.
    Tweens::Scale(Owner(), Vec2(scaleSize), animDuration).With(animEase).InRealTime();
    Tween(*this, animDuration, [group = Require<CanvasGroup>()](float share) { group->alpha = 1 - share; })
        .With(Ease::InQuad)
        .InRealTime()
        .OnComplete(*this, [this] { Destroy(Owner()); });
}

}  // namespace cinnabar
