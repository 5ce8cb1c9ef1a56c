// A greeting popup keeps in front of views opened after it (the stage's tap-to-start prompt), while coin tokens and
// other popups that keep in front stay above it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "interface/InterfaceFixture.h"
#include "interface/rewards/FrontmostBehaviour.h"
#include "interface/views/ViewBehaviour.h"
#include "interface/wallet/TakeItem.h"

namespace {

// Puts siblings under one parent and compares their order, in which a later sibling is drawn in
// front. The popup starts right behind the screen, and within one step it moves past the prompt, a
// plain view, but not past the coin or the other popup.
class PopupStaysInFront : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        parent = engine::GameObject::Create("Canvas", true);
    }
    engine::GameObject* Child(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, true);
        object->Transform()->SetParent(parent->Transform());
        return object;
    }
    std::string Order() const {
        std::string out;
        for (const auto& child : parent->Children()) out += (out.empty() ? "" : " ") + child->Name();
        return out;
    }
    engine::GameObject* parent = nullptr;
};

TEST_F(PopupStaysInFront, MovesPastLaterViewsOnly) {
    Child("Screen");
    Child("Popup")->AddComponent<FrontmostBehaviour>();
    Child("Prompt")->AddComponent<ViewBehaviour>();
    Child("Coin")->AddComponent<TakeItem>();
    engine::GameObject* other = Child("Weekly");
    // Being a view alone would let the popup pass this one too; the second component is what holds
    // it in front. Neither may overtake the other in later frames, or the order would flip back
    // and forth.
    other->AddComponent<ViewBehaviour>();
    other->AddComponent<FrontmostBehaviour>();
    Step();
    EXPECT_EQ(Order(), "Screen Prompt Popup Coin Weekly");
    Step(3);
    EXPECT_EQ(Order(), "Screen Prompt Popup Coin Weekly") << "stable once in front";
}

} // namespace
