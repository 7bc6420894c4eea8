#pragma once

#include "engine/render/painter.h"

union SDL_Event;
struct SDL_Cursor;

namespace cinnabar {

/// The desktop's window: it turns what the devices report into input events, and shows the world.
class Window {
public:
    /// Throws, with one clear line, when there is no display.
    Window(const std::string& title, Vec2 size);
    Window(const Window&) = delete;
    ~Window();

    Vec2 Size() const;
    /// Queues the waiting events with the current world's input, and keeps its screen size up to date.
    void PollEvents();
    void Draw();

    /// The folder in the user's home where a program of this name keeps its data. It need not exist.
    static std::string DataFolder(const std::string& program);

private:
    void Translate(const SDL_Event& event);
    void TranslatePad(const SDL_Event& event);
    void FollowWishes();

    SDL_Window* window = nullptr;
    std::unique_ptr<Painter> painter;
    bool fullScreen = false;
    const Sprite* cursorSprite = nullptr;
    SDL_Cursor* cursor = nullptr;
};

}  // namespace cinnabar
