#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// The skin room: the stands below `trans` show the skins of the latest winning runs, oldest first.
class PersonRoom : public Component {
public:
    static void Describe(Type<PersonRoom>& type);
    void Start() override;

private:
    void ShowPersonSkin();

    Ref<GameObject> trans;
};

}  // namespace cinnabar
