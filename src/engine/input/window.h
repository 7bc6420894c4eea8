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

    /// Of the picture that is drawn, in pixels, which the world is laid out for. It may differ from the size
    /// of the window on the desktop, which the system may count in larger points.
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
    /// A point that the system reports in the window's points from its top left, in pixels from the bottom
    /// left.
    Vec2 FromTop(int x, int y) const;

    SDL_Window* window = nullptr;
    std::unique_ptr<Painter> painter;
    bool fullScreen = false;
    /// Without it the window keeps its size whatever is wished, so that what is laid out is what is drawn.
    bool canFillScreen = true;
    const Sprite* cursorSprite = nullptr;
    SDL_Cursor* cursor = nullptr;
};

}  // namespace cinnabar
