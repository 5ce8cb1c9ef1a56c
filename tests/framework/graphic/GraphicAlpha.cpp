// The graphic wrapper finds the first interface graphic of its object or active children and reads and writes its
// alpha (no upper limit, nothing below 0), shows and hides it, and activates its object; without a graphic it logs
// once and does nothing.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/graphic/GraphicBehaviour.h"
#include "framework/graphic/GraphicFixture.h"
#include "support/EngineTest.h"

namespace {

// Each test builds a small object tree with MakeImage or a bare object, adds a GraphicBehaviour,
// and calls the wrapper directly without running a frame. The effect is then read from the image
// and its object rather than only from the wrapper, so a change made to the wrong one of the two
// shows up.
class GraphicAlpha : public testsupport::EngineTest {};

TEST_F(GraphicAlpha, AlphaKeepsTheColourAndHasNoUpperLimit) {
    engine::ui::Image* image = graphictest::MakeImage("Icon", 1.0f);
    auto* graphic = image->GameObject()->AddComponent<GraphicBehaviour>();
    ASSERT_EQ(graphic->Graphic(), image);
    struct Case {
        float written, read;
    };
    // The cases run in order on one image. -0.3 follows 0.5, so reading 0 proves the write was
    // raised to 0; a dropped write would still read 0.5.
    for (const Case c : {Case{0.5f, 0.5f}, Case{-0.3f, 0.0f}, Case{0.0f, 0.0f}, Case{1.5f, 1.5f}}) {
        SCOPED_TRACE(c.written);
        graphic->Alpha(c.written);
        EXPECT_FLOAT_EQ(graphic->Alpha(), c.read);
        EXPECT_FLOAT_EQ(image->Color().r, 0.2f);
        EXPECT_FLOAT_EQ(image->Color().b, 0.6f);
    }
}

TEST_F(GraphicAlpha, TheGraphicIsTheOwnOrThatOfAnActiveChild) {
    engine::GameObject* holder = engine::GameObject::Create("Holder", true);
    engine::ui::Image* hidden = graphictest::MakeImage("Hidden", 1.0f, holder);
    // Hidden is parented before Shown, so a search that counted inactive children would meet it
    // first and return the wrong image.
    hidden->GameObject()->SetActive(false);
    engine::ui::Image* shown = graphictest::MakeImage("Shown", 1.0f, holder);
    auto* graphic = holder->AddComponent<GraphicBehaviour>();
    EXPECT_EQ(graphic->Graphic(), shown);
}

TEST_F(GraphicAlpha, VisibilityTouchesTheGraphicAndActivationTheObject) {
    engine::ui::Image* image = graphictest::MakeImage("Icon", 1.0f);
    auto* graphic = image->GameObject()->AddComponent<GraphicBehaviour>();
    graphic->Invisible();
    EXPECT_FALSE(image->Enabled());
    EXPECT_TRUE(image->GameObject()->ActiveSelf());
    graphic->Visible();
    EXPECT_TRUE(image->Enabled());
    // Visibility used the image's enabled flag and left the object active; from here on the
    // object's own active flag is what changes.
    graphic->Inactive();
    EXPECT_FALSE(image->GameObject()->ActiveSelf());
    graphic->Active();
    EXPECT_TRUE(image->GameObject()->ActiveSelf());
}

TEST_F(GraphicAlpha, WithoutAGraphicItLogsOnceAndReadsZero) {
    // The capture starts before the component exists, so a message logged as early as its creation
    // is counted too.
    engine::Log::Capture log;
    auto* graphic = engine::GameObject::Create("Bare", true)->AddComponent<GraphicBehaviour>();
    graphic->Alpha(0.5f);
    EXPECT_FLOAT_EQ(graphic->Alpha(), 0.0f);
    graphic->Visible();
    graphic->Invisible();
    // Four calls above needed a graphic, one write, one read, one show and one hide, yet they
    // share a single message.
    EXPECT_EQ(log.Count("no interface graphic"), 1u);
}

} // namespace
