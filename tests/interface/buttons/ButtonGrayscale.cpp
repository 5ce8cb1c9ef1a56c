// The grey look of a button: each turn on gives every graphic below it a fresh copy of the grey interface material,
// except graphics marked `Ungrayscale`; turning it off restores every grey graphic below, whichever button greyed it.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/ui/Image.h"
#include "interface/InterfaceFixture.h"
#include "interface/buttons/ButtonBehaviour.h"
#include "interface/widgets/Ungrayscale.h"

namespace {

using engine::render::Material;

// Switches the grey look of one button on or off and reads the material overrides of the graphics
// around it. The hierarchy is the same in each test: "Outer" is a button with an icon, a badge
// marked `Ungrayscale` and a second button, "Inner", below it. That nesting shows how far a call
// reaches, since greying works downwards through other buttons. `engine::Ref` handles watch the
// material copies and turn false once a copy is destroyed, which is checked after a step.
class ButtonGrayscale : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        outer = Make("Outer", nullptr);
        outerImage = outer->GameObject()->AddComponent<engine::ui::Image>();
        engine::GameObject* icon = MakeObject("Icon", outer->GameObject());
        iconImage = icon->AddComponent<engine::ui::Image>();
        engine::GameObject* badge = MakeObject("Badge", outer->GameObject());
        // The marker sits on the same object as the image it protects.
        badge->AddComponent<Ungrayscale>();
        badgeImage = badge->AddComponent<engine::ui::Image>();
        inner = Make("Inner", outer->GameObject());
        innerImage = inner->GameObject()->AddComponent<engine::ui::Image>();
    }
    static engine::GameObject* MakeObject(const char* name, engine::GameObject* parent) {
        engine::GameObject* g = engine::GameObject::Create(name, true);
        if (parent) g->Transform()->SetParent(parent->Transform(), false);
        return g;
    }
    static ButtonBehaviour* Make(const char* name, engine::GameObject* parent) {
        return MakeObject(name, parent)->AddComponent<ButtonBehaviour>();
    }
    static bool IsGray(const engine::ui::Graphic* g) {
        // A graphic without an override uses the default material, so null counts as not grey.
        // Both the material name and the shader name have to match, and the null checks come
        // before the names are read.
        const Material* m = g->MaterialOverride();
        return m && m->Name() == "UI - Gray Default" && m->Shader() && m->Shader()->Name() == "Custom/Grayscale";
    }
    ButtonBehaviour* outer = nullptr;
    ButtonBehaviour* inner = nullptr;
    engine::ui::Image* outerImage = nullptr;
    engine::ui::Image* iconImage = nullptr;
    engine::ui::Image* badgeImage = nullptr;
    engine::ui::Image* innerImage = nullptr;
};

TEST_F(ButtonGrayscale, OnGivesEachGraphicItsOwnFreshGreyCopy) {
    outer->Grayscale(true);
    EXPECT_TRUE(IsGray(outerImage));
    EXPECT_TRUE(IsGray(iconImage));
    EXPECT_TRUE(IsGray(innerImage)) << "a button below is greyed with its parent";
    EXPECT_EQ(badgeImage->MaterialOverride(), nullptr) << "a marked graphic keeps its material";
    // Two graphics greyed by the same call must not share one material.
    EXPECT_NE(outerImage->MaterialOverride(), iconImage->MaterialOverride());

    // The handle does not keep the copy alive. It is taken before the second turn, because
    // afterwards the image no longer points to the first copy.
    const engine::Ref<Material> first(iconImage->MaterialOverride());
    outer->Grayscale(true);
    EXPECT_TRUE(IsGray(iconImage));
    EXPECT_NE(iconImage->MaterialOverride(), first.Raw()) << "a second turn makes fresh copies";
    Step();
    EXPECT_FALSE(first) << "the replaced copy is freed";
}

TEST_F(ButtonGrayscale, OffRestoresEveryGreyGraphicBelowWhoeverGreyedIt) {
    // Greying "Inner" leaves its parent's image alone: the effect goes down the hierarchy, not up.
    inner->Grayscale(true);
    EXPECT_TRUE(IsGray(innerImage));
    EXPECT_FALSE(IsGray(outerImage));
    const engine::Ref<Material> copy(innerImage->MaterialOverride());

    outer->Grayscale(false);
    // With the override gone, `Material` falls back to the default interface material. The call
    // came from "Outer", although "Inner" had made the copy.
    EXPECT_EQ(innerImage->MaterialOverride(), nullptr);
    EXPECT_EQ(innerImage->Material(), Material::DefaultUi());
    Step();
    EXPECT_FALSE(copy);

    // A graphic with a material of its own is no grey graphic: off leaves it alone.
    Material* own = Material::Create(nullptr, "Own");
    // The icon now has an override that is not a grey copy. Clearing every override on turning off
    // would lose it.
    iconImage->SetMaterial(own);
    outer->Grayscale(false);
    EXPECT_EQ(iconImage->MaterialOverride(), own);
}

TEST_F(ButtonGrayscale, TheCopiesGoWithTheirButton) {
    outer->Grayscale(true);
    const engine::Ref<Material> outerCopy(outerImage->MaterialOverride());
    // This copy was made by "Outer" for the image of "Inner". Destroying "Outer" takes both
    // objects with it, so neither copy may be left over.
    const engine::Ref<Material> innerCopy(innerImage->MaterialOverride());
    ASSERT_TRUE(outerCopy && innerCopy);
    engine::Destroy(outer->GameObject());
    Step();
    Step();
    EXPECT_FALSE(outerCopy);
    EXPECT_FALSE(innerCopy);
}

} // namespace
