#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// The favours that scenes and conversations can do the player, as in `@EventSO.RecoverHP`.
class EventSO : public Component {
public:
    static void Describe(Type<EventSO>& type);

    /// These two drop a gift and a healing pill where the object is.
    void GiveAward(Ref<GameObject> trans);
    void GiveAward_10001(Ref<GameObject> trans);
    void GiveATK();
    void RecoverHP();
    void RecoverSP();
    void AddMoney();
};

}  // namespace cinnabar
