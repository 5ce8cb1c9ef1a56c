// Who owns a finger's record and who hears its events: a press goes to the receivers in order until one takes it,
// moves and releases are offered to every receiver whatever the owner, and the record's positions and travelled
// distance follow the dispatch rules, the zero point and same-point moves included.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/input/ProcBehaviour.h"
#include "framework/input/TouchBehaviour.h"
#include "framework/input/TouchTable.h"
#include "support/EngineTest.h"

namespace {

// A receiver that answers as told and records what it heard as "name:down", "name:drag", "name:up".
class RecordingReceiver : public TouchBehaviour {
public:
    std::vector<std::string>* heard = nullptr;
    bool takeDown = false, takeDrag = false, takeUp = false;
    // Runs inside the first press this receiver hears (to create or destroy receivers from a handler).
    std::function<void()> onDown;

    bool ONTOUCHDOWN(const engine::Vector2&, tagTouch*) override { return Hear("down", takeDown, onDown); }
    bool ONDRAG(const engine::Vector2&, tagTouch*) override { return Hear("drag", takeDrag, nullptr); }
    bool ONTOUCHUP(const engine::Vector2&, tagTouch*) override { return Hear("up", takeUp, nullptr); }

private:
    bool Hear(const char* what, bool take, std::function<void()> also) {
        if (heard) heard->push_back(Name() + ":" + what);
        if (also) {
            auto run = std::move(also);
            onDown = nullptr;
            run();
        }
        return take;
    }
};
SCOPESHOT_COMPONENT(RecordingReceiver, TouchBehaviour) {}

class TouchOwnership : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Touch")->AddComponent<ProcBehaviour>();
        touch = TouchTable::Get(0);
        ASSERT_NE(touch, nullptr);
    }
    RecordingReceiver* Receiver(const char* name) {
        auto* r = engine::GameObject::Create(name)->AddComponent<RecordingReceiver>();
        r->SetName(name);
        r->heard = &heard;
        return r;
    }
    tagTouch* touch = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TouchOwnership, APressIsTakenByTheFirstReceiverThatAcceptsIt) {
    RecordingReceiver* a = Receiver("A");
    RecordingReceiver* b = Receiver("B");
    RecordingReceiver* c = Receiver("C");
    b->takeDown = c->takeDown = true;
    ProcBehaviour::DispatchTouchDown({40, 50}, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"A:down", "B:down"})) << "C is never asked";
    EXPECT_TRUE(touch->IsOwner(b));
    EXPECT_FALSE(touch->IsOwner(a));
    EXPECT_FALSE(touch->IsOwner(nullptr));
    EXPECT_FALSE(touch->IsCaptured()) << "deliberate: ownership is asked with IsOwner";
    EXPECT_EQ(touch->vDown, engine::Vector2(40, 50));
    EXPECT_EQ(touch->vLast, engine::Vector2(40, 50));
    EXPECT_EQ(touch->fDistance, 0.0f);
}

TEST_F(TouchOwnership, MovesAndReleasesAreOfferedToEveryReceiverUntilOneTakesThem) {
    RecordingReceiver* a = Receiver("A");
    RecordingReceiver* b = Receiver("B");
    Receiver("C");
    b->takeDown = true;
    ProcBehaviour::DispatchTouchDown({10, 10}, touch);
    heard.clear();

    // Nobody takes the move: the owner and the others all hear it.
    ProcBehaviour::DispatchDrag({12, 10}, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"A:drag", "B:drag", "C:drag"}));
    // A non-owner that takes the move stops the offer, even before the owner.
    heard.clear();
    a->takeDrag = true;
    ProcBehaviour::DispatchDrag({14, 10}, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"A:drag"}));

    heard.clear();
    ProcBehaviour::DispatchTouchUp({14, 10}, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"A:up", "B:up", "C:up"}));
    EXPECT_FALSE(touch->IsOwner(b)) << "the release drops the owner";
}

TEST_F(TouchOwnership, APressNobodyTakesLeavesTheRecordFreeAndStillOffersItsMoves) {
    Receiver("A");
    Receiver("B");
    ProcBehaviour::DispatchTouchDown({5, 5}, touch);
    EXPECT_FALSE(touch->owner);
    heard.clear();
    ProcBehaviour::DispatchDrag({9, 8}, touch);
    ProcBehaviour::DispatchTouchUp({9, 8}, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"A:drag", "B:drag", "A:up", "B:up"}));
}

TEST_F(TouchOwnership, EachPressDropsTheOwnerOfBeforeEvenOneAnInterfaceHandlerCaptured) {
    RecordingReceiver* a = Receiver("A");
    a->takeDown = true;
    ProcBehaviour::DispatchTouchDown({1, 1}, touch);
    ASSERT_TRUE(touch->IsOwner(a));
    // An interface handler hands the record to someone else mid-press.
    RecordingReceiver* b = Receiver("B");
    touch->Capture(b, {2, 2});
    EXPECT_TRUE(touch->IsOwner(b));
    EXPECT_EQ(touch->vLast, engine::Vector2(2, 2));
    touch->Capture(nullptr, {7, 7});  // a missing object changes nothing
    EXPECT_TRUE(touch->IsOwner(b));
    EXPECT_EQ(touch->vLast, engine::Vector2(2, 2));
    // The next press chooses anew, and with nobody taking it nobody owns it.
    a->takeDown = false;
    ProcBehaviour::DispatchTouchDown({3, 3}, touch);
    EXPECT_FALSE(touch->owner);
}

TEST_F(TouchOwnership, TheDistanceCountsEveryStepButTheOneFromTheZeroPoint) {
    struct Case {
        const char* name;
        engine::Vector2 press;
        std::vector<engine::Vector2> moves;
        engine::Vector2 release;
        float distance;
    };
    const std::vector<Case> cases = {
        {"moves and the release step add up", {10, 10}, {{13, 14}}, {13, 20}, 5.0f + 6.0f},
        {"a press at the zero point counts no first step", {0, 0}, {{3, 4}, {6, 8}}, {6, 8}, 5.0f},
        {"a release from the zero point adds nothing", {0, 0}, {}, {30, 40}, 0.0f},
    };
    for (const Case& c : cases) {
        ProcBehaviour::DispatchTouchDown(c.press, touch);
        for (const engine::Vector2& m : c.moves) ProcBehaviour::DispatchDrag(m, touch);
        ProcBehaviour::DispatchTouchUp(c.release, touch);
        EXPECT_NEAR(touch->fDistance, c.distance, 1e-4f) << c.name;
        EXPECT_EQ(touch->vDown, c.press) << c.name << ": the press position stays after the release";
    }
}

TEST_F(TouchOwnership, AMoveToTheSamePointDispatchesNothingAndKeepsTheLastPosition) {
    Receiver("A");
    ProcBehaviour::DispatchTouchDown({1, 1}, touch);
    heard.clear();
    struct Case {
        engine::Vector2 to;
        bool dispatched;
    };
    // Squared distances of 0 and 2.5e-11 are the same point; 1e-6 is a move.
    const std::vector<Case> cases = {{{1, 1}, false}, {{1.000005f, 1}, false}, {{1.001f, 1}, true}};
    for (const Case& c : cases) {
        heard.clear();
        const engine::Vector2 before = touch->vLast;
        ProcBehaviour::DispatchDrag(c.to, touch);
        EXPECT_EQ(!heard.empty(), c.dispatched) << c.to.x;
        if (!c.dispatched) {
            EXPECT_EQ(touch->vLast.x, before.x) << "vLast is left exactly as it was";
        } else {
            EXPECT_EQ(touch->vLast.x, c.to.x);
        }
    }
}

TEST_F(TouchOwnership, ReceiversJoinAtCreationAndLeaveAtDestructionButNeverMidEvent) {
    RecordingReceiver* a = Receiver("A");
    RecordingReceiver* late = nullptr;
    a->onDown = [&] { late = Receiver("Late"); };
    ProcBehaviour::DispatchTouchDown({1, 1}, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"A:down"})) << "a receiver made by a handler misses that event";
    ASSERT_EQ(TouchBehaviour::GetList().size(), 2u);
    heard.clear();
    ProcBehaviour::DispatchDrag({2, 2}, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"A:drag", "Late:drag"}));

    engine::Destroy(a->GameObject());
    Step();
    heard.clear();
    ProcBehaviour::DispatchDrag({3, 3}, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"Late:drag"}));
    EXPECT_EQ(TouchBehaviour::GetList().size(), 1u);
    EXPECT_EQ(TouchBehaviour::GetList()[0].Get(), late);
}

TEST_F(TouchOwnership, TheTableHasTenRecordsAndMapsMousePointersToTheirButtons) {
    EXPECT_EQ(TouchTable::Get(-1), nullptr);
    EXPECT_EQ(TouchTable::Get(10), nullptr);
    for (int i = 0; i < TouchTable::Count; ++i) {
        ASSERT_NE(TouchTable::Get(i), nullptr);
        EXPECT_EQ(TouchTable::Get(i)->fingerId, i);
    }
    engine::ui::PointerEventData mouse;
    mouse.SetPointerId(-2);
    mouse.SetButton(1);
    EXPECT_EQ(TouchTable::Get(&mouse), TouchTable::Get(1)) << "the mouse goes by its button";
    engine::ui::PointerEventData finger;
    finger.SetPointerId(4);
    finger.SetButton(0);
    EXPECT_EQ(TouchTable::Get(&finger), TouchTable::Get(4));
    EXPECT_EQ(TouchTable::Get(static_cast<const engine::ui::PointerEventData*>(nullptr)), nullptr);

    // A new poller makes a new table of fresh records; a record held from the old one stays readable.
    tagTouch* old = TouchTable::Get(3);
    old->pressed = true;
    engine::GameObject::Create("Touch2")->AddComponent<ProcBehaviour>();
    EXPECT_NE(TouchTable::Get(3), old);
    EXPECT_FALSE(TouchTable::Get(3)->pressed);
    EXPECT_TRUE(old->pressed);
}

TEST_F(TouchOwnership, ARecordWritesItsPositionForTheLog) {
    touch->vPosition = {12.5f, 3};
    EXPECT_EQ(touch->ToString(), "12.5, 3 (tagTouch)");
}

} // namespace
