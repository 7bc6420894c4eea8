#pragma once

#include "engine/storage/save_store.h"

#include <nlohmann/json.hpp>

#include <functional>

// The JSON library is slow to compile: include this from .cpp files only.

namespace cinnabar {

using Json = nlohmann::ordered_json;

template <class T>
void SaveValue(std::string_view key, const T& value) {
    SaveStore::Get().SaveText(key, Json(value).dump());
}

/// Nothing when the key is missing, or when its value is damaged and has been set aside; `setAside` then
/// hears the key that it is kept under.
template <class T>
std::optional<T> LoadValue(
    std::string_view key,
    const std::function<void(const std::string&)>& setAside = [](const std::string&) {}) {
    const auto text = SaveStore::Get().LoadText(key);
    if (!text) return {};
    try {
        return Json::parse(*text).get<T>();
    } catch (const std::exception& error) {
        setAside(SaveStore::Get().SetAside(key, error.what()));
        return {};
    }
}

}  // namespace cinnabar
