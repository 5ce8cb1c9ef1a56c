// The portrait frame the game draws into, for any drawable: the 1 : 2 design at the largest whole-pixel size that
// fits, centred, never smaller than 1 x 2.

#include <gtest/gtest.h>

#include "engine/render/Window.h"

namespace {

using engine::render::FrameRect;
using engine::render::Window;

TEST(PortraitFrame, FitsTheLargestPortraitFrameCentredInAnyDrawable) {
    struct Case {
        const char* what;
        int width, height;
        FrameRect expect;
    };
    const Case cases[] = {
        {"the design size", 540, 1080, {0, 0, 540, 1080}},
        {"narrow portrait: bars above and below", 400, 900, {0, 50, 400, 800}},
        {"full-HD landscape: bars beside", 1920, 1080, {690, 0, 540, 1080}},
        {"maximised under a panel", 1920, 1050, {697, 0, 525, 1050}},
        {"square", 1000, 1000, {250, 0, 500, 1000}},
        {"4K fullscreen scales up", 3840, 2160, {1380, 0, 1080, 2160}},
        {"odd sizes: the spare pixel goes right and up", 541, 1081, {0, 0, 540, 1080}},
        {"odd landscape", 1279, 719, {460, 0, 359, 718}},
        {"a strip two rows high", 100, 3, {49, 0, 1, 2}},
        {"below the smallest frame", 1, 1, {0, 0, 1, 2}},
        {"nothing at all", 0, 0, {0, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        const FrameRect f = Window::FitFrame(c.width, c.height);
        EXPECT_EQ(f, c.expect) << c.what << ": got " << f.x << "," << f.y << " " << f.width << "x" << f.height;
        EXPECT_EQ(f.height, 2 * f.width) << c.what << ": the design's shape";
        EXPECT_EQ(Window::Centre(f.width, f.height, c.width, c.height), f)
            << c.what << ": the present puts the frame where the fit placed it";
    }
}

TEST(PortraitFrame, APictureOfAnotherSizeIsCentredTheSameWay) {
    // Between a resize and the next poll the frame buffer keeps its old size: it stays centred, never stretched.
    EXPECT_EQ(Window::Centre(540, 1080, 1600, 900), (FrameRect{530, 0, 540, 1080}));
    EXPECT_EQ(Window::Centre(450, 900, 400, 900), (FrameRect{0, 0, 450, 900})) << "wider than the window: from the left";
}

} // namespace
