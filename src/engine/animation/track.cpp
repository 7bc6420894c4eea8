/*
 * Binds a property named in content to its object and drives it by frame. `Track::Bind` splits the
 * name, looks up the target from the owner and picks a `TrackOf` for the property's type, which
 * reaches the value through a getter and a setter. `Remember` must run before `Apply` and
 * `Restore`, since both can write the value it saved.
 */
#include "engine/animation/track.h"

#include "engine/render/sprite.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

template <class T>
class TrackOf : public Track {
public:
    TrackOf(Ref<Object> target, const Value& written, std::function<T()> get, std::function<void(T)> set)
        : target(target), get(std::move(get)), set(std::move(set)) {
        for (const Value::Entry& key : written.AsMap()) keys.emplace_back(FrameOf(key), ReadAs<T>(key.value));
        if (keys.empty()) written.Expected("keys by frame");
        // `Apply` searches by frame and needs this order. Keys on the same frame stay as written,
        // so the last one counts from that frame on.
        std::ranges::stable_sort(keys, {}, &Key::first);
    }

    void Remember() override {
        if (target) before = get();
    }
    void Apply(float frame) override {
        const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::first);
        // Before the first key, a gliding value already takes that key's value, while a stepped
        // one keeps what was remembered.
        if (next == keys.begin()) return Write(GLIDES ? next->second : before);
        const auto& [start, value] = *(next - 1);
        if constexpr (GLIDES) {
            // With 0 at frame 2 and 8 at frame 6, frame 3 is a quarter of the way and writes 2.
            // After the last key its value holds.
            if (next != keys.end())
                return Write(Lerp(value, next->second, (frame - start) / (next->first - start)));
        }
        Write(value);
    }
    void Restore() override { Write(before); }

private:
    using Key = std::pair<float, T>;
    // Other types, int among them, jump at each key. They never reach `Lerp`, which the `if
    // constexpr` above leaves out for them.
    static constexpr bool GLIDES =
        std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

    void Write(const T& value) {
        // The target is checked first, because the getter and setter hold bare pointers to it. An
        // unchanged value is not set again, so a held key does not trigger the setter's side
        // effects every frame.
        if (target && get() != value) set(value);
    }

    Ref<Object> target;
    std::function<T()> get;
    std::function<void(T)> set;
    std::vector<Key> keys;
    T before{};
};

template <class T>
std::unique_ptr<Track> OfObject(GameObject& object, const Value& keys, T (GameObject::*get)() const,
                                void (GameObject::*set)(T)) {
    return std::make_unique<TrackOf<T>>(object, keys, std::bind_front(get, &object),
                                        std::bind_front(set, &object));
}

template <class T, class... Others>
std::unique_ptr<Track> OfField(Component& component, const FieldInfo& field, const Value& keys) {
    if (*field.type == typeid(T)) {
        // The cast yields the start of the whole object, not of its `Component` base, and the
        // field's address is worked out from there.
        T* place = static_cast<T*>(field.address(dynamic_cast<void*>(&component)));
        const auto set = [place, &component](T value) {
            *place = std::move(value);
            component.FieldsChanged();
        };
        return std::make_unique<TrackOf<T>>(
            component, keys, [place] { return *place; }, set);
    }
    // Tries the remaining types one by one; a field that matches none is reported as an error.
    if constexpr (sizeof...(Others) > 0) return OfField<Others...>(component, field, keys);
    keys.Fail("a clip cannot drive the field '" + field.name + "'");
}

}  // namespace

std::unique_ptr<Track> Track::Bind(const std::string& target, const Value& keys, GameObject& owner) {
    const std::size_t dot = target.rfind('.');
    if (dot == target.npos) keys.Fail("expected a track's name such as 'Hit/BoxCollider.enabled'");
    const std::string path = target.substr(0, dot), property = target.substr(dot + 1);

    constexpr std::string_view WHOLE_OBJECT = "GameObject";
    // "Hit/GameObject.active" leaves "Hit/" as the path to look up from the owner.
    if (path.ends_with(WHOLE_OBJECT)) {
        const auto object = ReadAs<Ref<GameObject>>(
            Value::Scalar(path.substr(0, dot - WHOLE_OBJECT.size()), keys.Where()), {owner});
        if (property == "active")
            return OfObject(*object, keys, &GameObject::ActiveSelf, &GameObject::SetActive);
        if (property == "position")
            return OfObject(*object, keys, &GameObject::LocalPosition, &GameObject::SetLocalPosition);
        if (property == "rotation")
            return OfObject(*object, keys, &GameObject::LocalRotation, &GameObject::SetLocalRotation);
        if (property == "scale")
            return OfObject(*object, keys, &GameObject::LocalScale, &GameObject::SetLocalScale);
        keys.Fail("expected active, position, rotation or scale, found '" + property + "'");
    }
    const auto component = ReadAs<Ref<Component>>(Value::Scalar(path, keys.Where()), {owner});
    const FieldInfo* field = component->Description().FindField(property);
    if (!field) keys.Fail("unknown field '" + property + "'");
    return OfField<bool, int, float, Vec2, Color, Asset<Sprite>>(*component, *field, keys);
}

float FrameOf(const Value::Entry& entry) {
    return Value::Scalar(entry.key, entry.value.Where()).AsFloat();
}

}  // namespace cinnabar
