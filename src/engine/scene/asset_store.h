#pragma once

#include "engine/scene/registry.h"

#include <map>

namespace cinnabar {

/// The loaded assets and the loads under way. Other code goes through asset.h.
class AssetStore : public Service<AssetStore> {
public:
    std::shared_ptr<void> Fetch(const AssetKind& kind, std::string_view key);
    std::shared_ptr<void> Make(const AssetKind& kind, const Value& body, const std::string& key);
    void FreeUnused();
    /// Makes every asset be read again when next asked for.
    void ForgetAll();

    void FinishNextFrame(const Object& owner, std::function<void()> completion);
    /// Completes the loads asked for so far.
    void FinishLoads();
    void DropLoads() { pending.clear(); }
    void Run(Phase phase) override;

private:
    struct Made {
        Value body;  ///< held so that its identity is not reused
        std::shared_ptr<void> asset;
    };
    struct Pending {
        Ref<const Object> owner;
        std::function<void()> completion;
    };

    std::map<std::pair<const AssetKind*, const void*>, Made> made;
    std::map<std::pair<const AssetKind*, std::string>, std::shared_ptr<void>> opened;
    std::vector<Pending> pending;
};

}  // namespace cinnabar
