/*
 * Supplies a component that records its own life cycle, and a fixture that registers it for tests.
 * Hooks and the Note method append to one diary shared by all probes, while Update and Tick only
 * count. A test reads and empties the diary with TakeDiary between steps, so each comparison sees
 * only what happened since the last.
 */
#pragma once

#include "engine/scene/event_list.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace cinnabar {

/// Writes what happens to it into a shared diary, as "Object.Hook".
struct Probe : Component {
    static void Describe(Type<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("other", &Probe::other)
            .Field("scene", &Probe::scene, "scene")
            .Field("spawn", &Probe::spawn)
            .Field("onPoke", &Probe::onPoke)
            .Field("share", &Probe::share)
            .Within(0, 1)
            .Method("Note", &Probe::Note)
            .Method("Tick", &Probe::Tick);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { diary.push_back(Owner().Name() + "." + what); }
    void Tick() { ++number; }

    // Static, so that what a probe writes while being destroyed can still be read afterwards.
    static inline std::vector<std::string> diary;
    int number = 0;
    int updates = 0;
    Ref<Probe> other;
    std::string scene;
    Asset<Template> spawn;
    EventList onPoke;
    float share = 0;
};

class ProbeTest : public WorldTest {
protected:
    ProbeTest() {
        registry.Add<Probe>("Probe");
        // The diary outlives a test, so entries of an earlier one are dropped here.
        Probe::diary.clear();
    }
    static std::vector<std::string> TakeDiary() {
        std::vector<std::string> written = std::move(Probe::diary);
        // A moved-from vector holds no particular content, so it is cleared explicitly.
        Probe::diary.clear();
        return written;
    }
};

}  // namespace cinnabar
