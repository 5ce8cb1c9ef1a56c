// Pointer positions from the window mapped into the game's portrait frame (pixels from its bottom left), and
// presses on the bars beside or above the frame reaching nothing.

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::input::Input;
using engine::input::PointerSpace;
using engine::input::SdlInput;

// A 1920 x 1080 window: the frame is 540 x 1080 with bars of 690 px left and right.
PointerSpace Landscape() {
    PointerSpace s;
    // Drawable and window sizes are equal, so one window unit is one pixel.
    s.windowWidth = s.drawableWidth = 1920;
    s.windowHeight = s.drawableHeight = 1080;
    s.frameX = 690;
    s.frameY = 0;
    s.frameWidth = 540;
    s.frameHeight = 1080;
    return s;
}

SDL_Event Button(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, not as pixels, so 0.5 is the middle of
// its width or height.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Ends the poll after a single event, so a press and its release land in separate polls and the
// Down and Up flags can be checked after each.
void Poll(const PointerSpace& space, const SDL_Event& e) {
    SdlInput::Translate(e, space);
    Input::EndPoll();
}

class FramePointerMapping : public testsupport::EngineTest {};

TEST_F(FramePointerMapping, WindowPositionsLandInFramePixelsFromTheFramesBottomLeft) {
    PointerSpace tall;  // a 400 x 900 window: the frame is 400 x 800 between bars of 50 px
    tall.windowWidth = tall.drawableWidth = 400;
    tall.windowHeight = tall.drawableHeight = 900;
    tall.frameY = 50;
    tall.frameWidth = 400;
    tall.frameHeight = 800;
    // The drawable stays 1920 x 1080, so window positions double before the frame's offset is
    // taken off: (480, 270) becomes (960, 540) and gives the same point as the landscape centre.
    PointerSpace scaled = Landscape();  // a display scale of 2: 960 x 540 screen units
    scaled.windowWidth = 960;
    scaled.windowHeight = 540;
    struct Case {
        const char* what;
        PointerSpace space;
        float x, y;
        Vector2 expect;
        bool inside;
    };
    // x is the pixel column minus frameX, and y is frameHeight - 1 - (row - frameY), since window
    // rows count down from the top. The landscape centre gives 960 - 690 = 270 and 1079 - 540 =
    // 539. One pixel outside the frame gives -1, 540 or 800: positions aren't clamped, and Inside
    // tells a bar from the frame.
    const Case cases[] = {
        {"landscape centre", Landscape(), 960, 540, {270, 539}, true},
        {"landscape frame's top-left pixel", Landscape(), 690, 0, {0, 1079}, true},
        {"landscape frame's bottom-right pixel", Landscape(), 1229, 1079, {539, 0}, true},
        {"left bar", Landscape(), 689, 540, {-1, 539}, false},
        {"right bar", Landscape(), 1230, 540, {540, 539}, false},
        {"tall window centre", tall, 200, 450, {200, 399}, true},
        {"top bar", tall, 200, 49, {200, 800}, false},
        {"bottom bar", tall, 200, 850, {200, -1}, false},
        {"scaled display centre", scaled, 480, 270, {270, 539}, true},
    };
    for (const Case& c : cases) {
        const Vector2 p = c.space.FromWindow(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.expect.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.expect.y) << c.what;
        EXPECT_EQ(c.space.Inside(p), c.inside) << c.what;
    }
    const Vector2 n = Landscape().FromNormalised(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(n.x, 270);
    EXPECT_FLOAT_EQ(n.y, 539);
}

TEST_F(FramePointerMapping, APressOnABarReachesNothingNotEvenItsRelease) {
    const PointerSpace s = Landscape();
    // Column 100 lies left of the frame, which starts at 690.
    Poll(s, Button(true, 100, 540));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Poll(s, Button(false, 960, 540));  // released over the frame: still the bar's press
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);

    // The next press inside is a whole press again.
    Poll(s, Button(true, 960, 540));
    // The swallowed release has ended the ignoring; otherwise the button would stay dead after one
    // press on a bar.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition().x, 270);
    EXPECT_EQ(Input::MousePosition().y, 539);
}

TEST_F(FramePointerMapping, APressInsideIsFollowedOntoTheBarsAndEndsThere) {
    const PointerSpace s = Landscape();
    Poll(s, Button(true, 960, 540));
    ASSERT_TRUE(Input::GetMouseButtonDown(0));
    // A press that began inside keeps its release wherever that lands; dropping it would leave the
    // button held. The position is 100 - 690 = -590, again unclamped.
    Poll(s, Button(false, 100, 540));
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "a drag that left the frame still ends";
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition().x, -590);
}

TEST_F(FramePointerMapping, AFingerOnABarIsIgnoredUntilItLiftsAndTakesNoId) {
    const PointerSpace s = Landscape();
    // 0.05 of 1920 is column 96, on the left bar. Finger 8 then lands at 960, inside, and gets the
    // first id, 0, in place of SDL's own 8.
    Poll(s, Finger(SDL_FINGERDOWN, 7, 0.05f, 0.5f));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Poll(s, Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "the bar's finger holds no id";
    // Where the finger went down decides: moving to a spot inside the frame doesn't turn it into a
    // touch.
    Poll(s, Finger(SDL_FINGERMOTION, 7, 0.5f, 0.4f));
    EXPECT_EQ(Input::GetTouch(0).phase, engine::input::TouchPhase::Stationary) << "the bar's finger moves nothing";
    Poll(s, Finger(SDL_FINGERUP, 7, 0.5f, 0.4f));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_NE(Input::GetTouch(0).phase, engine::input::TouchPhase::Ended);
}

} // namespace
