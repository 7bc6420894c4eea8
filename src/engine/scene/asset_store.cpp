/*
 * Turns keys and content values into shared assets and keeps them in two caches. Requests enter
 * through the `detail` functions, which look up the AssetKind of the C++ type and then call Fetch
 * or Make. Kinds with an `open` function are cached by key, the others by the identity of the
 * content value they were read from. An entry holds its asset until FreeUnused or ForgetAll drops
 * it. Deferred loads wait in `pending` until the handover phase.
 */
#include "engine/scene/asset_store.h"

#include "engine/scene/library.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace cinnabar {

std::shared_ptr<void> AssetStore::Fetch(const AssetKind& kind, std::string_view key) {
    if (kind.open) {
        auto id = std::pair(&kind, std::string(key));
        if (const auto found = opened.find(id); found != opened.end()) return found->second;
        // When `open` throws, nothing is stored, so the next request tries again.
        return opened.emplace(std::move(id), kind.open(key)).first->second;
    }
    const Document* document = World::Current().Content().Find(kind.name, key);
    if (!document) throw ContentError(fmt::format("there is no {} with the key '{}'", kind.name, key));
    // Passes the document's own key, not the one asked for. The cache goes by the body, so a
    // request by the document's second key finds the same entry.
    return Make(kind, document->body, document->key);
}

std::shared_ptr<void> AssetStore::Make(const AssetKind& kind, const Value& body, const std::string& key) {
    // The entry goes in with a null asset before the read, and null means "being read". If A
    // refers to B and B back to A, the nested call for A finds the null and fails instead of
    // recursing without end. Nested reads insert entries too, which leaves a map iterator valid.
    const auto [entry, isNew] = made.try_emplace({&kind, body.Identity()}, Made{body, nullptr});
    if (!isNew && !entry->second.asset) body.Fail(fmt::format("this {} contains itself", kind.name));
    if (!isNew) return entry->second.asset;
    try {
        return entry->second.asset = kind.read(body, key);
    } catch (...) {
        // If the null entry stayed, later requests would be told that the asset contains itself.
        made.erase(entry);
        throw;
    }
}

void AssetStore::FreeUnused() {
    // A sprite shares its sheet's count, so an asset is unused when the store's own entries for it are all
    // that hold it, and those entries go together. Freeing one asset may let go of others.
    for (bool freed = true; freed;) {
        // Tallies entries by shared count, not by pointer. A sheet and two of its sprites that
        // nothing else holds give 3 entries and a use_count of 3, so they are unused; one outside
        // holder makes the count 4.
        std::map<std::weak_ptr<void>, long, std::owner_less<>> entries;
        for (const auto& entry : made) ++entries[entry.second.asset];
        for (const auto& entry : opened) ++entries[entry.second];
        const auto unused = [&](const std::shared_ptr<void>& asset) {
            return asset && asset.use_count() == entries[asset];
        };
        // Erasing the first of those three lowers the count to 2, which no longer matches the
        // tally of 3, so the rest go in later rounds with a fresh tally.
        freed = std::erase_if(made, [&](const auto& entry) { return unused(entry.second.asset); }) +
                    std::erase_if(opened, [&](const auto& entry) { return unused(entry.second); }) >
                0;
    }
}

void AssetStore::ForgetAll() {
    made.clear();
    opened.clear();
}

void AssetStore::FinishNextFrame(const Object& owner, std::function<void()> completion) {
    pending.push_back({owner, std::move(completion)});
}

void AssetStore::FinishLoads() {
    // Takes the list over first, so that a completion asking for another load adds it to `pending`
    // for the next run and leaves this loop undisturbed.
    const std::vector<Pending> loads = std::move(pending);
    pending.clear();
    for (const Pending& load : loads) {
        if (load.owner) Guarded(*load.owner, load.completion);
    }
}

void AssetStore::Run(Phase phase) {
    if (phase == Phase::Handover) FinishLoads();
}

std::shared_ptr<void> detail::GetAsset(const std::type_info& type, std::string_view key) {
    return AssetStore::Get().Fetch(World::Current().Types().KindOf(type), key);
}

std::shared_ptr<void> detail::AssetFrom(const std::type_info& type, const Value& reference) {
    const AssetKind& kind = World::Current().Types().KindOf(type);
    try {
        if (!reference.IsScalar() && kind.read) return AssetStore::Get().Make(kind, reference, "");
        return AssetStore::Get().Fetch(kind, Assets::KeyFrom(reference));
    } catch (const ContentError& error) {
        // An error that already names a place keeps it; one without gets the place of the
        // reference.
        if (error.located) throw;
        reference.Fail(error.what());
    }
}

bool detail::AssetExists(const std::type_info& type, std::string_view key) {
    const AssetKind& kind = World::Current().Types().KindOf(type);
    // Looks for the document without reading it, so true does not promise that a load succeeds.
    // Kinds with `open` are really opened below, and the result stays cached.
    if (!kind.open) return World::Current().Content().Find(kind.name, key) != nullptr;
    try {
        return AssetStore::Get().Fetch(kind, key) != nullptr;
    } catch (const ContentError&) {
        return false;
    }
}

void detail::FinishNextFrame(const Object& owner, std::function<void()> completion) {
    AssetStore::Get().FinishNextFrame(owner, std::move(completion));
}

std::vector<std::string> Assets::FindByLabels(const std::vector<std::string>& labels) {
    std::vector<std::string> keys;
    for (const Document& document : World::Current().Content().Documents()) {
        const auto carries = [&](const std::string& label) {
            return std::ranges::count(document.labels, label) > 0;
        };
        // An empty list of labels matches each document, so it yields all the keys.
        if (std::ranges::all_of(labels, carries)) keys.push_back(document.key);
    }
    std::ranges::sort(keys);
    return keys;
}

std::string Assets::PathOf(std::string_view file) {
    return World::Current().Content().PathOf(file);
}

std::string Assets::KeyFrom(const Value& reference) {
    const std::string& key = reference.AsString();
    const auto& file = reference.Where().file;
    if (!file) return key;
    if (!(key.starts_with("./") || key.starts_with("../"))) return key;
    // In a file "levels/cave/Map", the text "../props/Lamp" gives "levels/props/Lamp". The generic
    // form keeps forward slashes on each platform, as keys need.
    return (std::filesystem::path(*file).parent_path() / key).lexically_normal().generic_string();
}

void Assets::FreeUnused() {
    AssetStore::Get().FreeUnused();
}

}  // namespace cinnabar
