#pragma once
/// A container that builds a list of screen templates under its own canvas at creation, keeps them in order and by
/// class name, and routes the back key to the top-most active one. Every screen is active after creation so that
/// each runs its own creation step; `Init` (called by the owner) sets them up and hides them.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
}

namespace Ardentix::Standard {

class BaseScreen;

class BaseUI : public engine::Component {
public:
    /// The template paths of the screens to build, in order.
    std::vector<std::string> screenPrefabs;
    /// The built screens, same order and length as `screenPrefabs` (none where a copy holds no screen).
    std::vector<engine::Ref<BaseScreen>> screens;
    /// The built screens by short class name; a later screen of the same class replaces an earlier one.
    std::map<std::string, engine::Ref<BaseScreen>, std::less<>> screenList;

    /// The canvas on the container's own object, taken at creation.
    engine::ui::Canvas* Canvas() const { return m_canvas.Get(); }
    void SetCanvas(engine::ui::Canvas* canvas) { m_canvas = canvas; }

    /// Copies `screenTemplate` under the container (keeping its world placement) and stretches it over the
    /// container; nullptr for a missing template.
    engine::GameObject* InstantiateScreen(const engine::GameObject* screenTemplate);
    /// Sets every built screen's object active or inactive.
    void SetScreensActive(bool active);
    /// Each screen in order: its `Init`, then its object is made inactive.
    void Init();
    /// The top-most (last) screen active in the hierarchy gets the back key; nothing when none is.
    virtual void OnClickBackButton();

    /// The screen stored under T's registered short name, as a T; nullptr when there is none.
    template <class T>
    T* GetScreen() const;
    /// `Show` of the screen of class T; nothing when there is none.
    template <class T>
    void ShowScreen();

    /// The creation step: builds the screens and leaves them active.
    void Awake() override;

private:
    BaseScreen* FindScreen(const std::string& className) const;
    engine::Ref<engine::ui::Canvas> m_canvas;
};

} // namespace Ardentix::Standard

#include "engine/core/ComponentType.h"
#include "studio/screens/BaseScreen.h"

template <class T>
T* Ardentix::Standard::BaseUI::GetScreen() const {
    return dynamic_cast<T*>(FindScreen(engine::ComponentType::Of<T>().Name()));
}

template <class T>
void Ardentix::Standard::BaseUI::ShowScreen() {
    if (T* screen = GetScreen<T>()) screen->Show();
}
