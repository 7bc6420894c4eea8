#pragma once

#include "core/ui/ui_base_panel.h"
#include "engine/scene/asset.h"

namespace cinnabar {

class Image;
class Slider;
struct Sprite;
struct Template;
class Text;

class HeartContainer : public Component {
public:
    static void Describe(Type<HeartContainer>& type);
    void UpdateHeartImage(int targetSprite);

private:
    /// Empty, then full.
    std::vector<Asset<Sprite>> sprites;
};

/// One heart for every point of maximum HP that is begun, filled for every whole point that is left.
class UIHPCtrl : public Component {
public:
    static void Describe(Type<UIHPCtrl>& type);
    void Awake() override;
    void InitializeUIHP();

private:
    void StopListeningHPChanges();
    void UpdateUIMaxHP();
    void UpdateUICurrentHP();

    Asset<Template> heart;
    std::vector<Ref<HeartContainer>> hearts;
};

/// Spirit power, as a bar and as a number.
class UISPCtrl : public Component {
public:
    void Awake() override;
    void InitializeUISP() { UpdateUIMaxSP(); }

private:
    void UpdateUIMaxSP();
    void UpdateUISP();

    Ref<Slider> spSlider;
    Ref<Text> spText;
};

/// One pip for every dash charge that the run has had, lit for those that are ready.
class UIDashCtrl : public Component {
public:
    static void Describe(Type<UIDashCtrl>& type);
    void Awake() override;

private:
    void UpdateDashAmount(int charges);
    void ShowReadyCharges();
    void ResetUIDash();

    Asset<Sprite> on, off;
    /// From right to left, the order in which they are spent.
    std::vector<Ref<Image>> dashes;
};

class UIKeyCtrl : public Component {
public:
    static void Describe(Type<UIKeyCtrl>& type);
    void Awake() override;

private:
    void UpdateKeyAmount(int amount);

    Ref<Text> text;
};

/// The name and the health of the boss that is being fought.
class UIBossHPCtrl : public UIBasePanel {
public:
    static void Describe(Type<UIBossHPCtrl>& type);
    void Awake() override;

private:
    void DisplayBossHP(int monsterID);
    void UpdateBossHP(float hp);
    void HideBossHP() { Hide(); }

    Ref<Slider> spSlider;
    Ref<Text> bossName;
};

/// Cuts its image's sprite down to a part. Cut from the player's sheet, it wears each run's skin.
class UIPortrait : public Component {
public:
    static void Describe(Type<UIPortrait>& type);
    void Awake() override;

private:
    /// In the sprite's pixels, from its top left.
    Vec2 corner{}, size{};
};

}  // namespace cinnabar
