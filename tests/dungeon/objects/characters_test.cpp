/*
 * Talks to, hits and casts at the characters and objects of the dungeon and checks what they say
 * and give. Each is placed from a template beside the player, who then uses the game's own keys,
 * taps or spell events. The results are read from the current dialogue page, where an empty text
 * means that no conversation is open, and from the player's attributes and the loot on the ground.
 */
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/sound_manager.h"
#include "dungeon/loot_test.h"
#include "engine/dialogue/dialogue.h"
#include "engine/dialogue/dialogue_view.h"
#include "engine/ui/widgets.h"

#include <gmock/gmock.h>

namespace cinnabar {
namespace {

using testing::HasSubstr;

class Characters : public LootTest {
protected:
    static const Dialogue::Page& Page() { return Dialogue::Get().CurrentPage(); }

    void TapChoice(int index) {
        // The buttons come in the order of the choices, so the index is that of the choice on the
        // page.
        const auto buttons = Stage().GetInChildren<DialogueView>()->Owner().GetAllInChildren<Button>();
        game.Tap(buttons.at(index)->Position());
    }
};

TEST_F(Characters, TheEarthGodGrantsOneWishInEveryRun) {
    // The second round shows that the scene change at its end has made the wish available again.
    for (int run = 0; run < 2; ++run) {
        Place("extends: EarthGod1");
        const float attack = Hero().AttackPower;
        game.Press("E");
        ASSERT_EQ(Page().choices.size(), 3);
        // Going up from the first choice wraps round to the last, index 2; the S after it leads
        // back to the first.
        game.Press("W");
        EXPECT_EQ(Page().selected, 2);
        game.Press("S");
        // More presses than the talk needs: the surplus must not grant a second wish, so the
        // attack rises by 3 just once.
        for (int press = 0; press < 6; ++press) game.Press("E");
        EXPECT_EQ(Hero().AttackPower, attack + 3);
        EXPECT_EQ(Page().text, "");
        game.Scene("Test0");
    }
}

TEST_F(Characters, GrannyComesAfterTheBossAndWaitsForAGuestWhoWalksOff) {
    // Set as if the soup had already been drunk. The healing at the end shows that this does not
    // stand in the way after a new boss.
    Dialogue::Get().SetVariable("孟婆汤已喝", true);
    Place("extends: BossVisitor");
    Hero().SetCurrentHP(1);
    game.Press("E");
    // Before the boss is dead there is nobody to answer.
    EXPECT_EQ(Page().text, "");

    events::BossDead.Emit();
    game.Frames(4);
    game.Press("E");
    EXPECT_EQ(Page().speaker, "孟婆");
    const Vec2 pot = Body().Position();
    // Walking out of reach closes the conversation; coming back opens it anew with its choices.
    Walk("D", 0.7f);
    EXPECT_EQ(Page().text, "");

    Body().Teleport(pot);
    game.Frames(4);
    game.Press("E");
    TapChoice(0);
    EXPECT_EQ(Hero().CurrentHP(), Hero().MaxHP());
}

TEST_F(Characters, TheKeeperKnowsTheWinsOfTheRecord) {
    GameHandler::Instance()->SetSuccessCount(12);
    Place("extends: ShopKeeper");
    game.Press("E");
    EXPECT_THAT(Page().text, HasSubstr("12回"));
}

TEST_F(Characters, EachPageIsHeardAsItTurnsAndAChoiceOnItIsNot) {
    const auto sounding = [] {
        return std::ranges::count(SoundManager::Instance()->Voices(), true, &AudioPlayer::isPlaying);
    };
    Place("extends: EarthGod1");
    for (const char* key : {"E", "W"}) {
        // Lets earlier sounds run out, so that the number of busy voices changes through the key
        // alone.
        game.Wait(1);
        const auto before = sounding();
        game.Press(key);
        // Turning the page with E adds one voice, moving the choice with W none. The selection
        // checked at the end proves that W did arrive.
        EXPECT_EQ(sounding(), before + (key == std::string("E"))) << key;
    }
    EXPECT_EQ(Page().selected, 2);
}

TEST_F(Characters, ThreeHitsFreeTheSpiritWhoThanksOnce) {
    game.Command("ChangeWeaponTo 40001 false");
    Place("extends: BoxedSpirit", {1.2f, 0});
    for (int hit = 1; hit <= 4; ++hit) {
        game.Press("J");
        game.Wait(0.5f);
        // The bool stands for a count: 0 after the first two hits, 1 after the third, and still 1
        // after the fourth.
        EXPECT_EQ(GameHandler::Instance()->SaveCount(), hit >= 3);
    }
    game.Press("E");
    EXPECT_THAT(Page().text, HasSubstr("1个"));
    for (int press = 0; press < 3; ++press) game.Press("E");
    game.Wait(2);
    // The thanks are worth 15 once, whether she has already picked the coins up or they still lie
    // there.
    EXPECT_EQ(Hero().Money() + 15 * Offers("DropItem").size(), 15);
}

TEST_F(Characters, ASealYieldsOnceAndOnlyToItsElement) {
    Place("extends: FireSeal", {2, 0});
    Place("extends: WaterSeal", {3, 0});
    for (int cast = 0; cast < 2; ++cast) {
        events::PlayerActivateOneSpell.Emit(30001);
        game.Wait(0.5f);
        // Two seals stand here but the spell opens just one of them, and casting it again yields
        // nothing more.
        EXPECT_EQ(Offers("Weapon").size(), 1);
    }
}

TEST_F(Characters, ChoicesAreOfferedByTheirConditions) {
    // With 2 wins "a" fails its strict comparison. In a list all conditions must hold, and a
    // variable never set counts as false: that admits "b" through its "not" and rules out "c".
    // Choosing "b" jumps over the page "near" to the label.
    Dialogue::Get().SetVariable("wins", 2);
    Place(R"(
ConversationTrigger:
  lines:
    - text: ask
      choices:
        - {text: a, when: $wins > 2}
        - {text: b, when: [$wins >= 2, not $unset], next: far}
        - {text: c, when: [$wins, $unset]}
    - {text: near}
    - {label: far, text: far}
)")
        ->Require<ConversationTrigger>()
        ->Use();
    EXPECT_EQ(Page().choices, std::vector<std::string>{"b"});
    game.Press("E");
    EXPECT_EQ(Page().text, "far");

    // A name without its $, an unknown operator and a word where a number belongs are content
    // errors, reported on reading instead of quietly counting as false.
    for (const char* faulty : {"wins", "$wins = 2", "$wins > many"})
        EXPECT_THROW(DialogueCondition().ReadFrom(Value::Scalar(faulty), {}), ContentError) << faulty;
}

}  // namespace
}  // namespace cinnabar
