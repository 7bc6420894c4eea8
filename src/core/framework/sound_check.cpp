/*
 * Compares each sound list in the content with FOR_RULES both ways, and logs what does not match
 * without changing anything. The first loop reports names that nothing plays and gathers every
 * name it reads; the second uses those to find the rules' sounds that are missing.
 */
#include "core/framework/sound_check.h"

#include "core/framework/sound_names.h"
#include "engine/base/log.h"
#include "engine/scene/content_check.h"
#include "engine/scene/library.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace cinnabar {

void CheckSoundLists() {
    for (const Document& document : World::Current().Content().Documents()) {
        if (document.kind != "AudioSO") continue;
        const Value* entries = document.body.Find("sfxs");
        std::vector<std::string_view> names;
        // A list without `sfxs` counts as empty: every sound of the rules is then reported, at the
        // document's own position.
        for (const Value& entry : entries ? entries->AsList() : std::span<const Value>{}) {
            const Value* name = entry.Find("audioType");
            // An entry without a plain name is passed over, and so cannot stand in for a sound of
            // the rules.
            if (!name || !name->IsScalar()) continue;
            names.push_back(name->AsString());
            const bool played = std::ranges::count(sounds::FOR_RULES, name->AsString()) > 0 ||
                                ContentCheck::IsWritten("sound", name->AsString());
            if (!played) {
                Log::Error("{}:{}: expected a sound that the rules or content play, found '{}'",
                           *name->Where().file, name->Where().line, name->AsString());
            }
        }
        const Origin& list = entries ? entries->Where() : document.body.Where();
        for (const std::string_view rule : sounds::FOR_RULES) {
            if (std::ranges::count(names, rule) == 0)
                Log::Error("{}:{}: expected the sound '{}', which the rules play", *list.file, list.line,
                           rule);
        }
    }
}

}  // namespace cinnabar
