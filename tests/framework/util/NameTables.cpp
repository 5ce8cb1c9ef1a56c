// Layers and shaders looked up by name, once per run.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/render/Shader.h"
#include "framework/util/GameLayers.h"
#include "framework/util/GameShaders.h"
#include "support/EngineTest.h"

namespace {

class NameTables : public testsupport::EngineTest {};

TEST_F(NameTables, LayersResolveByNameFromTheRunsLayerTable) {
    testsupport::TempDir dir;
    const std::string path = dir.Write("physics.json", R"({"layers": {"8": "Field", "9": "Finish", "10": "Target",
        "11": "Hurdle", "12": "Ball"}})");
    std::string error;
    ASSERT_TRUE(engine::Layers::Load(path, error)) << error;
    EXPECT_EQ(GameLayers::Default(), 0);
    EXPECT_EQ(GameLayers::TransparentFX(), 1);
    EXPECT_EQ(GameLayers::UI(), 5);
    EXPECT_EQ(GameLayers::Field(), 8);
    EXPECT_EQ(GameLayers::Finish(), 9);
    EXPECT_EQ(GameLayers::Target(), 10);
    EXPECT_EQ(GameLayers::Hurdle(), 11);
    EXPECT_EQ(GameLayers::Ball(), 12);

    // Resolved once: a later change of the table in the same run is not seen.
    const std::string moved = dir.Write("moved.json", R"({"layers": {"20": "Field"}})");
    ASSERT_TRUE(engine::Layers::Load(moved, error)) << error;
    EXPECT_EQ(GameLayers::Field(), 8);
}

TEST_F(NameTables, ANewRunResolvesAgainAndAMissingNameIsMinusOne) {
    EXPECT_EQ(GameLayers::Field(), -1);  // the default table has no "Field"
    EXPECT_EQ(Layers::UI(), 5);
}

TEST_F(NameTables, TheFrameworkShadersAreFoundByName) {
    ASSERT_NE(Shaders::Grayscale(), nullptr);
    EXPECT_EQ(Shaders::Grayscale(), engine::render::Shader::Find("Custom/Grayscale"));
    EXPECT_EQ(GameShaders::Whiteout(), engine::render::Shader::Find("Custom/Whiteout"));
    EXPECT_NE(Shaders::Grayscale(), Shaders::Whiteout());
}

} // namespace
