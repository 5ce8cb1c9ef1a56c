// A scroll view copies its item template into the scroll content: the authored template, or the content's first
// child (then hidden); a template by path must be a scene object; a view without content makes nothing.

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "interface/InterfaceFixture.h"
#include "interface/widgets/ScrollViewBehaviour.h"
#include "interface/widgets/ScrollViewItem.h"

namespace {

// Builds a list object with a ScrollRect and its content, then lets ScrollViewBehaviour copy rows
// into that content. The behaviour looks for its template at the moment it is added, so each test
// must arrange the content's children before AddComponent. Create then takes an empty path for
// that template, a template path, or an object, and answers the ScrollViewItem of the copy.
class ScrollViewFactory : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        view = engine::GameObject::Create("List", true);
        engine::GameObject* scroll = Child(view, "Scroll");
        auto* rect = scroll->AddComponent<engine::ui::ScrollRect>();
        content = Child(scroll, "Content");
        rect->SetContent(static_cast<engine::ui::RectTransform*>(content->Transform()));
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* g = engine::GameObject::Create(name, true);
        g->Transform()->SetParent(parent->Transform(), false);
        return g;
    }
    engine::GameObject* view = nullptr;
    engine::GameObject* content = nullptr;
};

TEST_F(ScrollViewFactory, WithoutATemplateTheFirstChildBecomesItAndIsHidden) {
    engine::GameObject* first = Child(content, "Row");
    first->AddComponent<ScrollViewItem>();
    auto* list = view->AddComponent<ScrollViewBehaviour>();
    EXPECT_EQ(list->m_sample.Get(), first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(list->Content(), content->Transform());

    // An empty path means the stored template. The copy is active although the template it came
    // from was hidden.
    ScrollViewItem* item = list->Create("");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GameObject()->Name(), "Row(Clone)");
    EXPECT_TRUE(item->GameObject()->ActiveSelf());
    EXPECT_EQ(item->GameObject()->Transform()->Parent(), content->Transform());
    // The hidden template stays in the content, so one copy makes two children.
    EXPECT_EQ(content->Transform()->ChildCount(), 2);
}

TEST_F(ScrollViewFactory, TemplatesByPathAndMissingPartsMakeNothingWhenTheyShouldNot) {
    // The content has no children yet, so there is nothing to adopt as a template.
    auto* list = view->AddComponent<ScrollViewBehaviour>();
    EXPECT_EQ(list->m_sample.Get(), nullptr);
    EXPECT_EQ(list->Create(""), nullptr) << "no template at all";
    EXPECT_EQ(list->Create("No/Such/Template"), nullptr);
    EXPECT_EQ(content->Transform()->ChildCount(), 0);
    // A real template without the item marker is copied but answers none.
    EXPECT_EQ(list->Create("TabToStart"), nullptr);
    // The null answer does not undo the copy: it remains in the content.
    EXPECT_EQ(content->Transform()->ChildCount(), 1);

    engine::GameObject* bare = engine::GameObject::Create("Bare", true);
    // This object has no ScrollRect and therefore no content. The sample below does carry an item,
    // which leaves the missing content as the only reason for null.
    auto* lonely = bare->AddComponent<ScrollViewBehaviour>();
    engine::GameObject* sample = engine::GameObject::Create("Sample", true);
    sample->AddComponent<ScrollViewItem>();
    EXPECT_EQ(lonely->Create(sample), nullptr) << "no content to put it in";
    EXPECT_EQ(bare->Transform()->ChildCount(), 0);
}

} // namespace
