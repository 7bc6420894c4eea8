#pragma once

#include "platform/rewarded_video.h"

namespace cinnabar {

class MapObjectSpawner;

/// A shrine that re-rolls offers for a rewarded video: those of its `spawner`, or without one all of its
/// award's kind.
class ADPlayerCtrl : public Component {
public:
    static void Describe(Type<ADPlayerCtrl>& type);

    /// Asks for the video.
    void Text();
    void RefreshItem();

private:
    AwardType award = AwardType::RefreshItem;
    Ref<MapObjectSpawner> spawner;
};

}  // namespace cinnabar
