#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// The money counter of the heads-up display.
class UIMoneyCtrl : public Component {
public:
    void Awake() override;
    void UpdateUIMoney();
};

}  // namespace cinnabar
