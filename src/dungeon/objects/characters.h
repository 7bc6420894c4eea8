#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// Brings a character out when a boss has died.
class NPCCtrl : public Component {
public:
    static void Describe(Type<NPCCtrl>& type);
    void Start() override;

private:
    void ShowNPC() { npc->SetActive(true); }

    Ref<GameObject> npc;
};

/// Places the character whose key is the number in its `LevelFields`, half a unit above itself.
class NPCSpawner : public Component {
public:
    void Check() override;
    void Start() override;

private:
    std::string Key() const;
};

class DialogueCtrl : public Component {
public:
    static void Describe(Type<DialogueCtrl>& type);

    /// Tells conversations how many runs have been won.
    void Test();
};

}  // namespace cinnabar
