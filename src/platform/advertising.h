#pragma once

#include <functional>
#include <memory>
#include <string>

namespace cinnabar {

/// The videos of one advertising position; the next one loads by itself.
class RewardVideo {
public:
    enum class Event { Loaded, Shown, Failed, Clicked, Closed, Completed };
    /// Called on any thread. Only a failure has a message.
    using Listener = std::function<void(Event, const std::string& message)>;

    virtual ~RewardVideo() = default;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void Init(const std::string& applicationId) = 0;
    virtual bool IsValidPosition(const std::string& posId) const = 0;
    virtual std::unique_ptr<RewardVideo> Load(const std::string& posId, RewardVideo::Listener listener) = 0;
};

}  // namespace cinnabar
