// Render assets loaded by resource path from content files: textures and sprites (with the optional description
// beside the picture), atlases, materials, meshes (built-in primitives by name), clips and controllers; and
// CreatePrimitive's filter, renderer and collider.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ControllerAsset.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

using engine::Resources;
using namespace engine::render;

namespace {

// Writes a small content tree into a temporary folder, makes it the root of Resources and loads
// the assets back by path. A path leaves out the "content/" folder and the file extension, and the
// requested type decides what is built from it. Several files refer to others by such paths: the
// material to the flag picture, the controller to the Spin clip. The tests compare pointers to
// prove that a referenced asset is the same object a direct load returns. The root is static
// state, so TearDown has to set it back.
class ContentAssets : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A 4 x 2 picture: bottom row red, top row blue.
        ImageData image;
        image.width = 4;
        image.height = 2;
        // The pixels go in row by row from the bottom: 0 to 3 are the red row, 4 to 7 the blue
        // one. The rows differ so that a picture loaded upside down is noticed.
        for (int i = 0; i < 8; ++i) {
            const bool top = i >= 4;
            image.rgba.insert(image.rgba.end(), {std::uint8_t(top ? 0 : 255), 0, std::uint8_t(top ? 255 : 0), 255});
        }
        const auto png = EncodePng(image);
        dir.Write("content/Sprites/flag.png", std::string(png.begin(), png.end()));
        // The description shares the picture's path apart from the extension. Its rect is in
        // pixels and covers only the left half of the 4 x 2 picture, which lets the tests tell the
        // sprite's size from the texture's.
        dir.Write("content/Sprites/flag.json", R"({"rect": [0, 0, 2, 2], "pivot": [0, 1], "border": [1, 0, 0, 0]})");
        dir.Write("content/Atlases/Flags.png", std::string(png.begin(), png.end()));
        dir.Write("content/Atlases/Flags.json",
                  R"({"sprites": [{"name": "United States", "rect": [0, 0, 2, 2]}, {"name": "Reunion", "rect": [2, 0, 2, 2]}]})");
        dir.Write("content/Materials/UI/UI - Gray Default.json",
                  R"({"name": "UI - Gray Default", "shader": "Custom/Grayscale", "color": [1, 1, 1, 0.5], "texture": "Sprites/flag"})");
        // The file itself parses; only the shader's name is unknown, so a failed load can be put
        // down to that.
        dir.Write("content/Materials/Broken.json", R"({"shader": "Custom/Nothing"})");
        dir.Write("content/Meshes/Tri.json", R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "triangles": [0, 1, 2]})");
        dir.Write("content/Animations/Spin.json",
                  R"({"loop": true, "curves": [{"path": "", "property": "localEulerAngles.y", "keys": [[0, 0], [2, 360]]}]})");
        dir.Write("content/Animators/Door.json",
                  R"({"parameters": [{"name": "Open", "type": "Bool"}], "states": [{"name": "Shut"}, {"name": "Turning", "clip": "Animations/Spin"}],
                      "transitions": [{"from": "Shut", "to": "Turning", "conditions": [{"parameter": "Open"}]}]})");
        Resources::SetRoot(dir.Str());
    }
    void TearDown() override {
        // Later tests in the same process load from the source tree. The temporary folder still
        // exists at this point, because the member is destroyed only after TearDown.
        Resources::SetRoot(SCOPESHOT_SOURCE_DIR);
        EngineTest::TearDown();
    }
    testsupport::TempDir dir;
};

TEST_F(ContentAssets, SpritesAndTexturesComeFromThePictureAndItsDescription) {
    Texture2D* t = Resources::Load<Texture2D>("Sprites/flag");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 4);
    EXPECT_EQ(t->GetPixel(0, 0), engine::Color32(255, 0, 0, 255)) << "row 0 is the bottom";
    EXPECT_EQ(t->GetPixel(0, 1), engine::Color32(0, 0, 255, 255));
    // The same path as the texture above, asked for as another type.
    Sprite* s = Resources::Load<Sprite>("Sprites/flag");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Texture(), t) << "the sprite shares the loaded texture";
    EXPECT_EQ(s->Rect(), engine::Rect(0, 0, 2, 2));
    // The rect divided by the texture's size: 2 / 4 = 0.5 wide and 2 / 2 = 1 high.
    EXPECT_EQ(s->UvRect(), engine::Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(s->Pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(s->Border().x, 1.0f);
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/none"), nullptr);
}

TEST_F(ContentAssets, AtlasSpritesKeepTheirOwnNames) {
    SpriteAtlas* atlas = Resources::Load<SpriteAtlas>("Atlases/Flags");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->SpriteCount(), 2);
    // The sprites keep the order of the description, so index 1 is the second entry.
    EXPECT_EQ(atlas->Sprites()[1]->Name(), "Reunion");
    ASSERT_NE(atlas->GetSprite("United States"), nullptr);
    EXPECT_EQ(atlas->GetSprite("United States")->Texture(), atlas->Texture());
    // Reunion starts at pixel 2 of 4, hence 0.5.
    EXPECT_EQ(atlas->GetSprite("Reunion")->UvRect().x, 0.5f);
    EXPECT_EQ(atlas->GetSprite("France"), nullptr);
}

TEST_F(ContentAssets, MaterialsNameTheirShaderColourAndTexture) {
    Material* m = Resources::Load<Material>("Materials/UI/UI - Gray Default");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Name(), "UI - Gray Default");
    EXPECT_EQ(m->Shader(), Shader::Find("Custom/Grayscale"));
    EXPECT_EQ(m->Color(), engine::Color(1, 1, 1, 0.5f));
    // Loading the texture by its own path gives the same object that the material holds, not a
    // second copy.
    EXPECT_EQ(m->MainTexture(), Resources::Load<Texture2D>("Sprites/flag"));
    EXPECT_EQ(Resources::Load<Material>("Materials/Broken"), nullptr) << "an unknown shader loads nothing";
    EXPECT_EQ(Resources::Load<Material>("Meshes/Tri"), nullptr) << "another kind's description is no material";
}

TEST_F(ContentAssets, MeshesComeFromFilesOrThePrimitivesByName) {
    // No file for the primitives is written in SetUp; the path leads to the same shared mesh that
    // Mesh::Primitive returns.
    EXPECT_EQ(Resources::Load<Mesh>("Primitives/Cube"), Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_EQ(Resources::Load<Mesh>("Primitives/Capsule"), Mesh::Primitive(PrimitiveType::Capsule));
    Mesh* tri = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->VertexCount(), 3);
    // One normal for each of the three vertices.
    EXPECT_EQ(tri->Normals().size(), 3u) << "normals are made when the file has none";
}

TEST_F(ContentAssets, ControllersLoadTheirClipsByPath) {
    ControllerAsset* door = Resources::Load<ControllerAsset>("Animators/Door");
    ASSERT_NE(door, nullptr);
    // The description lists its states at the top level, without layers, and they end up in a
    // single layer.
    ASSERT_EQ(door->Layers().size(), 1u);
    // States keep the order of the file: 0 is Shut, 1 is Turning. The reference points into the
    // asset.
    const ControllerState& turning = door->Layers()[0].states[1];
    ASSERT_TRUE(turning.clip);
    EXPECT_EQ(turning.clip.get(), Resources::Load<AnimationClip>("Animations/Spin"));
    // Spin gives no length, and its last key is at time 2.
    EXPECT_FLOAT_EQ(turning.clip->Length(), 2.0f) << "the length defaults to the last key";
    EXPECT_TRUE(turning.loop) << "a state loops like its clip unless told";
}

TEST_F(ContentAssets, APrimitiveGetsFilterRendererAndTheMatchingCollider) {
    struct Case {
        PrimitiveType type;
        // The collider's type name, or null where no collider type is to be looked up.
        const char* collider;
    };
    const Case cases[] = {{PrimitiveType::Cube, "BoxCollider"},       {PrimitiveType::Sphere, "SphereCollider"},
                          {PrimitiveType::Capsule, "CapsuleCollider"}, {PrimitiveType::Cylinder, "CapsuleCollider"},
                          {PrimitiveType::Plane, "BoxCollider"},       {PrimitiveType::Quad, nullptr}};
    for (const Case& c : cases) {
        engine::GameObject* go = CreatePrimitive(c.type);
        EXPECT_EQ(go->Name(), Mesh::PrimitiveName(c.type));
        EXPECT_TRUE(go->ActiveSelf());
        ASSERT_NE(go->GetComponent<MeshFilter>(), nullptr);
        EXPECT_EQ(go->GetComponent<MeshFilter>()->Mesh(), Mesh::Primitive(c.type));
        ASSERT_NE(go->GetComponent<MeshRenderer>(), nullptr);
        EXPECT_EQ(go->GetComponent<MeshRenderer>()->SharedMaterial(), Material::Default());
        // Looking the type up by name at run time lets this test build without any collider's
        // header.
        const engine::ComponentType* expected = c.collider ? engine::ComponentType::Find(c.collider) : nullptr;
        // A missing type is not a failure here. The filter and renderer checks above have already
        // run for this primitive, and the loop goes on with the next one.
        if (c.collider && !expected) continue;  // built without the physics module
        bool found = false;
        for (const auto& component : go->Components())
            found = found || (expected && component->Type().IsSubclassOf(*expected));
        EXPECT_EQ(found, c.collider != nullptr) << Mesh::PrimitiveName(c.type);
    }
}

} // namespace
