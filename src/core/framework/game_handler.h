#pragma once

#include "core/framework/mono_singleton.h"
#include "core/framework/save_data.h"
#include "engine/scene/asset.h"

namespace cinnabar {

class Camera;
struct Sprite;
class Texture;

/// Owns the progress record, and the few flags and references that the whole game reads.
class GameHandler : public MonoSingleton<GameHandler> {
public:
    static void Describe(Type<GameHandler>& type);

    // Each setter saves the whole record at once; counters stop at the largest int (`OneMore`).
    int DeadCount() const { return saveData.DeadCount; }
    void SetDeadCount(int count) { SetAndSave(saveData.DeadCount, count); }
    int SuccessCount() const { return saveData.SuccessCount; }
    void SetSuccessCount(int count) { SetAndSave(saveData.SuccessCount, count); }
    int Boss1() const { return saveData.Boss1; }
    void SetBoss1(int count) { SetAndSave(saveData.Boss1, count); }
    int Boss2() const { return saveData.Boss2; }
    void SetBoss2(int count) { SetAndSave(saveData.Boss2, count); }
    int Boss3() const { return saveData.Boss3; }
    void SetBoss3(int count) { SetAndSave(saveData.Boss3, count); }
    int SaveCount() const { return saveData.SaveCount; }
    void SetSaveCount(int count) { SetAndSave(saveData.SaveCount, count); }
    bool HasEnterLesson() const { return saveData.PassLesson; }
    /// Only true is saved.
    void SetHasEnterLesson(bool entered);
    /// Puts another record in place, such as the cloud copy, and saves it at once.
    void ReplaceRecord(SaveData record);
    /// Records a talisman as ever equipped, and saves the record when it is the first time.
    void AddToCollections(int spellId);

    /// Spends the run's one revive, and asks for the video that grants it.
    void WatchAdRecover();
    void ResetWatchAdRecover() { hasWatchedAdRecover = false; }

    /// Appends the current skin to the stored skins of winning runs.
    void SavePersonSkinWhenSuccess();
    /// The stored skins of winning runs, the oldest first. A list that cannot be read is set aside whole,
    /// with a notice, and none come back.
    static std::vector<std::string> LoadPersonSkins();
    static std::string SaveTextureToJson(const Texture& texture);

    Ref<Camera> mainCamera;
    /// Whether a player exists.
    bool playerOn = false;
    bool hasWatchedAdRecover = false;
    /// The cloud copy may replace it whole at any time.
    SaveData saveData;
    Asset<Texture> currentSkin;

private:
    void StartUp() override;
    /// Where there is none to load, the new record is saved.
    SaveData LoadRecord() const;
    void Save() const;
    void SetAndSave(int& counter, int count);

    Asset<Sprite> cursorTex;
};

}  // namespace cinnabar
