#pragma once

#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/interaction_hint.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace cinnabar {

/// An empty stretch of the training hall, on which things are put where the player stands.
class LootTest : public GameTest {
protected:
    /// Builds a template written in place, and lets it start.
    Ref<GameObject> Place(const std::string& yaml, Vec2 offset = {}) {
        const auto object = Instantiate(Assets::From<Template>(ParseYaml(yaml, "test.yaml").front()),
                                        {Body().Position() + offset});
        game.Frames(4);
        return object;
    }

    /// The IDs of the pick-ups with that tag near the player.
    static std::vector<int> Offers(const char* tag) {
        std::vector<int> ids;
        for (const auto& offer : FindAllByTag(tag)) {
            if (!Rect::Around(Body().Position(), {12, 6}).Contains(offer->Position())) continue;
            const auto hint = offer->Get<InteractionHint>();
            if (hint || offer->HasTag("DropItem")) ids.push_back(hint ? hint->id : std::stoi(offer->Name()));
        }
        return ids;
    }

    void Give(int item) { ASSERT_TRUE(game.Command("AddItem " + std::to_string(item))); }

    void Walk(const char* key, float seconds) {
        game.Down(key);
        game.Wait(seconds);
        game.Up(key);
        game.Wait(0.2f);
    }
};

}  // namespace cinnabar
