#pragma once

namespace cinnabar {

class GameObject;

/// Whoever casts a spell object: one of the player's slots, or a spell that casts further ones.
class ICanUseSpell {
public:
    virtual ~ICanUseSpell() = default;

    virtual bool IsStrength() const = 0;
    virtual void SetIsStrength(bool value) = 0;
    virtual GameObject& GetGameObject() const = 0;
    virtual void UseSpell() = 0;
    virtual void ResetSpellUser() = 0;
};

}  // namespace cinnabar
