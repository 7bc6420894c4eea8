#pragma once

#include "core/framework/mono_singleton.h"
#include "engine/scene/asset.h"
#include "engine/scene/signal.h"

namespace cinnabar {

struct RecognitionResult;
class Recognizer;
class SpellDetector;
struct Spells;
struct Sprite;
struct Template;
class Text;

/// Keeps the recognizer's patterns in step with the player's talismans, and answers every drawing: with "?",
/// with a cast, or with a stronger slot.
class SpellRecognize : public MonoSingleton<SpellRecognize> {
public:
    static void Describe(Type<SpellRecognize>& type);
    void Check() override;
    void Start() override;

    /// No strokes, no text, no patterns.
    void Initialization();
    void AddOneSpellToRecognizer(int spellID);
    void RemoveSpellPattern(int id);
    /// The frame of its quality.
    Asset<Sprite> FitSpellBackground(const Spells& spell) const;
    /// The answer that is on the screen; empty when there is none.
    const std::string& ShownText() const;

    /// On every accepted drawing.
    Signal<> OnTriggerSpell;

private:
    void OnRecognize(const RecognitionResult& result);
    void DisplayText(const std::string& text);
    Routine ClearTextLater();
    void ShowPopUp(const Spells& spell) const;

    Asset<Template> spellOn;
    float textDuration = 1;
    /// From white to orange.
    std::vector<Asset<Sprite>> spellBg;

    Ref<Recognizer> recognizer;
    Ref<SpellDetector> detector;
    Ref<Text> textResult;
};

}  // namespace cinnabar
