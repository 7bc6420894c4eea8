/*
 * Stands between the drawing area and the talisman slots. Start connects the detector to the
 * recognizer and listens for both results and new patterns, so it has to run before Initialization
 * or any change of patterns. Each result then comes to OnRecognize, which clears the strokes,
 * checks the find against the current patterns and the player's SP, shows the answer and passes
 * the talisman on to its slot.
 */
#include "combat/spells/spell_recognize.h"

#include "combat/recognizer/recognizer.h"
#include "combat/spells/spell_detector.h"
#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_user.h"
#include "core/framework/events.h"
#include "core/framework/sound_manager.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_base_panel.h"
#include "core/ui/ui_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace cinnabar {

void SpellRecognize::Describe(Type<SpellRecognize>& type) {
    type.Field("spellOn", &SpellRecognize::spellOn)
        .Field("textDuration", &SpellRecognize::textDuration)
        .Field("spellBg", &SpellRecognize::spellBg);
}

void SpellRecognize::Check() {
    // FitSpellBackground uses a quality's position as the index into these frames, so a shorter
    // list would make its lookup throw.
    if (spellBg.size() != QUALITIES.size()) throw ContentError("spellBg needs one frame for each quality");
}

void SpellRecognize::Start() {
    recognizer = Require<Recognizer>();
    detector = FindByName("UI_DrawArea")->Require<SpellDetector>();
    detector->OnRecognize.Add(this, &SpellRecognize::OnRecognize);
    detector->recognizer = recognizer;
    textResult = FindByName("TextResult")->Require<Text>();
    events::AddSpellToRecongnizer.Listen(this, &SpellRecognize::AddOneSpellToRecognizer);
}

void SpellRecognize::Initialization() {
    // A timer left from the last run could otherwise wipe the first answer of the new one.
    StopAllRoutines();
    detector->ClearLines();
    detector->Require<UIBasePanel>()->Show();
    textResult->text.clear();
    recognizer->patterns.clear();
}

void SpellRecognize::AddOneSpellToRecognizer(int spellID) {
    // At once: a pattern that arrived later might find its talisman already replaced.
    recognizer->patterns.push_back(Assets::Get<GesturePattern>(RequireRow<Spells>(spellID).pattern));
}

void SpellRecognize::RemoveSpellPattern(int id) {
    // The pattern's id is the talisman's ID in decimal, which OnRecognize also relies on.
    // Equipping a talisman comes through here, so that adding its pattern afterwards does not
    // leave it in the list twice. An ID without a pattern changes nothing.
    const auto found = std::ranges::find(recognizer->patterns, std::to_string(id), &GesturePattern::id);
    if (found != recognizer->patterns.end()) recognizer->patterns.erase(found);
}

Asset<Sprite> SpellRecognize::FitSpellBackground(const Spells& spell) const {
    // The search stops short of the best quality, which so stands for any other word too.
    return spellBg.at(std::find(QUALITIES.begin(), QUALITIES.end() - 1, spell.quality) - QUALITIES.begin());
}

const std::string& SpellRecognize::ShownText() const {
    return textResult->text;
}

void SpellRecognize::OnRecognize(const RecognitionResult& result) {
    detector->ClearLines();
    const PlayerManager& player = *PlayerManager::Instance();
    if (player.IsDead()) return;
    // The search ran on a snapshot, so its find may have left the slots since.
    if (std::ranges::count(recognizer->patterns, result.gesture) == 0) {
        PlaySound(sounds::TALISMAN_FAILED);
        return DisplayText("?");
    }
    const Spells& spell = RequireRow<Spells>(std::stoi(result.gesture->id));
    // Too little SP ends the attempt without sound or text, though the strokes are already gone.
    // Nothing is paid here; the slot takes the SP when it casts.
    if (player.CurrentSP() < spell.consumeSP - player.SpellConsumeReduction) return;

    PlaySound(sounds::TALISMAN_RECOGNISED);
    DisplayText(spell.showName);
    ShowPopUp(spell);
    events::FlashCurrentSpell.Emit(spell.ID);
    events::PlayerActivateOneSpell.Emit(spell.ID);
    OnTriggerSpell.Emit();
    events::UpdateAngerStates.Emit();
    if (const auto slot = SpellHandler::Instance()->SlotFor(spell.triggerType)) {
        // A skill has no movement or button of its own, so the drawing itself casts it. The other
        // slots only gain a level here and cast on their own signal.
        if (spell.triggerType == "Skill") {
            slot->UseSpell();
        } else {
            slot->StrengthSpell();
        }
    }
}

void SpellRecognize::DisplayText(const std::string& text) {
    // Stops the timer of the previous answer. With a duration of 1 second, a "?" at 0 and a name
    // at 0.6 would otherwise see the name wiped at 1.0 and not at 1.6.
    StopAllRoutines();
    textResult->text = text;
    StartRoutine(ClearTextLater());
}

Routine SpellRecognize::ClearTextLater() {
    co_await Seconds(textDuration);
    textResult->text.clear();
}

void SpellRecognize::ShowPopUp(const Spells& spell) const {
    const auto popUp = Instantiate(spellOn, {.parent = UIManager::Instance()->Owner()});
    popUp->Require<Image>()->sprite = FitSpellBackground(spell);
    popUp->Require("SpellPattern")->Require<Image>()->sprite = Assets::Get<Sprite>(spell.icon);
}

}  // namespace cinnabar
