// The guideline lays dots 0.35 apart from its far end back to its origin; the missile flies straight to the far end
// and explodes once, knocking over every live target within 2 units but never the player.

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "gameplay/hosts/ArenaFixture.h"
#include "gameplay/launcher/GuidelineBehaviour.h"
#include "gameplay/launcher/MissileBehaviour.h"

namespace {

using namespace arenatest;

class GuidelineAndMissile : public ArenaTest {};

GuidelineBehaviour* MakeGuideline() {
    engine::GameObject* root = engine::GameObject::Create("Guideline");
    engine::GameObject* dot = Child(root, "Dot");
    dot->AddComponent<TransformBehaviour>();
    auto* line = root->AddComponent<GuidelineBehaviour>();
    line->m_sample = dot;
    // The template is assigned only after the component was added, so Awake is called by hand to
    // run with m_sample in place.
    line->Awake();
    return line;
}

TEST_F(GuidelineAndMissile, DotsRunFromTheFarEndBackToTheOriginAndLeftoversGo) {
    GuidelineBehaviour* line = MakeGuideline();
    EXPECT_FALSE(line->m_sample->ActiveSelf()) << "the template hides";
    // Dots step back by 0.35 while they are not behind the origin. A length of 1 gives 1, 0.65 and
    // 0.3, as the next would be -0.05; 0.35 gives 0.35 and 0, since a dot on the origin still
    // counts. The first case returns at the end to show that the line grows again after being
    // empty.
    const struct { float length; std::size_t dots; float nearest; } cases[] = {
        {1.0f, 3, 0.3f}, {0.2f, 1, 0.2f}, {0.35f, 2, 0.0f}, {2.0f, 6, 0.25f}, {-0.1f, 0, 0.0f}, {1.0f, 3, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        line->ON(c.length);
        // The same line is reused for all lengths, so going from 6 dots to none leaves surplus
        // ones. The frame lets their destruction finish before the children are counted.
        Step();
        ASSERT_EQ(line->m_dots.size(), c.dots);
        EXPECT_EQ(line->GameObject()->Transform()->ChildCount(), static_cast<int>(c.dots) + 1) << "with the template";
        // With no dots, front() and back() would be invalid, so this case checks only that the end
        // point falls back to zero.
        if (c.dots == 0) {
            EXPECT_EQ(line->GetEndPoint(), engine::Vector3());
            continue;
        }
        EXPECT_NEAR(line->m_dots.front()->Transform()->LocalPosition().z, c.length, 1e-5f);
        EXPECT_NEAR(line->m_dots.back()->Transform()->LocalPosition().z, c.nearest, 1e-5f);
        for (const auto& dot : line->m_dots) EXPECT_TRUE(dot->GameObject()->ActiveSelf());
    }
}

TEST_F(GuidelineAndMissile, TheEndPointIsTheFarDotInTheWorld) {
    GuidelineBehaviour* line = MakeGuideline();
    line->Transform()->SetPosition({1, 2, 3});
    line->Transform()->SetForward({1, 0, 0});
    line->ON(4.0f);
    // The far dot sits at local z 4 and forward is world x, so the end is {1 + 4, 2, 3}.
    EXPECT_EQ(line->GetEndPoint(), engine::Vector3(5, 2, 3));
}

TEST_F(GuidelineAndMissile, TheLineLengthFollowsTheRangeAndTheFactor) {
    engine::GameObject* missile = engine::Resources::Load<engine::GameObject>("Arena/Missile");
    engine::GameObject* root = engine::GameObject::Create("Player");
    LuancherBehaviour* launcher = AddLauncher(root, missile);
    // The length is the gap between the two ends times the factor, but no less than the smaller
    // end: 9 * 0.1 = 0.9 is raised to 1, and 2 * 0.75 = 1.5 is raised to 2. Ends in reverse order
    // work too: {10, 1} at 0.5 gives 4.5.
    const struct { float lo, hi, factor, length; } cases[] = {
        {1, 10, 1.0f, 9.0f}, {1, 10, 0.0f, 1.0f}, {1, 10, 0.1f, 1.0f}, {10, 1, 0.5f, 4.5f}, {2, 4, 0.75f, 2.0f},
    };
    for (const auto& c : cases) {
        launcher->vRange = {c.lo, c.hi};
        launcher->Guideline(true, c.factor);
        ASSERT_NE(launcher->m_guideline.Get(), nullptr);
        EXPECT_NEAR(engine::Vector3::Distance(launcher->m_guideline->GetEndPoint(), launcher->m_muzzle->GetPosition()),
                    c.length, 1e-4f)
            << c.lo << ".." << c.hi << " x " << c.factor;
    }
    launcher->Guideline(false, 0.0f);
    // The launcher lets go of the guideline at once, while the object itself is looked for only
    // after the next frame.
    EXPECT_EQ(launcher->m_guideline.Get(), nullptr);
    Step();
    EXPECT_TRUE(engine::FindObjectsOfType<GuidelineBehaviour>().empty());
}

TEST_F(GuidelineAndMissile, AGuidelineTemplateWithoutItsComponentIsCopiedOnceAndDropped) {
    testsupport::TempDir root;
    // The template holds only a name, so its copy has no GuidelineBehaviour and cannot serve as a
    // line.
    root.Write("content/templates/Guideline.json", R"({"name": "Guideline"})");
    engine::Resources::SetRoot(root.Str());
    engine::GameObject* owner = engine::GameObject::Create("Player");
    LuancherBehaviour* launcher = AddLauncher(owner, nullptr);
    engine::Log::Capture log;
    // Five requests must give one log line, so the launcher has to remember the failure and not
    // copy the template again on each call.
    for (int i = 0; i < 5; ++i) {
        launcher->Guideline(true, 1.0f);
        Step();
    }
    // The resource root is shared by the whole process. Left on the temporary folder, it would
    // break later tests that load Arena/Missile.
    engine::Resources::SetRoot(SCOPESHOT_SOURCE_DIR);
    EXPECT_EQ(log.Count("no guideline is shown"), 1u);
    int copies = 0;
    // The search goes through transforms and names, because a copy without the component would not
    // turn up in a search for GuidelineBehaviour.
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        if (t->GameObject()->Name() == "Guideline(Clone)") ++copies;
    EXPECT_EQ(copies, 0);
}

TEST_F(GuidelineAndMissile, AFiredMissileFliesStraightToTheEndAndKnocksOverTargetsWithinTwoUnits) {
    engine::GameObject* template_ = engine::Resources::Load<engine::GameObject>("Arena/Missile");
    PlayerBehaviour* player = MakePlayer({0, 0, 0}, 0.0f, [template_](engine::GameObject* root) {
        AddLauncher(root, template_);
    });
    // The two figures stand on either side of the blast's 2 unit reach around the guideline's end,
    // so one must fall and the other must stay up.
    gptest::Figure near = gptest::MakeFigure({1.2f, 0, 9.0f});
    gptest::Figure far = gptest::MakeFigure({3.0f, 0, 10.0f});
    Play();
    LuancherBehaviour* launcher = player->m_launcher.Get();
    ASSERT_NE(launcher, nullptr);
    launcher->Guideline(true, 1.0f);
    // The end is read before firing, to compare it with the target the missile was given.
    const engine::Vector3 end = launcher->m_guideline->GetEndPoint();
    launcher->Fire();
    auto missiles = engine::FindObjectsOfType<MissileBehaviour>();
    ASSERT_EQ(missiles.size(), 1u);
    MissileBehaviour* missile = missiles.front();
    EXPECT_EQ(missile->vTarget, end);
    // The reference turns false once the missile is destroyed. The raw pointer must not be used
    // after the second Step below, when the missile is gone.
    const engine::Ref<MissileBehaviour> flying = missile;
    const engine::Quaternion heading = missile->Transform()->Rotation();
    Step(20);
    EXPECT_TRUE(missile->Transform()->Rotation() == heading) << "it never turns";
    Step(60);
    EXPECT_FALSE(flying) << "exploded and gone";
    EXPECT_FALSE(near.character->isLife);
    EXPECT_TRUE(far.character->isLife);
    EXPECT_TRUE(player->IsLife(true)) << "the player is never hit";
}

TEST_F(GuidelineAndMissile, ABlastCountsTheRadiusInclusiveExplodesOnceAndSparesThePlayer) {
    // The player stands 1 unit from the blast, well inside the radius, so only the rule that
    // spares the player can keep it alive.
    PlayerBehaviour* player = MakePlayer({0, 0, 1.0f});
    gptest::Figure inside = gptest::MakeFigure({2.0f, 0, 0});   // exactly 2 units
    gptest::Figure outside = gptest::MakeFigure({0, 0, -2.01f});
    engine::GameObject* object = engine::GameObject::Create("Missile");
    const engine::Ref<engine::GameObject> missileObject = object;
    auto* missile = object->AddComponent<MissileBehaviour>();
    Play();
    missile->Explode({0, 0, 0});
    // No frame passes between the two calls, so the object still exists for the second one. The
    // missile itself must remember that it has exploded.
    missile->Explode({0, 0, 0});
    EXPECT_EQ(EffectSpawner::m_effects.size(), 1u) << "one explosion";
    EXPECT_FALSE(inside.character->isLife);
    // The target stands at x = 2 and the blast is at the origin, so facing it means a forward of
    // {-1, 0, 0}.
    EXPECT_NEAR(inside.character->Transform()->Forward().x, -1.0f, 1e-4f) << "it faced the blast";
    EXPECT_TRUE(outside.character->isLife);
    EXPECT_TRUE(player->isLife);
    Step();
    EXPECT_FALSE(missileObject);
}

TEST_F(GuidelineAndMissile, WithoutAGuidelineTheMissileHeadsForTheOriginAndAContactExplodesIt) {
    MakeFloor();
    engine::GameObject* template_ = engine::Resources::Load<engine::GameObject>("Arena/Missile");
    engine::GameObject* root = engine::GameObject::Create("Player");
    root->Transform()->SetPosition({0, 0, -6});
    LuancherBehaviour* launcher = AddLauncher(root, template_);
    Step();
    // Guideline was never called, so the launcher has no end point to hand over and vTarget stays
    // zero.
    launcher->Fire();
    const engine::Ref<MissileBehaviour> missile = engine::FindObjectsOfType<MissileBehaviour>().front();
    EXPECT_EQ(missile->vTarget, engine::Vector3()) << "deliberate: the world origin";
    Step(60);
    EXPECT_FALSE(missile) << "exploded and gone";
    ASSERT_FALSE(EffectSpawner::m_effects.empty());
    EffectBehaviour* explosion = EffectSpawner::m_effects.back().Get();
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->GameObject()->Name(), "Explosion(Clone)");
    const engine::Vector3 blast = explosion->Transform()->Position();
    // A missile that reached its target would explode at z = 0. A blast between -0.6 and -0.05
    // shows that the contact with the floor set it off.
    EXPECT_GT(blast.z, -0.6f) << "short of the origin: it touched the floor on the way down";
    EXPECT_LT(blast.z, -0.05f);
}

} // namespace
