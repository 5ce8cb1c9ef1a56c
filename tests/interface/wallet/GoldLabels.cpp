// The wallet counter shows the stored gold grouped by thousands and follows every landing token; the second label
// shows it at its first frame and on `Refresh` only.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "interface/InterfaceFixture.h"
#include "interface/wallet/GoldAccount.h"
#include "interface/wallet/GoldStore.h"
#include "interface/wallet/Wallet.h"
#include "interface/wallet/WalletBehaviour.h"
#include "interface/wallet/uiGold.h"

namespace {

// Shows the same stored gold on two labels and checks when each one follows a change. The wallet
// counter is updated as tokens land, while the uiGold label keeps its old text until it is
// refreshed. SetUp stores 1234 before either label exists, because both take their first text from
// the stored value.
class GoldLabels : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        engine::Preferences::SetInt("Gold", 1234);
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        Wallet::ON();
        engine::GameObject* label = engine::GameObject::Create("GoldLabel", true);
        engine::GameObject* text = engine::GameObject::Create("Text", true);
        text->Transform()->SetParent(label->Transform());
        text->AddComponent<engine::ui::Text>();
        gold = label->AddComponent<uiGold>();
        Step();
    }
    // Answers a marker text when the wallet or its label is absent, so a comparison fails with a
    // readable message instead of a null access.
    static std::string Counter() {
        return WalletBehaviour::Get() && WalletBehaviour::Get()->m_text ? WalletBehaviour::Get()->m_text->Content()
                                                                        : "<none>";
    }
    uiGold* gold = nullptr;
};

TEST_F(GoldLabels, LandingRefreshesTheWalletCounterButNotTheSecondLabel) {
    EXPECT_EQ(Counter(), "1,234");
    ASSERT_NE(gold->m_text, nullptr);
    EXPECT_EQ(gold->m_text->Content(), "1,234");
    EXPECT_EQ(gold->GetTextTransform(), gold->m_text->GameObject()->Transform());
    // 1000 gold fills 20 tokens of 50, and 120 frames are enough for all to land: 1234 + 1000 =
    // 2234.
    GoldStore::SpawnCoins({0.0f, 0.0f, 0.0f}, 1000);
    Step(120);
    EXPECT_EQ(Counter(), "2,234");
    EXPECT_EQ(gold->m_text->Content(), "1,234");
    uiGold::Refresh();
    EXPECT_EQ(gold->m_text->Content(), "2,234");
    // 2234 - 3000 = -766. The test does not call Refresh this time, so Subtract itself brings the
    // label up to date.
    GoldAccount::Subtract(3000);
    EXPECT_EQ(gold->m_text->Content(), "-766");
}

} // namespace
