#pragma once

#include "core/ui/ui_base_panel.h"

namespace cinnabar {

class InputField;
class Text;

/// The end of a run: the offer of its one revive, or else the results, which are booked once.
class UIFailPanel : public UIBasePanel {
public:
    static void Describe(Type<UIFailPanel>& type);
    void Awake() override;
    /// In the tutorial, that level's own card instead.
    void Show() override;

    /// Declines the revive.
    void DoNotAd();
    void StartGame();
    void ExitGame();

private:
    void RecordKills() { ++killsAmount; }
    void PlayerSuccess();
    void ResetPanel();
    void FillResults();
    void BookResults() const;

    Ref<Text> duration, kills, money, playerName;
    /// Where a winner may write a name.
    Ref<InputField> playerNameSuccess;
    Ref<GameObject> collection;
    /// The revive offer.
    Ref<GameObject> adPanel;
    int killsAmount = 0;
    bool isSuccess = false;
    bool isBooked = false;
};

}  // namespace cinnabar
