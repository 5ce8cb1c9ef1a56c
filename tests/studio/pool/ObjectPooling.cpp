// The object pool: copies made on demand under one holder per template name, handed out and taken back, delayed
// returns, and a pool without a live manager.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "studio/pool/ObjectManager.h"
#include "support/EngineTest.h"

using Ardentix::Standard::ObjectManager;

namespace {

// Checks the static pool of ObjectManager against a fresh manager and an active template for each
// test. The pool is a map keyed by object name; each entry has a holder transform and a list of
// waiting instances. Pull takes from that list, and Push puts back, by name, so a copy has to keep
// its template's name. The calls work through the live manager, which is why it is created before
// anything is pooled. Waiting and Holder read the map directly so that the tests see its state and
// not only what the calls return.
class ObjectPooling : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up has to come before the first object is created.
        EngineTest::SetUp();
        manager = engine::GameObject::Create("ObjectManager")->AddComponent<ObjectManager>();
        prefab = engine::GameObject::Create("Bullet");
    }
    // A name without an entry counts as 0, the same as an empty list. The lookup uses find because
    // operator[] would add the entry it is asked about.
    std::size_t Waiting(const std::string& key) const {
        const auto it = ObjectManager::objectPool.find(key);
        return it == ObjectManager::objectPool.end() ? 0 : it->second.Instaces.size();
    }
    engine::Transform* Holder(const std::string& key) const {
        // For a name without an entry, at throws and so fails the test.
        return ObjectManager::objectPool.at(key).Parent.Get();
    }
    ObjectManager* manager = nullptr;
    engine::GameObject* prefab = nullptr;
};

// Two copies are made and one is handed out, so 1 waits while the holder has 2 children. The copy
// arrives inactive, and switching it on is left to the caller.
TEST_F(ObjectPooling, PullOfANewTemplateMakesTwoCopiesAndHandsOutOne) {
    engine::GameObject* first = ObjectManager::Pull(prefab);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, prefab);
    EXPECT_EQ(first->Name(), "Bullet");
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Waiting("Bullet"), 1u);
    engine::Transform* holder = Holder("Bullet");
    EXPECT_EQ(holder->GameObject()->Name(), "Bullet");
    EXPECT_EQ(holder->Parent(), manager->Transform());
    EXPECT_EQ(first->Transform()->Parent(), holder);  // stays under its holder until the caller places it
    EXPECT_EQ(holder->ChildCount(), 2);
}

// The first Pull uses up the single prepared copy. The second finds the list empty, makes one copy
// and hands out that same one, so 0 wait and the holder ends with 2 children.
TEST_F(ObjectPooling, PullFromAnEmptiedPoolMakesOneMoreCopyFirst) {
    ObjectManager::NewPrefab(prefab, 1);
    EXPECT_EQ(Waiting("Bullet"), 1u);
    engine::GameObject* a = ObjectManager::Pull(prefab);
    EXPECT_EQ(Waiting("Bullet"), 0u);
    engine::GameObject* b = ObjectManager::Pull(prefab);
    EXPECT_NE(a, b);
    EXPECT_EQ(Waiting("Bullet"), 0u);
    EXPECT_EQ(Holder("Bullet")->ChildCount(), 2);
}

TEST_F(ObjectPooling, PushTakesBackOnceAndCreatesTheHolderOfAnUnknownName) {
    engine::GameObject* pulled = ObjectManager::Pull(prefab);
    pulled->Transform()->SetParent(nullptr);
    pulled->SetActive(true);
    ObjectManager::Push(pulled);
    EXPECT_EQ(Waiting("Bullet"), 2u);
    EXPECT_FALSE(pulled->ActiveSelf());
    EXPECT_EQ(pulled->Transform()->Parent(), Holder("Bullet"));
    // A second Push of the same object must not list it again, or two later pulls could hand out
    // one object twice.
    ObjectManager::Push(pulled);
    EXPECT_EQ(Waiting("Bullet"), 2u);

    engine::GameObject* stray = engine::GameObject::Create("Spark");
    ObjectManager::Push(stray);
    EXPECT_EQ(Waiting("Spark"), 1u);
    EXPECT_EQ(stray->Transform()->Parent(), Holder("Spark"));
    EXPECT_EQ(Holder("Spark")->ChildCount(), 1);  // only the holder was made, no copy of the object
}

TEST_F(ObjectPooling, PushListReturnsEachInOrderAndEmptiesTheList) {
    // The first Pull makes two copies and the second takes the one left over, so nothing waits
    // until the list is returned.
    std::vector<engine::GameObject*> out{ObjectManager::Pull(prefab), ObjectManager::Pull(prefab)};
    ObjectManager::PushList(out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Waiting("Bullet"), 2u);
}

TEST_F(ObjectPooling, ReservePushWaitsItsTimeAndSkipsAnObjectDestroyedMeanwhile) {
    engine::GameObject* kept = engine::GameObject::Create("Shell");
    engine::GameObject* lost = engine::GameObject::Create("Shell");
    ObjectManager::ReservePush(kept, 0.5f, false);
    ObjectManager::ReservePush(lost, 0.5f, true);
    engine::Destroy(lost);
    // At 60 frames a second 20 frames are about 0.33 s, short of the 0.5 s delay; the next 20
    // bring it to about 0.67 s.
    Step(20);
    EXPECT_EQ(Waiting("Shell"), 0u);
    EXPECT_TRUE(kept->ActiveSelf());
    Step(20);
    // Only the kept object arrives, although both were due at the same time under the same name.
    EXPECT_EQ(Waiting("Shell"), 1u);
    EXPECT_FALSE(kept->ActiveSelf());
}

TEST_F(ObjectPooling, ObjectsDestroyedWhileWaitingAreNotHandedOut) {
    ObjectManager::NewPrefab(prefab, 1);
    // Destroys the only waiting copy behind the pool's back, so Pull has to come up with another
    // one.
    engine::Destroy(ObjectManager::objectPool.at("Bullet").Instaces.front().Get());
    Step();
    engine::GameObject* pulled = ObjectManager::Pull(prefab);
    ASSERT_NE(pulled, nullptr);
    EXPECT_FALSE(pulled->IsGone());
}

TEST_F(ObjectPooling, WithoutALiveManagerNothingHappensAndASecondManagerStandsDown) {
    auto* second = engine::GameObject::Create("Other")->AddComponent<ObjectManager>();
    // The later manager switches off its own object and leaves Instance with the first.
    EXPECT_FALSE(second->GameObject()->ActiveSelf());
    EXPECT_EQ(ObjectManager::Instance.Get(), manager);

    engine::Destroy(manager->GameObject());
    Step();
    engine::Log::Capture log;
    EXPECT_EQ(ObjectManager::Pull(prefab), nullptr);
    ObjectManager::Push(prefab);
    EXPECT_TRUE(log.Contains("no live ObjectManager"));
    // Push switches off what it takes back, so a template that is still active shows that the call
    // did nothing.
    EXPECT_TRUE(prefab->ActiveSelf());
}

} // namespace
