// The sprite lookup over an atlas (names without "(Clone)", two-digit ids, stage thumbnails) and the two colour
// analyses of a texture region.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "studio/pool/SpriteAtlasManager.h"
#include "support/EngineTest.h"

using Ardentix::Standard::SpriteAtlasManager;
using engine::Color32;

namespace {

// Checks how SpriteAtlasManager finds sprites by name or number and how its two static analyses
// reduce a region of a texture to one colour. The lookups need an instance with an atlas; the
// analyses need only a texture and a rectangle. The textures are painted pixel by pixel, so that
// each expected colour can be worked out by hand.
class SpriteLookup : public testsupport::EngineTest {
protected:
    /// A texture of `width` x `height` filled with `fill`.
    engine::render::Texture2D* Texture(int width, int height, Color32 fill) {
        auto* texture = engine::render::Texture2D::Create(width, height);
        // One factor is widened before the multiplication, so the product is computed as a size_t
        // and not as an int.
        std::vector<Color32> pixels(static_cast<std::size_t>(width) * height, fill);
        texture->SetPixels32(pixels);
        return texture;
    }
};

TEST_F(SpriteLookup, ShippedAtlasGivesPreviewsAndThumbnailsByNumber) {
    auto* manager = engine::GameObject::Create("SpriteAtlasManager")->AddComponent<SpriteAtlasManager>();
    EXPECT_EQ(manager->GetSprite("03"), nullptr);  // no atlas: nothing is found

    engine::GameObject* go = engine::GameObject::Create("Atlas");
    // Kept inactive until the atlas is set, so that the component wakes up with its atlas in
    // place.
    go->SetActive(false);
    auto* withAtlas = go->AddComponent<SpriteAtlasManager>();
    withAtlas->spriteAtlas = engine::Resources::Load<engine::render::SpriteAtlas>("Atlases/Characters");
    ASSERT_TRUE(withAtlas->spriteAtlas);
    // The first manager still holds Instance. Clearing it lets the second one claim the place when
    // its object is switched on.
    SpriteAtlasManager::Instance = nullptr;
    go->SetActive(true);
    EXPECT_EQ(SpriteAtlasManager::Instance.Get(), withAtlas);
    ASSERT_NE(withAtlas->GetSharkPreview(3), nullptr);
    EXPECT_EQ(withAtlas->GetSharkPreview(3)->Name(), "03");
    ASSERT_NE(withAtlas->GetStageThumbnail(6), nullptr);
    EXPECT_EQ(withAtlas->GetStageThumbnail(6)->Name(), "Stage_06");
    EXPECT_EQ(withAtlas->GetSprite("Nope"), nullptr);
}

// The sign does not count as a digit, so -3 becomes -03, and longer numbers such as 123 are not
// cut.
TEST_F(SpriteLookup, NumbersAreWrittenWithAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {{3, "03"}, {7, "07"}, {0, "00"}, {42, "42"}, {123, "123"}, {-3, "-03"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(SpriteAtlasManager::TwoDigits(number), text) << number;
}

TEST_F(SpriteLookup, MostColorIsTheLeastFrequentVisibleColour) {
    auto* texture = Texture(4, 4, Color32(0, 0, 0, 0));
    // Fills the two lower rows and the first two pixels of the third: i = 9 gives x = 1, y = 2.
    // With the blue pair that makes 10 red, 2 blue and 4 invisible pixels, and the rarer visible
    // colour, blue, is the result.
    for (int i = 0; i < 10; ++i) texture->SetPixel(i % 4, i / 4, Color32(255, 0, 0));
    texture->SetPixel(2, 2, Color32(0, 0, 255));
    texture->SetPixel(3, 2, Color32(0, 0, 255));
    const engine::Color most = SpriteAtlasManager::GetMostColor(texture, engine::Rect(0, 0, 4, 4));
    EXPECT_EQ(most, engine::Color(0, 0, 1, 1));
    // Equal counts: the first colour met wins.
    auto* even = Texture(2, 1, Color32(0, 255, 0));
    // One pixel of each colour; green at x = 0 is read before red at x = 1.
    even->SetPixel(1, 0, Color32(255, 0, 0));
    EXPECT_EQ(SpriteAtlasManager::GetMostColor(even, engine::Rect(0, 0, 2, 1)), engine::Color(0, 1, 0, 1));
}

TEST_F(SpriteLookup, AverageColourOfTheVisiblePixelsAndWhiteWithoutAny) {
    auto* texture = Texture(2, 2, Color32(0, 0, 0, 0));
    texture->SetPixel(0, 0, Color32(255, 0, 0));
    texture->SetPixel(1, 0, Color32(0, 0, 255));
    const engine::Color average = SpriteAtlasManager::GetAverageColor(texture, engine::Rect(0, 0, 2, 2));
    // Red and blue are divided by the 2 visible pixels. Dividing by all 4 would give 0.25.
    EXPECT_NEAR(average.r, 0.5f, 1e-5f);
    EXPECT_NEAR(average.g, 0.0f, 1e-5f);
    EXPECT_NEAR(average.b, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(average.a, 1.0f);
    // The upper row has only invisible pixels, so there is nothing to divide by and white is
    // returned. A null texture gives white as well.
    const engine::Color none = SpriteAtlasManager::GetAverageColor(texture, engine::Rect(0, 1, 2, 1));
    EXPECT_EQ(none, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(SpriteAtlasManager::GetMostColor(nullptr, engine::Rect(0, 0, 1, 1)), engine::Color(1, 1, 1, 1));
}

TEST_F(SpriteLookup, RegionsPastTheEdgeOfANonSquareTextureReadOnlyItsPixels) {
    // 4 x 1: rows as wide as the texture, and the rectangle clipped to it.
    auto* texture = Texture(4, 1, Color32(0, 0, 0, 0));
    texture->SetPixel(3, 0, Color32(0, 255, 0));
    // The rectangle covers x 2 to 11 and y -3 to 6; clipped, it leaves the pixels at x = 2 and 3,
    // of which only the green one is visible.
    const engine::Color average = SpriteAtlasManager::GetAverageColor(texture, engine::Rect(2, -3, 10, 10));
    EXPECT_EQ(average, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(SpriteAtlasManager::GetMostColor(texture, engine::Rect(-5, 0, 20, 1)), engine::Color(0, 1, 0, 1));
}

} // namespace
