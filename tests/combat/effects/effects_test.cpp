/*
 * Checks the visual effects of a fight by the state of their objects after fixed waits, not by
 * drawn pixels. They cover pooled damage numbers, the hit flash, effects that destroy themselves,
 * the glints of a talisman on offer and the camera's ripple. Most of them check both that the
 * effect is there and that it is gone in time.
 */
#include "combat/effects/damage_num_pop_up.h"
#include "combat/effects/ripple_effect.h"
#include "combat/effects/simple_flash.h"
#include "combat/fight_test.h"
#include "core/framework/game_handler.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/pool.h"

namespace cinnabar {
namespace {

using Effects = FightTest;

// 12.4 shows as 12 and 0.6 as 1, where cutting off the fraction would show 0. The critical case
// runs first, so the plain one also proves that a reused number loses the red colour and the size
// of 8.
TEST_F(Effects, ANumberShowsTheHitRoundedAndACriticalOneLargerInRed) {
    struct Case {
        float damage;
        bool isCrit;
        std::string text;
        float fontSize;
    };
    Ref<GameObject> last;
    for (const auto& [damage, isCrit, text, fontSize] :
         {Case{12.4f, true, "12", 8}, Case{0.6f, false, "1", 6}}) {
        const auto number = Assets::Get<Pool>("effects/pool")->Take("DamageNum", Body().Position());
        // One second is enough for a number to return to the pool, so the second Take has to yield
        // the first object.
        if (last) {
            EXPECT_EQ(number, last) << "the same object again, faded out by then";
        }
        last = number;
        number->Require<DamageNumPopUp>()->SetNumber(damage, isCrit);
        number->Require<DamageNumPopUp>()->SetDirection({1, 0});
        const TextRenderer& shown = *number->Require("Text")->Require<TextRenderer>();
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.fontSize, fontSize);
        // The object faded out in its last use, so its opacity has to be restored each time it is
        // taken.
        EXPECT_EQ(shown.color.a, 1);
        EXPECT_EQ(shown.color == Color::White(), !isCrit) << text;
        EXPECT_EQ(shown.color.r > 2 * shown.color.g, isCrit) << text;
        game.Wait(1);
        EXPECT_FALSE(number->ActiveSelf()) << "back in the pool";
    }
}

// Flashes start at 0 and 0.2 s and last 0.3 s. At 0.4 s the first one's end, due at 0.3 s, must
// not have cut the second short; at 0.55 s the second, due to end at 0.5 s, is over.
TEST_F(Effects, ASecondFlashLastsItsFullTime) {
    const auto object = Place("{SpriteRenderer: {}, SimpleFlash: {duration: 0.3}}", {});
    for (int hit = 0; hit < 2; ++hit) {
        object->Require<SimpleFlash>()->Flash();
        game.Wait(0.2f);
    }
    EXPECT_TRUE(object->Require<SpriteRenderer>()->flash);
    game.Wait(0.15f);
    EXPECT_FALSE(object->Require<SpriteRenderer>()->flash);
}

// Two equal effects expire after 0.1 s. One takes its holder with it; the other hangs on the
// player and may remove only itself.
TEST_F(Effects, AnEffectTakesItsParentWithItUnlessThatIsThePlayer) {
    const auto holder = GameObject::Create("Holder");
    const std::string effect = "{AnimationAutoDestroy: {animationDestroyType: AfterSeconds, seconds: 0.1}}";
    Place(effect, {})->SetParent(holder);
    const auto onPlayer = Place(effect, {});
    onPlayer->SetParent(Body().Owner());
    game.Wait(0.2f);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(onPlayer);
    EXPECT_TRUE(Hero().playerActor);
}

TEST_F(Effects, ATalismanOnOfferGlintsNowAndThen) {
    const auto glints =
        Instantiate("SpellTemplate", {Body().Position() + Vec2(3, 1)})->Require("Offer/Glints");
    const auto shining = [&] {
        int count = 0;
        for (int i = 0; i < glints->ChildCount(); ++i) count += glints->Child(i)->ActiveSelf();
        return count;
    };
    // The waits add up, so the looks come at 0.1, 0.7 and 1.3 s: one glint, none, then one again.
    for (const auto& [seconds, expected] : {std::pair{0.1f, 1}, {0.6f, 0}, {0.6f, 1}}) {
        game.Wait(seconds);
        EXPECT_EQ(shining(), expected) << "after " << seconds << " s more";
    }
}

TEST_F(Effects, TheRippleLeavesTheCameraUnfilteredOnceItHasPassed) {
    const Camera& camera = *GameHandler::Instance()->mainCamera;
    camera.Require<RippleEffect>()->Emit();
    game.Wait(0.5f);
    // Seen halfway first, since a ripple that never began would also leave the camera without a
    // filter at the end.
    EXPECT_TRUE(camera.filter);
    game.Wait(2);
    EXPECT_FALSE(camera.filter);
}

}  // namespace
}  // namespace cinnabar
