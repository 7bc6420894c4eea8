#pragma once

#include "engine/scene/system.h"
#include "engine/scene/type.h"

#include <map>
#include <typeindex>

namespace cinnabar {

/// How one type of asset is made: read from a document, or opened from its key in a way of its own.
struct AssetKind {
    std::string name;
    std::function<std::shared_ptr<void>(const Value& body, const std::string& key)> read;
    std::function<std::shared_ptr<void>(std::string_view key)> open;
};

/// Everything that the modules offer to content and to the world. Each module's `Register...` fills it in.
class Registry {
public:
    /// Whether `word` exists; `target` is the object it is meant for, if there is one.
    using Vocabulary = std::function<bool(std::string_view word, Ref<GameObject> target)>;

    /// A component, or another kind of `Object` that content names, such as a tree task.
    template <class T>
    Registry& Add(const char* name) {
        return AddType(name, TypeOf<T>());
    }
    /// An asset read from a document that says `asset: name`. A member `key` is told the document's key
    /// first.
    template <class T>
    Registry& AddAsset(const char* name) {
        const auto read = [](const Value& body, [[maybe_unused]] const std::string& key) {
            auto asset = std::make_shared<T>();
            if constexpr (requires { asset->key = key; }) asset->key = key;
            Read(body, *asset, {});
            return asset;
        };
        return AddKind(typeid(T), {name, read, nullptr});
    }
    /// An asset that is no document, such as a file of another format or a part of another asset.
    template <class T>
    Registry& AddAsset(const char* name, Asset<T> (*open)(std::string_view key)) {
        return AddKind(typeid(T), {name, nullptr, open});
    }
    /// Every world makes its systems in the order of these calls, and runs them in it.
    template <class S>
    Registry& AddSystem() {
        systems.push_back([]() -> System* { return new S(); });
        return *this;
    }
    Registry& AddVocabulary(const char* name, Vocabulary knows);
    /// A further step of the content check, for what is not a document. It logs or throws what it finds.
    Registry& AddCheck(std::function<void()> check);

    /// A new object of a registered type that is a `Base`, with the fields that content gives it.
    template <class Base>
    std::unique_ptr<Base> Create(std::string_view name, const Value& fields = {},
                                 const ReadContext& context = {}) const {
        return std::unique_ptr<Base>(
            static_cast<Base*>(CreateObject(name, TypeOf<Base>(), fields, context).release()));
    }
    const TypeInfo* Find(std::string_view name) const;
    std::string NameOf(const TypeInfo& type) const;
    const AssetKind* FindKind(std::string_view name) const;
    const AssetKind& KindOf(const std::type_info& type) const;

private:
    friend class ContentCheck;
    friend class World;

    std::unique_ptr<Object> CreateObject(std::string_view name, const TypeInfo& base, const Value& fields,
                                         const ReadContext& context) const;
    Registry& AddType(const char* name, const TypeInfo& type);
    Registry& AddKind(const std::type_info& type, AssetKind kind);

    std::map<std::string, const TypeInfo*, std::less<>> types;
    std::map<std::type_index, AssetKind> kinds;
    std::map<std::string, Vocabulary, std::less<>> vocabularies;
    std::vector<System* (*)()> systems;
    std::vector<std::function<void()>> checks;
};

/// Templates, scenes, pools, layers and the systems that every world needs. Comes before all other modules.
void RegisterScene(Registry& registry);

}  // namespace cinnabar
