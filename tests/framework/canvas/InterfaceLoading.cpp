// Opening interface templates by path under the play root's canvas, and setting label texts whichever text
// component a label carries.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/canvas/TextBehaviour.h"
#include "framework/shell/PlayBehaviour.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// Writes two small templates to a temporary folder, points the resource root at it, and opens them
// through the static loader, which finds its default canvas by way of the play root. The panel
// template has an interface rectangle and the crate a plain transform, and the tests use that
// difference to tell the loader's outcomes apart. The label tests need neither template: they
// build objects by hand and watch when the text behaviour looks for its text components and which
// one it writes.
class InterfaceLoading : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Template paths are relative to content/templates and carry no extension: "Panel" names
        // this file and "Props/Crate" the next one.
        dir.Write("content/templates/Panel.json",
                  R"({"name": "Panel", "rect": {"anchoredPosition": [30, 40], "sizeDelta": [200, 100]}})");
        dir.Write("content/templates/Props/Crate.json", R"({"name": "Crate", "transform": {"position": [1, 2, 3]}})");
        engine::Resources::SetRoot(dir.Str());
    }
    static CanvasBehaviour* MakeCanvas(const char* name) {
        GameObject* object = GameObject::Create(name, true);
        object->AddComponent<engine::ui::Canvas>();
        return object->AddComponent<CanvasBehaviour>();
    }
    // The canvas is assigned after the component is added, so the loader has to read it when
    // asked. Null is allowed and stands for a play root without a canvas.
    static PlayBehaviour* MakePlayRoot(CanvasBehaviour* canvas) {
        auto* play = GameObject::Create("Play")->AddComponent<PlayBehaviour>();
        play->uiCanvas = canvas;
        return play;
    }
    testsupport::TempDir dir;
};

TEST_F(InterfaceLoading, NothingOpensWithoutAPlayRootOrCanvas) {
    EXPECT_EQ(InterfaceLoader::Canvas(), nullptr);
    EXPECT_EQ(InterfaceLoader::UiCanvas(), nullptr);
    EXPECT_EQ(InterfaceLoader::Open("Panel"), nullptr);
    EXPECT_EQ(InterfaceLoader::Open(engine::Vector3(1, 1, 1), "Panel"), nullptr);
    // A play root with no canvas recorded: still nothing, and nothing is dereferenced.
    MakePlayRoot(nullptr);
    EXPECT_EQ(InterfaceLoader::UiCanvas(), nullptr);
    EXPECT_EQ(InterfaceLoader::Open("Panel"), nullptr);
    EXPECT_EQ(InterfaceLoader::Open(engine::Vector3(1, 1, 1), "Panel"), nullptr);
    // A refused open must not leave a copy behind either. Copies carry the template's name with
    // "(Clone)" appended, so that is the name to search for.
    EXPECT_EQ(engine::FindGameObject("Panel(Clone)"), nullptr);
}

TEST_F(InterfaceLoading, OpeningByPathCopiesUnderTheCanvasKeepingTheTemplatesPlacement) {
    CanvasBehaviour* canvas = MakeCanvas("Canvas");
    MakePlayRoot(canvas);
    EXPECT_EQ(InterfaceLoader::Canvas(), canvas);
    EXPECT_EQ(InterfaceLoader::UiCanvas(), canvas);

    engine::Transform* opened = InterfaceLoader::Open("Panel");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Parent(), canvas->Transform());
    EXPECT_EQ(opened->GameObject()->Name(), "Panel(Clone)");
    // Open returns the base Transform, so the cast also proves that the copy kept the template's
    // rectangle.
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(opened);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(30, 40));

    // Another canvas may be named; a missing one falls back to the play root's.
    CanvasBehaviour* other = MakeCanvas("Other");
    EXPECT_EQ(InterfaceLoader::Open("Panel", other)->Parent(), other->Transform());
    // The cast chooses the overload, since a bare nullptr would fit both the canvas and the
    // transform form. The two treat null differently: a null canvas falls back to the play root's,
    // while a null parent transform, checked below, opens nothing.
    EXPECT_EQ(InterfaceLoader::Open("Panel", static_cast<CanvasBehaviour*>(nullptr))->Parent(), canvas->Transform());

    EXPECT_EQ(InterfaceLoader::Open(""), nullptr);
    EXPECT_EQ(InterfaceLoader::Open("NoSuchTemplate"), nullptr);
    EXPECT_EQ(InterfaceLoader::Open("Panel", static_cast<engine::Transform*>(nullptr)), nullptr);
}

TEST_F(InterfaceLoading, OpeningAtAWorldPositionNeedsAnInterfaceRectangle) {
    CanvasBehaviour* canvas = MakeCanvas("Canvas");
    MakePlayRoot(canvas);
    // The given point is a world position and replaces the placement stored in the template,
    // unlike the path-only form, which keeps (30, 40).
    engine::Transform* panel = InterfaceLoader::Open(engine::Vector3(5, 6, 7), "Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->Position().x, 5, 1e-4f);
    EXPECT_NEAR(panel->Position().y, 6, 1e-4f);
    EXPECT_NEAR(panel->Position().z, 7, 1e-4f);

    // Deliberate: a plain template is copied, but none is returned.
    EXPECT_EQ(InterfaceLoader::Open(engine::Vector3(5, 6, 7), "Props/Crate"), nullptr);
    // A null result from this form therefore does not mean that nothing was created: the copy
    // exists under the canvas and the caller has no pointer to it.
    GameObject* crate = engine::FindGameObject("Crate(Clone)");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Transform()->Parent(), canvas->Transform());
}

TEST_F(InterfaceLoading, TheTextSetterWritesWhicheverTextTheLabelCarries) {
    struct Case {
        const char* name;
        bool legacy, mesh;
    };
    const Case cases[] = {{"legacy only", true, false}, {"text-mesh only", false, true}, {"both", true, true},
                          {"neither", false, false}};
    for (const Case& c : cases) {
        GameObject* label = GameObject::Create("Label", true);
        // The text components go on a child, so the setter has to search below its own object to
        // find them.
        GameObject* inner = GameObject::Create("Inner", true);
        inner->Transform()->SetParent(label->Transform(), false);
        engine::ui::Text* legacy = c.legacy ? inner->AddComponent<engine::ui::Text>() : nullptr;
        engine::ui::MeshText* mesh = c.mesh ? inner->AddComponent<engine::ui::MeshText>() : nullptr;
        // Added last, because a label with a rectangle looks for its texts at creation and would
        // miss components added afterwards.
        auto* setter = label->AddComponent<TextBehaviour>();
        EXPECT_EQ(setter->Text(), legacy) << c.name;
        // With both present, both are found; the preference for the legacy text applies only when
        // writing.
        EXPECT_EQ(setter->TextMesh(), mesh) << c.name;

        setter->Set("READY");
        if (legacy) {
            EXPECT_EQ(legacy->Content(), "READY") << c.name;
        }
        if (mesh) {
            EXPECT_EQ(mesh->Content(), legacy ? "" : "READY") << c.name << ": with both, only the legacy text";
        }

        // A boxed value is written as its text, so the number 5 becomes "5".
        setter->Set(engine::Box::Of(5));
        if (legacy) {
            EXPECT_EQ(legacy->Content(), "5") << c.name;
        }
        // An empty box is ignored and does not clear the label, so the "5" from the previous call
        // must still be there.
        setter->Set(engine::BoxPtr());
        if (legacy) {
            EXPECT_EQ(legacy->Content(), "5") << c.name << ": none leaves the text";
        }
    }
}

TEST_F(InterfaceLoading, ALabelLooksItsTextsUpOnceButOnAPlainObjectAtEveryUse) {
    // Deliberate: the creation step stops early only once a rectangle is cached, and a plain object has none.
    auto addText = [](GameObject* parent) {
        GameObject* child = GameObject::Create("Text", true);
        child->Transform()->SetParent(parent->Transform(), false);
        return child->AddComponent<engine::ui::Text>();
    };
    // The true flag gives this label a rectangle. Once that is cached, later calls return early
    // and keep the null found at creation.
    GameObject* rectLabel = GameObject::Create("RectLabel", true);
    auto* once = rectLabel->AddComponent<TextBehaviour>();
    EXPECT_EQ(once->Text(), nullptr);
    addText(rectLabel);
    EXPECT_EQ(once->Text(), nullptr) << "looked up at creation only";

    // Without the flag there is no rectangle to cache, so the early return does not apply and
    // Text() searches again, finding the child added in between.
    GameObject* plain = GameObject::Create("Plain");
    auto* every = plain->AddComponent<TextBehaviour>();
    EXPECT_EQ(every->Text(), nullptr);
    engine::ui::Text* later = addText(plain);
    EXPECT_EQ(every->Text(), later) << "found on the next use";
}

} // namespace
