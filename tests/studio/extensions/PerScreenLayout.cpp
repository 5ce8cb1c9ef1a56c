// Layout records chosen by the screen-shape class and applied once at creation.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "studio/extensions/RectTransformByResolution.h"
#include "studio/extensions/ResolutionResolver.h"
#include "studio/managers/DeviceManager.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::DeviceManager;
using Ardentix::Standard::RectTransformByResolution;
using Ardentix::Standard::ResolutionInfo;
using Ardentix::Standard::ResolutionResolver;
using engine::Vector2;

// Each test sets the static screen ratio, builds an inactive element, adds a layout component,
// fills in its records and only then activates it. Activation is what makes the component pick the
// record for the ratio and write it to the transform, so records filled in later would not be
// used. Results are read back from the transform, where a value still equal to the one from the
// element helper means that nothing was written.
class PerScreenLayout : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The ratio is static and outlives the test. Zero selects no screen class, so a later test
        // that sets no ratio gets no layout from this one.
        DeviceManager::ScreenRatio = 0.0f;
        testsupport::EngineTest::TearDown();
    }

    // An inactive rectangle at (35, 0), size (100, 50), under a 400 x 200 parent; creation waits for `Activate`.
    engine::GameObject* MakeElement(bool rect = true) {
        engine::GameObject* parent = engine::GameObject::Create("Parent", true);
        parent->GetComponent<engine::ui::RectTransform>()->SetSizeDelta(Vector2(400, 200));
        engine::GameObject* element = engine::GameObject::Create("Element", rect);
        element->Transform()->SetParent(parent->Transform(), false);
        if (auto* r = element->GetComponent<engine::ui::RectTransform>()) {
            r->SetAnchoredPosition(Vector2(35, 0));
            r->SetSizeDelta(Vector2(100, 50));
        } else {
            // The z of 4 is there to be watched: it shows whether a component wrote the position
            // of a plain object, even where x and y come out the same.
            element->Transform()->SetLocalPosition(engine::Vector3(35, 0, 4));
        }
        // Deactivating comes last, so components added by the test wait for activation and see
        // their fields filled in.
        element->SetActive(false);
        return element;
    }
};

TEST_F(PerScreenLayout, TheRecordOfTheScreenClassIsApplied) {
    struct Case {
        float ratio;
        float expectX;  // each record moves x to a value of its own; 35 = untouched
    };
    // Ratios 1.8 and 1.7 take the standard record, 2.2 and 1.9 galaxy, 1.5 and 1.45 galaxyTab, and
    // 1.2 ipad. A ratio of 0 belongs to no class, so x stays 35. The exact borders, such as the
    // one between 1.8 and 1.9, are not pinned here.
    const Case cases[] = {{1.8f, 1}, {1.7f, 1}, {2.2f, 2}, {1.9f, 2}, {1.5f, 3}, {1.45f, 3}, {1.2f, 4}, {0.0f, 35}};
    for (const Case& c : cases) {
        DeviceManager::ScreenRatio = c.ratio;
        engine::GameObject* element = MakeElement();
        auto* resolver = element->AddComponent<ResolutionResolver>();
        resolver->standard.Pos = Vector2(1, 0);
        resolver->galaxy.Pos = Vector2(2, 0);
        resolver->galaxyTab.Pos = Vector2(3, 0);
        resolver->ipad.Pos = Vector2(4, 0);
        element->SetActive(true);
        EXPECT_FLOAT_EQ(element->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x, c.expectX)
            << "ratio " << c.ratio;
        // A record is held as current only when a class was chosen, so the zero ratio must leave
        // the optional empty.
        EXPECT_EQ(resolver->CurResolutionInfo().has_value(), c.ratio > 0) << "ratio " << c.ratio;
    }
}

TEST_F(PerScreenLayout, ZeroComponentsKeepTheSceneValues) {
    DeviceManager::ScreenRatio = 1.8f;
    engine::GameObject* element = MakeElement();
    auto* resolver = element->AddComponent<ResolutionResolver>();
    // A zero component means "keep", axis by axis: position (0, 120) over (35, 0) gives (35, 120),
    // and size (0, 70) over (100, 50) gives (100, 70). It follows that a record can't move a
    // coordinate to exactly zero.
    resolver->standard.Pos = Vector2(0, 120);
    resolver->standard.Size = Vector2(0, 70);
    resolver->standard.OffsetVertical = Vector2(0, 0);
    element->SetActive(true);
    auto* rect = element->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(35, 120));
    EXPECT_EQ(rect->SizeDelta(), Vector2(100, 70));
    EXPECT_EQ(rect->LocalScale(), engine::Vector3(1, 1, 1));

    // A default record leaves the position alone for the same reason, yet it still replaces the
    // stored current record, whose position then reads (0, 0) instead of (0, 120).
    resolver->ChangePositionAndScale(ResolutionInfo{});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(35, 120));
    ASSERT_TRUE(resolver->CurResolutionInfo().has_value());
    EXPECT_EQ(resolver->CurResolutionInfo()->Pos, Vector2(0, 0));
}

TEST_F(PerScreenLayout, ScaleAndInsetsAndTheOnceRule) {
    DeviceManager::ScreenRatio = 2.0f;
    engine::GameObject* element = MakeElement();
    auto* rect = element->GetComponent<engine::ui::RectTransform>();
    // Anchors stretched over the whole parent make the offsets plain distances from the parent's
    // edges, which the inset checks below rely on.
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    auto* resolver = element->AddComponent<ResolutionResolver>();
    resolver->galaxy.Scale = 0.5f;
    // The pairs are (left, right) and (top, bottom). The lower corner takes left and bottom,
    // giving (10, 40). The upper corner takes right and top with the sign turned, giving (-20,
    // -30).
    resolver->galaxy.OffsetHorizontal = Vector2(10, 20);
    resolver->galaxy.OffsetVertical = Vector2(30, 40);
    element->SetActive(true);
    EXPECT_EQ(rect->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(rect->OffsetMin(), Vector2(10, 40));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-20, -30));
    // The changed scale is a probe: if the second initialisation applied the record again, the
    // scale would become 3 instead of staying 0.5.
    resolver->galaxy.Scale = 3.0f;
    resolver->Init();  // applied once only
    EXPECT_EQ(rect->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(PerScreenLayout, APlainObjectGetsPositionAndScaleOnly) {
    DeviceManager::ScreenRatio = 1.8f;
    engine::GameObject* element = MakeElement(false);
    auto* resolver = element->AddComponent<ResolutionResolver>();
    resolver->standard.Pos = Vector2(0, 9);
    resolver->standard.Scale = 2.0f;
    // A plain transform has no size, so this value has nowhere to go and must not disturb the
    // position or the scale.
    resolver->standard.Size = Vector2(5, 5);
    element->SetActive(true);
    // Deliberate: the written position has z 0.
    EXPECT_EQ(element->Transform()->LocalPosition(), engine::Vector3(35, 9, 0));
    EXPECT_EQ(element->Transform()->LocalScale(), engine::Vector3(2, 2, 2));
}

TEST_F(PerScreenLayout, FlatFieldsOfTheScreenClassAreApplied) {
    DeviceManager::ScreenRatio = 1.5f;
    engine::GameObject* element = MakeElement();
    auto* layout = element->AddComponent<RectTransformByResolution>();
    // This position belongs to another class and must be ignored at ratio 1.5. If the wrong fields
    // were read, the result would be (1, 1) instead of (35, 80).
    layout->posStandard = Vector2(1, 1);
    layout->posGalaxyTab = Vector2(0, 80);
    // Zero keeps the scene value here as well: (300, 0) over (100, 50) gives (300, 50).
    layout->sizeGalaxyTab = Vector2(300, 0);
    element->SetActive(true);
    auto* rect = element->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(35, 80));
    EXPECT_EQ(rect->SizeDelta(), Vector2(300, 50));
    EXPECT_FALSE(layout->ignorePos);
    EXPECT_TRUE(layout->ignoreScale);
    EXPECT_GT(layout->resolution.width, 0);
}

TEST_F(PerScreenLayout, FlatFieldsChangeNothingWithoutARectangle) {
    DeviceManager::ScreenRatio = 1.8f;
    engine::GameObject* element = MakeElement(false);
    auto* layout = element->AddComponent<RectTransformByResolution>();
    layout->posStandard = Vector2(7, 7);
    layout->scaleStandard = 4.0f;
    element->SetActive(true);
    // Unlike the resolver, this component writes nothing without a rectangle. The z is still 4,
    // where the resolver would have left 0.
    EXPECT_EQ(element->Transform()->LocalPosition(), engine::Vector3(35, 0, 4));
    EXPECT_EQ(element->Transform()->LocalScale(), engine::Vector3(1, 1, 1));
}

} // namespace
