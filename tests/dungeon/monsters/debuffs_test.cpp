/*
 * Applies debuffs to monster and player carriers and follows them through game time, since the two
 * kinds of carrier keep different rules for the same debuff. Carrier builds the object and listens
 * to its effects, so that the order and strength of what happened can be read from one list of
 * layer counts. The last test leaves carriers aside and checks the tally that the manager keeps
 * from events.
 */
#include "core/framework/events.h"
#include "dungeon/monsters/debuffs/debuff_carriers.h"
#include "dungeon/monsters/debuffs/debuff_manager.h"
#include "engine/scene/type.h"
#include "support/game_test.h"

namespace cinnabar {
namespace {

using namespace testing;
using enum DeBuffType;

class Debuffs : public GameTest {
protected:
    template <class Kind>
    Ref<ICanReceiveBuff> Carrier(std::initializer_list<DeBuffType> applied) {
        const auto object = GameObject::Create("Carrier");
        blood = GameObject::Create("流血", object);
        // Starts hidden, so if it is active later the carrier has switched it on.
        blood->SetActive(false);
        const Ref<Kind> carrier = object->Add<Kind>();
        carrier->AgentCtrl.Add(carrier.Get(), [this](DeBuffType, int layers) { fired.push_back(layers); });
        // Drops what an earlier carrier of the same test left behind.
        fired.clear();
        for (const DeBuffType type : applied) carrier->ReceiveDeBuff(type);
        return carrier;
    }

    Ref<GameObject> blood;
    /// The layers at each effect.
    std::vector<int> fired;
};

TEST_F(Debuffs, AMonsterBleedsLayerByLayerAndThePlayerForTwoSeconds) {
    Carrier<MonsterDeBuffCtrl>({流血, 流血, 流血});
    game.Wait(2.9f);
    EXPECT_TRUE(blood->ActiveSelf());
    game.Wait(1);
    EXPECT_FALSE(blood->ActiveSelf());
    // On a monster each layer takes effect twice before it falls away, six effects in about three
    // seconds. The player below keeps all three layers for four effects and then loses them
    // together.
    EXPECT_THAT(fired, ElementsAre(3, 3, 2, 2, 1, 1));

    const auto player = Carrier<PlayerDebuffCtrl>({流血, 流血, 流血});
    game.Wait(2.1f);
    EXPECT_THAT(fired, ElementsAre(3, 3, 3, 3));
    EXPECT_THAT(player->Debuffs(), IsEmpty());
}

TEST_F(Debuffs, OneThatRemovesItselfDoesNotCostTheNextItsTick) {
    const auto monster = Carrier<MonsterDeBuffCtrl>({暗劲, 流血});
    game.Frames(29);
    // Brings 暗劲 to three layers just before the tick of frame 30. It fires with 3 and removes
    // itself while the debuffs are being walked through, and the bleeding after it must still get
    // its tick, the 1.
    for (int i = 0; i < 2; ++i) monster->ReceiveDeBuff(暗劲);
    game.Frames(1);
    EXPECT_THAT(fired, ElementsAre(3, 1));
    EXPECT_THAT(monster->Debuffs(), SizeIs(1));

    monster->SetEnabled(false);
    EXPECT_THAT(monster->Debuffs(), IsEmpty());
    EXPECT_FALSE(blood->ActiveSelf());
}

TEST_F(Debuffs, EachKindOfCarrierHasItsOwnRules) {
    // 无 and 封印 do not stay on a monster. The two 附伤 share one entry and fire as they are applied,
    // first with one layer, then with two.
    EXPECT_THAT(Carrier<MonsterDeBuffCtrl>({无, 封印, 附伤, 附伤})->Debuffs(), SizeIs(1));
    EXPECT_THAT(fired, ElementsAre(1, 2));

    const auto player = Carrier<PlayerDebuffCtrl>({秒杀, 附伤, 封印, 暗劲});
    game.Wait(29);
    for (const DeBuffType type : {附伤, 附伤, 封印}) player->ReceiveDeBuff(type);
    EXPECT_THAT(fired, ElementsAre(2));
    EXPECT_THAT(player->Debuffs(), SizeIs(2));
    // Brings the time since the first application to just over 30 seconds, by which one of the two
    // has run out.
    game.Wait(1.1f);
    EXPECT_THAT(player->Debuffs(), SizeIs(1));
}

TEST_F(Debuffs, TheManagerCountsTheEvents) {
    for (const int type : {1, 1, 3}) events::AddDebuff.Emit(type);
    EXPECT_THAT(DebuffManager::Instance()->monsterDebuffDic, ElementsAre(Pair(流血, 2), Pair(暗劲, 1)));
    // A single removal erases the entry although it had been counted twice.
    events::RemoveDebuff.Emit(1);
    EXPECT_THAT(DebuffManager::Instance()->monsterDebuffDic, ElementsAre(Pair(暗劲, 1)));
}

}  // namespace
}  // namespace cinnabar
