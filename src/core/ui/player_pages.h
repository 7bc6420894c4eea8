#pragma once

#include "engine/scene/component.h"
#include "engine/scene/read.h"

namespace cinnabar {

class Image;
struct Sprite;
class Text;

/// The box in which a page of the pause menu explains one thing.
class DetailBox : public Component {
public:
    static void Describe(Type<DetailBox>& type);

protected:
    /// The icon may be null.
    void Display(const Asset<Sprite>& icon, const std::string& title, const std::string& description);

private:
    Ref<Image> displayIcon;
    Ref<Text> displayTitle, displayDescription;
};

/// The stats page. Each stat is a child named after it, whose own child "Text" shows the value.
class UIPlayerInfo : public DetailBox {
public:
    /// The stats that it shows unless content lists others. Each stat is explained by the row of its name in
    /// the table PlayerProperties, and so is the attack speed, which is shown apart.
    static constexpr std::array<const char*, 17> STATS{"Strength",
                                                       "Agile",
                                                       "Wisdom",
                                                       "AttackPower",
                                                       "CritDamage",
                                                       "CritRate",
                                                       "MoveSpeed",
                                                       "AvailableDashes",
                                                       "maxSP",
                                                       "SpellConsumeReduction",
                                                       "AdditionalSpellAttackPower",
                                                       "Luck",
                                                       "MetalAbility",
                                                       "EarthAbility",
                                                       "WaterAbility",
                                                       "FireAbility",
                                                       "WoodAbility"};
    static constexpr const char* ATTACK_SPEED = "AttackSpeed";

    static void Describe(Type<UIPlayerInfo>& type);
    void Start() override;
    /// Explains the stat after which `stat` is named.
    void DisplayPropertyDetails(Ref<GameObject> stat);

private:
    void UpdateUIPlayerInfo();
    void UpdateUIAttackSpeed();

    std::vector<std::string> propertiesDict{STATS.begin(), STATS.end()};
    Named<Ref<Text>> properties;
    Ref<Text> attackSpeed;
};

/// The card of the weapon in the player's hand.
class UIWeaponDetails : public DetailBox {
public:
    static void Describe(Type<UIWeaponDetails>& type);
    void Start() override;

private:
    void RefreshWeapon();
};

}  // namespace cinnabar
