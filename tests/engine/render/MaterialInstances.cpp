// A renderer's first Materials() read gives it copies of its own: changes to them never reach the shared material
// or other objects, and the copies go with the renderer.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Shader.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using namespace engine::render;

namespace {

// Gives renderers shared materials through MakeRenderer, then compares what the owning getters
// (Material, Materials) return with what the shared getters return. A read through an owning
// getter changes the renderer: from then on its shared getters return the copies as well. The
// tests therefore hold on to the original pointers to see whether an original was altered.
// Material::Copy and Shader::Find, which the checks lean on, have tests of their own at the end.
class MaterialInstances : public testsupport::EngineTest {
protected:
    static MeshRenderer* MakeRenderer(const char* name, std::vector<Material*> materials) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(materials);
        return r;
    }
};

TEST_F(MaterialInstances, TheFirstReadCopiesEachMaterialUnderAnInstanceName) {
    Material* red = Material::Create(Shader::Find("Standard"), "Red");
    red->SetColor(Color::Red());
    red->SetFloat("_Glossiness", 0.25f);
    Material* blue = Material::Create(Shader::Find("Unlit/Color"), "Blue");
    // Both renderers start with the same red material, so b can show later that a's first read
    // replaced the entry for a alone.
    MeshRenderer* a = MakeRenderer("A", {red, blue});
    MeshRenderer* b = MakeRenderer("B", {red});

    const auto own = a->Materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], red);
    EXPECT_EQ(own[0]->Name(), "Red (Instance)");
    EXPECT_EQ(own[1]->Name(), "Blue (Instance)");
    EXPECT_EQ(own[0]->Shader(), red->Shader());
    EXPECT_EQ(own[0]->Color(), Color::Red());
    // Set before the copy was made, so this shows that property values are carried over along with
    // the shader and color.
    EXPECT_FLOAT_EQ(own[0]->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(own[1]->Shader(), Shader::Find("Unlit/Color"));

    own[0]->SetColor(Color::Green());
    own[0]->SetShader(Shader::Find("Custom/Whiteout"));
    EXPECT_EQ(red->Color(), Color::Red()) << "the shared material is untouched";
    EXPECT_EQ(red->Shader(), Shader::Find("Standard"));
    EXPECT_EQ(b->SharedMaterial(), red) << "another renderer keeps the shared material";

    EXPECT_EQ(a->Materials(), own) << "later reads give the same copies";
    // Before the first read this list held red and blue. The read put the copies in their slots,
    // in the same order.
    EXPECT_EQ(a->SharedMaterials(), own) << "the copies are what the renderer draws with";
    // This is the third owning read, through the single-material getter, and the name still
    // carries one suffix.
    EXPECT_EQ(a->Material()->Name(), "Red (Instance)") << "no copy of a copy";
}

TEST_F(MaterialInstances, AMaterialAssignedLaterIsCopiedAtTheNextRead) {
    Material* red = Material::Create(Shader::Find("Standard"), "Red");
    Material* green = Material::Create(Shader::Find("Standard"), "Green");
    MeshRenderer* r = MakeRenderer("A", {red});
    Material* first = r->Material();
    // Puts a shared material back in the slot that held the copy of red. The plain assignment
    // copies nothing, as the next check shows; the following Material() call does, because green
    // is not one of this renderer's copies.
    r->SetSharedMaterial(green);
    EXPECT_EQ(r->SharedMaterial(), green);
    Material* second = r->Material();
    EXPECT_NE(second, green);
    EXPECT_EQ(second->Name(), "Green (Instance)");
    // The copy of red has left the slot but still belongs to the renderer, so replacing a material
    // does not end the ownership of its earlier copy.
    EXPECT_TRUE(r->OwnsMaterial(first));
}

TEST_F(MaterialInstances, TheCopiesAreFreedWithTheRenderer) {
    Material* red = Material::Create(Shader::Find("Standard"), "Red");
    MeshRenderer* r = MakeRenderer("A", {red});
    // Held in a Ref because it tests false once its target is destroyed, which a raw pointer could
    // not show.
    Ref<Material> copy = r->Material();
    ASSERT_TRUE(copy);
    engine::Destroy(r->GameObject());
    Step();
    EXPECT_FALSE(copy) << "the renderer's copy went with it";
    EXPECT_TRUE(Ref<Material>(red)) << "the shared material stays";
}

TEST_F(MaterialInstances, CopyKeepsShaderPropertiesAndName) {
    Material* m = Material::Create(Shader::Find("Unlit/Transparent"), "Glass");
    m->SetColor("_TintColor", Color(0.1f, 0.2f, 0.3f, 0.4f));
    m->SetVector("_Offset", {1, 2, 3, 4});
    Material* c = Material::Copy(*m);
    // A direct copy keeps the plain name; the "(Instance)" suffix appears only on copies made by a
    // renderer's read.
    EXPECT_EQ(c->Name(), "Glass");
    EXPECT_EQ(c->Shader(), m->Shader());
    EXPECT_EQ(c->GetColor("_TintColor"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(c->GetVector("_Offset").w, 4.0f);
    // Writes to the copy and then reads the original, to prove that the two do not share their
    // property values.
    c->SetColor("_TintColor", Color::Black());
    EXPECT_EQ(m->GetColor("_TintColor"), Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(MaterialInstances, BuiltInShadersAreFoundByNameAndOthersAreNot) {
    for (const char* name : {"Standard", "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Unlit/VertexColor",
                             "UI/Default", "Particles/Alpha", "Particles/Additive", "Custom/Grayscale",
                             "Custom/Whiteout"}) {
        Shader* s = Shader::Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->Name(), name);
    }
    EXPECT_EQ(Shader::Find("Custom/Missing"), nullptr);
    EXPECT_EQ(Shader::Find("standard"), nullptr) << "names are exact";
    EXPECT_EQ(Material::DefaultUi()->Name(), "Default UI Material");
}

} // namespace
