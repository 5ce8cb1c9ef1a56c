// The game in a window of any shape: the portrait frame follows every resize and maximising, the screen the game
// sees is that frame, and on a landscape window a click at the frame's centre starts the stage and opens no dialog.

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptTargets.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

using engine::platform::Screen;
using engine::render::FrameRect;
using engine::render::Window;

class DesktopWindow : public desktoptest::DesktopGame {
protected:
    /// Resizes the window the way a user's drag would and runs until the game's screen is the new frame.
    bool ResizeTo(int width, int height) {
        Xdotool({"windowsize", "--sync", WindowId(), std::to_string(width), std::to_string(height)});
        return RunUntil([] { return ScreenIsFrame(); }, 300) && WindowIs(width, height);
    }
    static bool WindowIs(int width, int height) {
        int w = 0, h = 0;
        Window::Get().WindowSize(w, h);
        return w == width && h == height;
    }
    /// The screen the game sees is the frame of the window's drawable as it is now.
    static bool ScreenIsFrame() {
        const FrameRect f = Window::Get().Frame();
        return Screen::Width() == f.width && Screen::Height() == f.height;
    }
    static bool Active(const char* path) {
        const engine::GameObject* o = engine::input::ScriptTargets::Find(path);
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(DesktopWindow, TheScreenIsThePortraitFrameOfEveryWindowShape) {
    ASSERT_TRUE(RunUntil([] { return Screen::Width() == 540 && Screen::Height() == 1080; }, 120));
    const float dpi = Screen::Dpi();
    struct Case {
        int width, height;
        int frameWidth, frameHeight;
    };
    const Case cases[] = {{1600, 900, 450, 900}, {400, 900, 400, 800}, {900, 900, 450, 900}, {540, 1080, 540, 1080}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ResizeTo(c.width, c.height)) << c.width << "x" << c.height;
        EXPECT_EQ(Screen::Width(), c.frameWidth) << c.width << "x" << c.height;
        EXPECT_EQ(Screen::Height(), c.frameHeight) << c.width << "x" << c.height;
        EXPECT_EQ(Screen::Orientation(), engine::platform::ScreenOrientation::Portrait);
        const engine::Rect safe = Screen::SafeArea();
        EXPECT_EQ(safe.x, 0);
        EXPECT_EQ(safe.y, 0);
        EXPECT_EQ(safe.width, c.frameWidth);
        EXPECT_EQ(safe.height, c.frameHeight);
        EXPECT_EQ(Screen::Dpi(), dpi) << "the frame's pixels are the display's: the same density";
        RunUntil([] { return false; }, 2);  // a frame drawn at the new size
        const engine::render::ImageData picture = engine::render::RenderSystem::CaptureFrame();
        EXPECT_EQ(picture.width, c.frameWidth) << "pixel reads and screenshots hold the frame, not the bars";
        EXPECT_EQ(picture.height, c.frameHeight);
    }

    // Maximised on the 1920 x 1080 desktop: a landscape window, the tallest frame that fits.
    SDL_MaximizeWindow(Window::Get().Handle());
    ASSERT_TRUE(RunUntil([] {
        int w = 0, h = 0;
        Window::Get().DrawableSize(w, h);
        return w > 1000 && ScreenIsFrame();
    }, 300));
    int w = 0, h = 0;
    Window::Get().DrawableSize(w, h);
    EXPECT_EQ(Screen::Height(), h - h % 2) << "as tall as the maximised window";
    EXPECT_EQ(Screen::Width() * 2, Screen::Height());
}

TEST_F(DesktopWindow, OnALandscapeWindowAClickAtTheFramesCentreStartsTheStageAndOpensNoDialog) {
    ASSERT_TRUE(ResizeTo(1600, 900));
    ASSERT_TRUE(RunUntilMainScreen());
    ASSERT_FALSE(Active("UIRoot/Canvas/SafeArea/PlayScreen")) << "the stage waits for its tap";

    // On the bar beside the frame, where the stretched picture had its buttons: nothing happens.
    Xdotool({"mousemove", "--window", WindowId(), "100", "450", "click", "1"});
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(Active("UIRoot/Canvas/SafeArea/PlayScreen"));
    EXPECT_TRUE(Active("UIRoot/Canvas/SafeArea/MainScreen"));

    Xdotool({"mousemove", "--window", WindowId(), "800", "450", "click", "1"});
    EXPECT_TRUE(RunUntil([] {
        return Active("UIRoot/Canvas/SafeArea/PlayScreen") && !Active("UIRoot/Canvas/SafeArea/MainScreen");
    }, 300)) << "the stage starts";
    RunUntil([] { return false; }, 30);
    for (const char* dialog : {"UIRoot/Canvas/SafeArea/Social", "UIRoot/Canvas/SafeArea/Settings",
                               "StudioRoot/CommonUI/Dimmer", "StudioRoot/CommonUI/RateApp",
                               "StudioRoot/CommonUI/Caution"})
        EXPECT_FALSE(Active(dialog)) << dialog << " opened";
}

} // namespace
