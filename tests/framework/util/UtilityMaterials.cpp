// Material copies, the default-material test and texture capture, which deliberately leaves its render texture as
// the active read source.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "framework/util/Shaders.h"
#include "framework/util/Utility.h"
#include "support/EngineTest.h"

namespace {

// These tests check which objects the material and capture helpers return: a new one for a copy or
// a capture, and null when given null. They create their materials and textures themselves and
// destroy them at the end of the test. The capture test also has to reset the active render
// texture, which is state shared beyond the test.
class UtilityMaterials : public testsupport::EngineTest {};

TEST_F(UtilityMaterials, CopiesKeepShaderPropertiesAndName) {
    EXPECT_EQ(Utility::CopyMaterial(nullptr), nullptr);
    engine::render::Material* source = engine::render::Material::Create(Shaders::Grayscale(), "Grey");
    source->SetFloat("_Amount", 0.25f);
    engine::render::Material* copy = Utility::CopyMaterial(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->Shader(), Shaders::Grayscale());
    EXPECT_FLOAT_EQ(copy->GetFloat("_Amount"), 0.25f);
    EXPECT_EQ(copy->Name(), "Grey");
    engine::Destroy(copy);
    engine::Destroy(source);
}

TEST_F(UtilityMaterials, TheDefaultMaterialIsNoneOrTheInterfaceDefault) {
    EXPECT_TRUE(Utility::IsDefaultMaterial(nullptr));
    EXPECT_TRUE(Utility::IsDefaultMaterial(engine::render::Material::DefaultUi()));
    // The general default material does not count; only null and the interface default do.
    EXPECT_FALSE(Utility::IsDefaultMaterial(engine::render::Material::Default()));
}

TEST_F(UtilityMaterials, CaptureCopiesTheWholeRenderTextureAndLeavesItActive) {
    EXPECT_EQ(Utility::CaptureTexture(nullptr), nullptr);
    engine::render::RenderTexture* target = engine::render::RenderTexture::Create(8, 4);
    ASSERT_NE(target, nullptr);
    engine::render::Texture2D* captured = Utility::CaptureTexture(target);
    ASSERT_NE(captured, nullptr);
    // The size comes from the render texture, 8 by 4, not from the screen.
    EXPECT_EQ(captured->Width(), 8);
    EXPECT_EQ(captured->Height(), 4);
    EXPECT_FALSE(captured->HasMipmaps());
    EXPECT_EQ(captured->Format(), engine::render::TextureFormat::RGBA32);
    EXPECT_EQ(engine::render::RenderTexture::Active(), target);  // deliberate
    // The active target must be released before it is destroyed, or the active slot would still
    // refer to it.
    engine::render::RenderTexture::SetActive(nullptr);
    engine::Destroy(captured);
    engine::Destroy(target);
}

} // namespace
