/*
 * Strokes are sent to the screen as finger input, and the text shown in reply is compared with the
 * talisman's name, "?" or nothing. A talisman has to be owned before its shape can be answered
 * with its name. Most tests go through Trace, which also runs the frame in which the answer
 * arrives; those that need to act between a stroke and its answer call game.Draw and count frames
 * themselves. The last test draws nothing and runs the content check over table rows.
 */
#include "combat/spells/spell_check.h"
#include "combat/spells/spell_detector.h"
#include "combat/spells/spell_test.h"
#include "combat/spells/spell_used.h"
#include "core/framework/input_manager.h"
#include "engine/base/random.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace cinnabar {
namespace {

using enum PointerEvent::Kind;
using testing::ElementsAre;

class Drawing : public SpellTest {
protected:
    // Filming shows in whether the object exists at all, while the overlay object has to exist
    // throughout and only its image is switched.
    static bool IsFilming() { return !!FindByName("Camera Line Renderer"); }
    static bool IsOverlaid() { return FindByName("LineRendererResult")->Require<RawImage>()->Enabled(); }
};

// Each segment yields nine points, both ends included, so an inner corner comes twice with two
// different offsets. The seed is fixed, so every run draws the same shaky line.
std::vector<Vec2> Shaky(const std::vector<Vec2>& corners) {
    RandomSource hand(7);
    std::vector<Vec2> points;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // An eighth is exact in binary, so the sum reaches exactly 1 and the end corner is not
        // lost to rounding.
        for (float share = 0; share <= 1; share += 0.125f)
            points.push_back(Lerp(corners[i - 1], corners[i], share) + hand.Direction() * 4.f);
    }
    return points;
}

TEST_F(Drawing, EveryShapeIsKnownHoweverItIsDrawn) {
    game.Command("InfinitySP");
    for (const auto& loadout :
         {std::array{30001, 30012, 30021, 30032}, std::array{30007, 30017, 30027, 30038}}) {
        for (const int id : loadout) Own(id);
        for (const int id : loadout) {
            std::vector<Vec2> slanted = Shape(id), reversed = Shape(id);
            // This slants the shape about the height 380: a point at y 460 moves 16 pixels right,
            // one at y 300 moves 16 pixels left.
            for (Vec2& point : slanted) point.x += (point.y - 380) * 0.2f;
            std::ranges::reverse(reversed);
            // In order: as designed, with a trembling hand, slanted, at under a quarter of the
            // size, and from the last corner to the first.
            for (const auto& stroke : {Shape(id), Shaky(Shape(id)), slanted, Shape(id, 36), reversed}) {
                Trace(stroke);
                EXPECT_EQ(Answer(), Row(id).showName);
                game.Wait(1.1f);
                // All five strokes of a talisman expect the same name, so a text left over from
                // the previous one would let the next pass unrecognized. Hence the assertion that
                // stops the test.
                ASSERT_EQ(Answer(), "");
            }
        }
    }
}

TEST_F(Drawing, WhatIsNoOwnedTalismanGetsAQuestionMarkAndATapNothing) {
    Own(FIRE_TRAIL);
    Own(WAR_DRUM);
    game.Tap({1000, 400});
    game.Frames(2);
    EXPECT_EQ(Answer(), "");
    const std::vector<Vec2> line{{900, 400}, {1150, 400}};
    const std::vector<Vec2> scribble{{1000, 300}, {1150, 440}, {990, 380}, {1160, 320},
                                     {1040, 460}, {1090, 290}, {980, 430}};
    // The last shape is a real talisman's pattern, but that talisman is not owned, so it is
    // answered like a scribble.
    for (const auto& stroke : {line, scribble, Shape(FIRE_CROW)}) {
        Trace(stroke);
        EXPECT_EQ(Answer(), "?");
        game.Wait(1.1f);
    }
    EXPECT_EQ(Hero().CurrentSP(), Hero().MaxSP());
}

TEST_F(Drawing, AStrokeBelongsToOneFingerAndLeavesNothingBehind) {
    Own(FIRE_TRAIL);
    const auto attack = InputManager::Instance()->PlayerMainAttack;
    const auto corners = Shape(FIRE_TRAIL);
    EXPECT_FALSE(IsFilming() || IsOverlaid());

    game.Touch(Down, corners[0], 1);
    game.Touch(Move, corners[1], 1);
    // A second finger draws a whole stroke while the first is still down. It must neither end the
    // first stroke nor add points to it, and the attack stays off after it lifts.
    game.Draw({{700, 500}, {800, 450}}, 2);
    EXPECT_TRUE(IsFilming() && IsOverlaid());
    EXPECT_FALSE(attack->Enabled());
    // The picture counts its rows from the opposite edge to the finger's y, hence the subtraction.
    const Pixel ink = game.Shot().At(corners[1].x, Host().screenSize.y - corners[1].y);
    // If even the darkest channel is above 220, the ink is close to white.
    EXPECT_GT(std::min({ink.r, ink.g, ink.b}), 220);

    game.Touch(Up, corners[2], 1);
    game.Frames(2);
    EXPECT_EQ(Answer(), Row(FIRE_TRAIL).showName);
    EXPECT_TRUE(attack->Enabled());
    EXPECT_FALSE(IsFilming() || IsOverlaid());
    EXPECT_TRUE(Stage().GetInChildren<SpellUsed>());
    game.Wait(1);
    EXPECT_FALSE(Stage().GetInChildren<SpellUsed>());
}

TEST_F(Drawing, ALaterNameStaysItsFullTimeAndEachPopUpWearsItsQuality) {
    const auto frameOf = [](const char* quality) {
        return Assets::Get<Sprite>(std::string("spells/frames[") + quality + "]");
    };
    // Two pop-ups may exist at once when strokes follow closely, so the last in the list is taken.
    const auto popUp = [] { return Stage().GetAllInChildren<SpellUsed>().back()->Require<Image>()->sprite; };
    const int PURPLE_ATTACK = 30027;
    Own(FIRE_TRAIL);
    Own(PURPLE_ATTACK);
    Trace(Shape(FIRE_TRAIL));
    EXPECT_EQ(popUp(), frameOf("white"));
    game.Wait(0.6f);
    Trace(Shape(PURPLE_ATTACK));
    EXPECT_EQ(popUp(), frameOf("purple"));
    // The first name is now 1.3 seconds old and the second 0.7. If the first one's timer also
    // cleared the second, the text would already be gone; 0.4 seconds later the second has had its
    // own 1.1.
    game.Wait(0.7f);
    EXPECT_EQ(Answer(), Row(PURPLE_ATTACK).showName);
    game.Wait(0.4f);
    EXPECT_EQ(Answer(), "");

    // A copy is changed, so the table keeps its row. A quality without a frame of its own falls
    // back to the orange one.
    Spells unheardOf = Row(FIRE_TRAIL);
    unheardOf.quality = "gold";
    EXPECT_EQ(SpellRecognize::Instance()->FitSpellBackground(unheardOf), frameOf("orange"));
}

TEST_F(Drawing, AnAnswerThatComesTooLateIsDropped) {
    Own(FIRE_TRAIL);
    // No frame is run yet, so the stroke is still unanswered when 30007 takes the slot. The answer
    // then names a talisman that is no longer owned and turns into "?".
    game.Draw(Shape(FIRE_TRAIL));
    Own(30007);
    game.Frames(2);
    EXPECT_EQ(Answer(), "?");
    EXPECT_EQ(Handler().dashSpell->StrengthTime(), 1);

    game.Draw(Shape(30007));
    // After a reset a pending answer is dropped silently, without even a "?".
    Handler().Initialization();
    game.Frames(2);
    EXPECT_EQ(Answer(), "");
}

TEST_F(Drawing, SeveralStrokesAreTriedTogetherAndThenWithoutTheOldest) {
    Own(FIRE_TRAIL);
    const auto detector = Stage().GetInChildren<SpellDetector>();
    TypeOf<SpellDetector>().ReadFields(
        ParseYaml("{maxLines: 2, clearNotRecognizedLines: true}", "test.yaml").at(0), detector.Get(), {});
    // Without the listener that clears the strokes on every report.
    detector->OnRecognize.Clear();
    std::vector<std::string> reports;
    detector->OnRecognize.Add(detector.Get(), [&](const RecognitionResult& result) {
        reports.push_back(result.gesture ? result.gesture->id : "?");
    });
    for (const int id : {FIRE_CROW, FIRE_TRAIL}) {
        game.Draw(Shape(id));
        game.Frames(3);
    }
    // The first stroke alone is unknown. The second is tried together with it, which is unknown
    // too, and then on its own, which gives 30001: two strokes, three reports.
    EXPECT_THAT(reports, ElementsAre("?", "?", "30001"));
}

// Meant for the thread sanitizer: the workers run freely beside the frames.
TEST_F(Drawing, PatternsMayChangeAndTheGameMayQuitInMidRecognition) {
    Host().lockstep = false;
    // No answer is checked in the rounds, because with free workers the frame in which one arrives
    // is not fixed. Each round changes the owned patterns right after a stroke, and rounds 0, 5,
    // 10 and 15 also reinitialize the recognizer.
    for (int round = 0; round < 20; ++round) {
        Own(FIRE_TRAIL);
        game.Draw(Shape(FIRE_TRAIL));
        Own(BAMBOO_LEAVES);
        Own(round % 2 ? STONE_SPIKES : LOTUS_STEP);
        Assets::FreeUnused();
        if (round % 5 == 0) SpellRecognize::Instance()->Initialization();
    }
    game.Draw(Shape(FIRE_TRAIL));
    game.Restart();
    EXPECT_EQ(Answer(), "");
}

TEST_F(Drawing, TheContentCheckFindsLookalikesAndUnknownBuffs) {
    CheckSpells(DungeonManager::Instance()->database.All<Spells>());
    EXPECT_EQ(log.TakeErrors(""), 0);

    Spells lookalike = Row(BAMBOO_LEAVES), misnamed = Row(FIRE_CROW);
    // With its own trigger type this pattern passes in the full table above; only the move to
    // "Jump" makes it clash with 30001.
    lookalike.triggerType = "Jump";
    lookalike.Buffs.emplace_back("GrowWings", 1);
    misnamed.ID = 30099;
    CheckSpells(std::array{Row(FIRE_TRAIL), lookalike, misnamed});
    EXPECT_EQ(log.TakeErrors("against that of 30001"), 1);
    EXPECT_EQ(log.TakeErrors("no buff 'GrowWings'"), 1);
    EXPECT_EQ(log.TakeErrors("has the id 30021"), 1);
}

}  // namespace
}  // namespace cinnabar
