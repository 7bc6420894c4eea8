/*
 * Holds a carrier's debuffs through their life. One that is received is found or created, stored
 * and then initialised; updates let it fire or fade, and when it is spent it calls back into
 * RemoveDeBuff, which drops it from the list.
 */
#include "dungeon/monsters/debuffs/debuff_carriers.h"

#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {

void ICanReceiveBuff::Describe(Type<ICanReceiveBuff>& type) {
    type.Method("ReceiveDeBuff", &ICanReceiveBuff::ReceiveDeBuff);
}

void ICanReceiveBuff::Update() {
    // Over a copy, because a debuff may remove itself, or its effect the others.
    for (const auto& debuff : std::vector(deBuffs)) {
        // The copy keeps each debuff alive during its own update, and the count skips one that an
        // earlier debuff has just removed.
        if (std::ranges::count(deBuffs, debuff) > 0) debuff->OnUpdate();
    }
}

void ICanReceiveBuff::OnDisable() {
    deBuffs.clear();
    ShowBlood(false);
}

void ICanReceiveBuff::ReceiveDeBuff(DeBuffType type) {
    const auto found = std::ranges::find(deBuffs, type, &DeBuff::debuffType);
    const auto debuff = found != deBuffs.end() ? *found : DeBuff::Create(type, *this);
    // Create gives null where the carrier cannot have the type, such as a seal on a monster.
    if (!debuff) return;
    // Stored before Init, which may fire at once, so that listeners already find it in the list.
    if (found == deBuffs.end()) deBuffs.push_back(debuff);
    if (type == DeBuffType::流血) ShowBlood(true);
    debuff->Init();
}

void ICanReceiveBuff::RemoveDeBuff(const DeBuff& debuff) {
    // The type is read first, because the erasure below may destroy the debuff.
    if (debuff.debuffType == DeBuffType::流血) ShowBlood(false);
    std::erase_if(deBuffs, [gone = &debuff](const auto& entry) { return entry.get() == gone; });
}

void ICanReceiveBuff::ShowBlood(bool shown) {
    if (const auto blooding = Owner().Find("流血")) blooding->SetActive(shown);
}

void MonsterDeBuffCtrl::Describe(Type<MonsterDeBuffCtrl>& type) {
    type.Base<ICanReceiveBuff>();
}

void PlayerDebuffCtrl::Describe(Type<PlayerDebuffCtrl>& type) {
    type.Base<ICanReceiveBuff>();
}

}  // namespace cinnabar
