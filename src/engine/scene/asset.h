#pragma once

#include "engine/base/value.h"
#include "engine/scene/ref.h"

#include <functional>
#include <typeinfo>

namespace cinnabar {

/// Shared, loaded content. Asking for the same thing twice gives the same instance.
template <class T>
using Asset = std::shared_ptr<T>;

namespace detail {

std::shared_ptr<void> GetAsset(const std::type_info& type, std::string_view key);
std::shared_ptr<void> AssetFrom(const std::type_info& type, const Value& reference);
bool AssetExists(const std::type_info& type, std::string_view key);
void FinishNextFrame(const Object& owner, std::function<void()> completion);

}  // namespace detail

/// Content by key. A document's key is its path without the ending; a `key:` entry gives it a second one.
/// Assets of different types may share a key.
namespace Assets {

/// Waits for the load. Throws a `ContentError` when there is no such asset.
template <class T>
Asset<T> Get(std::string_view key) {
    return std::static_pointer_cast<T>(detail::GetAsset(typeid(T), key));
}

/// Hands the asset to `done` on the next frame, unless `owner` is gone by then. A missing one is logged.
template <class T, class Callback>
void Load(std::string key, const Object& owner, Callback done) {
    detail::FinishNextFrame(owner,
                            [key = std::move(key), done = std::move(done)]() mutable { done(Get<T>(key)); });
}

/// What content refers to: a key ("./" and "../" start from the file it stands in), or an asset written in
/// place.
template <class T>
Asset<T> From(const Value& reference) {
    return std::static_pointer_cast<T>(detail::AssetFrom(typeid(T), reference));
}

template <class T>
bool Exists(std::string_view key) {
    return detail::AssetExists(typeid(T), key);
}

/// The keys of the documents that carry all of these labels, in alphabetical order.
std::vector<std::string> FindByLabels(const std::vector<std::string>& labels);
/// Where a content or baked file such as "tables/Items.csv" is on disk. Throws when it is nowhere.
std::string PathOf(std::string_view file);
/// The key or file that a text in content names, with "./" and "../" worked out.
std::string KeyFrom(const Value& reference);
/// Forgets the assets that nothing holds any more.
void FreeUnused();

}  // namespace Assets
}  // namespace cinnabar
