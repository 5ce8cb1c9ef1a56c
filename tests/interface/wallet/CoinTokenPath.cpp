// One coin token's way to the wallet: hidden through its start delay, three shrinking bounces on the spot, a quarter
// second's pause, an eased flight to the target in world x and y, and the gold with a tick on arrival.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Ref.h"
#include "engine/core/math/MathUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/InterfaceFixture.h"
#include "interface/wallet/GoldStore.h"
#include "interface/wallet/TakeItem.h"

namespace {

class CoinTokenPath : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        engine::Preferences::DeleteKey("Gold");
        uitest::MakeApplication();
        canvas = uitest::MakeInterfaceCanvas();
        Step();
    }
    /// A token at anchored (40, 60) on the canvas, hopping on the spot, with `delay` before it moves.
    TakeItem* MakeToken(float delay) {
        engine::GameObject* object = engine::GameObject::Create("Coin", true);
        object->SetActive(false);
        object->Transform()->SetParent(canvas->Transform(), false);
        Rect(object)->SetAnchoredPosition({40, 60});
        image = object->AddComponent<engine::ui::Image>();
        auto* token = object->AddComponent<TakeItem>();
        token->NotRandBound();
        token->ON(target, 70.9f, delay, TakeItemKind::NOTHING);
        object->SetActive(true);
        return token;
    }
    static engine::ui::RectTransform* Rect(engine::GameObject* object) {
        return static_cast<engine::ui::RectTransform*>(object->Transform());
    }
    /// The bounce height at progress `t` of the hop.
    static float Lift(float t) {
        const float b = t < 0.5f ? t / 0.5f : t < 0.85f ? (t - 0.5f) / 0.35f : (t - 0.85f) / 0.15f;
        const float height = t < 0.5f ? 150.0f : t < 0.85f ? 75.0f : 37.5f;
        return height * engine::Math::Clamp01(std::sin(b * b * engine::Math::Pi));
    }

    CanvasBehaviour* canvas = nullptr;
    engine::ui::Image* image = nullptr;
    const engine::Vector3 target{300.0f, 900.0f, 0.0f};
};

TEST_F(CoinTokenPath, HidesThroughItsDelayHopsPausesFliesAndPaysOnArrival) {
    TakeItem* token = MakeToken(0.09f);
    const engine::Ref<TakeItem> alive(token);
    engine::ui::RectTransform* rect = token->Transform();
    Step();
    EXPECT_FALSE(image->Enabled()) << "hidden while it waits";
    Step(5);
    EXPECT_TRUE(image->Enabled()) << "shown when the wait runs out";
    EXPECT_EQ(token->fTime, 0.0f) << "and nothing else moves in that frame";

    // The hop: on the spot, three bounces, the first the highest.
    float highest[3] = {0, 0, 0};
    while (token->fDelay <= 0.0f && token->fTime < 1.0f) {
        Step();
        const float t = token->fTime;
        if (t >= 1.0f) break;
        EXPECT_NEAR(rect->AnchoredPosition().x, 40.0f, 1e-3f);
        EXPECT_NEAR(rect->AnchoredPosition().y, 60.0f + Lift(t), 1e-2f) << t;
        float& top = highest[t < 0.5f ? 0 : t < 0.85f ? 1 : 2];
        top = std::max(top, rect->AnchoredPosition().y - 60.0f);
    }
    EXPECT_GT(highest[0], 140.0f);
    EXPECT_GT(highest[0], highest[1]);
    EXPECT_GT(highest[1], highest[2]);

    // The pause: a quarter second in place.
    ASSERT_NEAR(token->fDelay, 0.25f, 1e-6f);
    const engine::Vector3 start = rect->Position();
    int paused = 0;
    while (token->fDelay > 0.0f && paused < 30) {
        Step();
        ++paused;
        EXPECT_EQ(rect->Position(), start);
    }
    EXPECT_NEAR(paused, 15, 1);

    // The flight, eased along sin of the squared progress, keeping z.
    Step(10);
    const float d = std::sin(std::pow(token->fTime - 1.0f, 2.0f) * engine::Math::Pi * 0.5f);
    EXPECT_NEAR(rect->Position().x, start.x + (target.x - start.x) * d, 0.05f);
    EXPECT_NEAR(rect->Position().y, start.y + (target.y - start.y) * d, 0.05f);
    EXPECT_EQ(rect->Position().z, start.z);
    EXPECT_EQ(GoldStore::Get(), 0) << "nothing before the landing";

    const std::size_t ticks = uitest::OneShotCount();
    Step(12);
    EXPECT_FALSE(alive) << "gone on arrival";
    EXPECT_EQ(GoldStore::Get(), 70) << "its gold, truncated";
    EXPECT_EQ(uitest::OneShotCount(), ticks + 1);
}

} // namespace
