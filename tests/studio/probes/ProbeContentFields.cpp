// The values the stage scenes set on the chasing camera and the probes read into the fields of the same names.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "studio/probes/ChasingCameraUnit.h"
#include "studio/probes/CollisionDetector.h"
#include "studio/probes/Raycaster.h"
#include "support/EngineTest.h"

namespace {

// Builds three objects from one JSON scene text and reads the values back from their typed
// components, so the test covers the whole path from field name and JSON form to the C++ member.
// The objects come back in the order of the "objects" array: index 0 is Runner, 1 is ChaseRig and
// 2 is Player.
class ProbeContentFields : public testsupport::EngineTest {};

TEST_F(ProbeContentFields, SceneValuesReachTheFields) {
    std::vector<std::shared_ptr<engine::GameObject>> roots;
    std::string error;
    // A failed build ends the test here with the loader's message, because the code below indexes
    // into roots and dereferences components.
    ASSERT_TRUE(engine::Content::BuildText("scene.json", R"({"objects": [
        {"name": "Runner"},
        {"name": "ChaseRig", "components": [
            {"type": "ChasingCameraUnit", "fields": {"target": {"ref": "Runner", "type": "Transform"},
                "chaseAxis": 5, "animTime": 2, "animCurve": {"keys": [[0, 0], [1, 1]]},
                "valueInfos": [{"Name": "Start", "Height": 3, "Length": 8, "Angles": [20, -30, 0],
                                "Offset": [0, 1, 0]}, {"Name": "Far", "Length": 20}]}}]},
        {"name": "Player", "components": [
            {"type": "CollisionDetector", "fields": {"shape": "Sphere", "radius": 3, "layerMask": ["Default"],
                                                     "resultLength": 4, "centerOffset": [0, 1, 0],
                                                     "size": [1, 2, 3]}},
            {"type": "Raycaster", "fields": {"direction": [0, -1, 0], "length": 0.75, "mask": 1,
                                             "resultSize": 3}}]}
    ]})",
                                           false, roots, error))
        << error;
    ASSERT_EQ(roots.size(), 3u);
    auto* unit = roots[1]->GetComponent<Ardentix::Standard::ChasingCameraUnit>();
    // The reference is written as an object name plus a component type, and it must resolve to the
    // transform of the Runner built from the same text.
    EXPECT_EQ(unit->Target(), roots[0]->Transform());
    EXPECT_EQ(static_cast<int>(unit->chaseAxis), 5);
    EXPECT_FLOAT_EQ(unit->animTime, 2.0f);
    // Each inner pair of "keys" becomes one key, so [[0, 0], [1, 1]] gives a length of 2.
    EXPECT_EQ(unit->animCurve.Length(), 2);
    ASSERT_EQ(unit->valueInfos.size(), 2u);
    EXPECT_FLOAT_EQ(unit->valueInfos[0].Height, 3.0f);
    EXPECT_EQ(unit->valueInfos[0].Angles, engine::Vector3(20, -30, 0));
    EXPECT_EQ(unit->valueInfos[1].Name, "Far");
    EXPECT_FLOAT_EQ(unit->valueInfos[1].Height, 2.0f);  // unset record fields keep the record's defaults
    EXPECT_FLOAT_EQ(unit->valueInfos[1].Length, 20.0f);

    auto* detector = roots[2]->GetComponent<Ardentix::Standard::CollisionDetector>();
    // An enum can be written by name, as "Sphere" is here, or by number, as the 5 of chaseAxis is
    // above.
    EXPECT_EQ(detector->shape, Ardentix::Standard::CollisionDetectorShape::Sphere);
    EXPECT_FLOAT_EQ(detector->radius, 3.0f);
    // A mask given as a list of layer names turns into bits: "Default" sets the lowest bit, which
    // gives 1. The Raycaster's mask is written directly as the number 1 and must arrive as the
    // same value.
    EXPECT_EQ(static_cast<std::uint32_t>(detector->layerMask), 1u);
    EXPECT_EQ(detector->resultLength, 4);
    EXPECT_EQ(detector->centerOffset, engine::Vector3(0, 1, 0));
    EXPECT_EQ(detector->size, engine::Vector3(1, 2, 3));
    auto* ray = roots[2]->GetComponent<Ardentix::Standard::Raycaster>();
    EXPECT_FLOAT_EQ(ray->length, 0.75f);
    EXPECT_EQ(static_cast<std::uint32_t>(ray->mask), 1u);
    EXPECT_EQ(ray->resultSize, 3);
}

} // namespace
