// The damage flash and the material keepers: which shader the renderers show when, what comes back, and that the
// shared materials are never touched.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/util/Shaders.h"
#include "framework/visual/DamageFlick.h"
#include "framework/visual/MaterialBehaviour.h"
#include "framework/visual/MaterialProperty.h"
#include "support/EngineTest.h"

namespace {

// Builds a small model whose renderers share one material, runs the flash or the keepers on it,
// and compares the shader and colour each renderer shows with those of the shared asset.
// DamageFlick is followed frame by frame through its countdown, while MaterialProperty and
// MaterialBehaviour are called directly. SetUp makes a new shared material for each test, so the
// test that recolours it does not affect the others.
class MaterialFlashes : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shared = engine::render::Material::Create(engine::render::Shader::Find("Standard"), "Body");
        shared->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    }

    /// A model with a renderer on the root, one on an active child and one on an inactive child.
    engine::GameObject* MakeModel() {
        engine::GameObject* model = engine::GameObject::Create("Model");
        // The root gets two slots with the same material, so code that handles just the first slot
        // would be caught.
        model->AddComponent<engine::render::MeshRenderer>()->SetSharedMaterials({shared, shared});
        for (const bool active : {true, false}) {
            engine::GameObject* part = engine::GameObject::Create(active ? "Arm" : "Hidden");
            part->Transform()->SetParent(model->Transform());
            part->AddComponent<engine::render::MeshRenderer>()->SetSharedMaterial(shared);
            part->SetActive(active);
        }
        return model;
    }

    static std::vector<engine::render::MeshRenderer*> Renderers(engine::GameObject* model) {
        // The argument true includes inactive children; without it the hidden part would drop out
        // of the checks unnoticed.
        return model->GetComponentsInChildren<engine::render::MeshRenderer>(true);
    }

    /// Every material of every renderer shows `shader`.
    static bool AllShow(engine::GameObject* model, const engine::render::Shader* shader) {
        // Materials() gives the renderer's own materials, which is why their shader can change
        // while the shared one keeps its own. A model without renderers would pass here, so the
        // test relies on MakeModel having added them.
        for (engine::render::MeshRenderer* renderer : Renderers(model))
            for (engine::render::Material* material : renderer->Materials())
                if (material->Shader() != shader) return false;
        return true;
    }

    engine::render::Material* shared = nullptr;
};

TEST_F(MaterialFlashes, AFlashOfThreeTenthsIsWhiteInTheFirstHalfOfEveryTenth) {
    engine::GameObject* model = MakeModel();
    auto* flick = model->AddComponent<DamageFlick>();
    // Adding the flash puts a keeper on each of the three objects with a renderer, before any
    // frame has run.
    EXPECT_EQ(model->GetComponentsInChildren<MaterialProperty>(true).size(), 3u);  // inactive child included
    const engine::render::Shader* standard = engine::render::Shader::Find("Standard");
    const engine::render::Shader* white = Shaders::Whiteout();
    ASSERT_NE(white, nullptr);
    flick->ON(0.3f);
    // After frame k + 1 the renderers show the state for the time left at its start: 0.3 - k/60 s. Frames on
    // the edges of the 0.05-second halves are left out.
    struct Sample {
        int k;
        bool white;
    };
    // White shows while the time left, taken modulo 0.1, is below 0.05. For k = 4, 0.3 - 4/60 =
    // 0.233 leaves 0.033, so white; for k = 7, 0.183 leaves 0.083, so the normal shader.
    const Sample samples[] = {{0, true}, {1, false}, {2, false}, {4, true},  {5, true},  {7, false},
                              {8, false}, {10, true}, {11, true}, {13, false}, {16, true}, {17, true}};
    int stepped = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.k);
        // Only the frames still missing are stepped: from k = 2 to k = 4 that is 5 - 3 = 2.
        Step(s.k + 1 - stepped);
        stepped = s.k + 1;
        EXPECT_TRUE(AllShow(model, s.white ? white : standard));
    }
    // The last sample ends at frame 18, which is 0.3 s, so five more frames are safely past the
    // end.
    Step(5);
    EXPECT_FALSE(flick->Enabled());
    EXPECT_TRUE(AllShow(model, standard));
    EXPECT_EQ(shared->Shader(), standard);  // never the shared asset
}

TEST_F(MaterialFlashes, AFlashStartsEnabledAndRunsForOneSecondAsSoonAsItsObjectRuns) {
    engine::GameObject* model = MakeModel();
    auto* flick = model->AddComponent<DamageFlick>();
    EXPECT_TRUE(flick->Enabled());
    Step(1);
    EXPECT_TRUE(AllShow(model, Shaders::Whiteout()));
    // 59 frames are about 0.98 s, just short of the end; the four after them reach 1.05 s. The gap
    // keeps rounding at exactly one second out of the result.
    Step(58);
    EXPECT_TRUE(flick->Enabled());
    Step(4);
    EXPECT_FALSE(flick->Enabled());
    EXPECT_TRUE(AllShow(model, engine::render::Shader::Find("Standard")));
}

TEST_F(MaterialFlashes, GreyingKeepsTheShaderAndRestoreBringsBackShadersButNotColours) {
    engine::GameObject* model = MakeModel();
    auto* keeper = model->AddComponent<MaterialProperty>();
    // There is one entry for each slot, even though both slots hold the same asset.
    ASSERT_EQ(keeper->Materials.size(), 2u);
    const engine::render::Shader* standard = engine::render::Shader::Find("Standard");
    keeper->Grayscale();
    keeper->SetColor(engine::Color(0, 1, 0, 1));  // the colour is not applied, only the white shader
    for (engine::render::Material* material : keeper->GetRenderer()->Materials()) {
        EXPECT_EQ(material->Shader(), Shaders::Whiteout());
        // The grey of 0.5 comes from Grayscale; had SetColor applied its green, red would be 0 and
        // green 1.
        EXPECT_FLOAT_EQ(material->Color().r, 0.5f);
        EXPECT_FLOAT_EQ(material->Color().g, 0.5f);
    }
    keeper->Restore();
    for (engine::render::Material* material : keeper->GetRenderer()->Materials()) {
        EXPECT_EQ(material->Shader(), standard);
        // Restore puts the shader back but leaves the renderer's own material grey, while the
        // shared asset still has its red of 0.2.
        EXPECT_FLOAT_EQ(material->Color().r, 0.5f);
    }
    EXPECT_FLOAT_EQ(shared->Color().r, 0.2f);
}

TEST_F(MaterialFlashes, KeepersWithoutRendererAndColourSettersWithoutMaterialDoNothing) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* keeper = bare->AddComponent<MaterialProperty>();
    EXPECT_EQ(keeper->GetRenderer(), nullptr);
    keeper->SetColor(engine::Color(1, 0, 0, 1));
    keeper->Grayscale();
    keeper->Restore();
    EXPECT_TRUE(keeper->Materials.empty());

    auto* setter = bare->AddComponent<MaterialBehaviour>();
    setter->defaultColor = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    // No material is assigned yet, so this call changes nothing, and the default colour stays as
    // it was set.
    setter->Set(engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(setter->GetDefaultColor().b, 0.3f);
    setter->material = shared;
    setter->Set(engine::Color(0.9f, 0.8f, 0.7f, 1.0f));
    // Unlike the keeper, this component writes straight into the material it is given, so here the
    // shared one does change.
    EXPECT_FLOAT_EQ(shared->Color().r, 0.9f);
}

} // namespace
