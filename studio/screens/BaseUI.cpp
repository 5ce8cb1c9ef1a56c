/*
 * Turns the listed template paths into live screens and finds them again by position or class
 * name. `Awake` copies each template and records its screen in both `screens` and `screenList`;
 * `Init` must come later, since it walks what `Awake` built. The back key walks `screens` from the
 * end, so the order of `screenPrefabs` decides which active screen answers.
 */
#include "studio/screens/BaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "studio/extensions/RectTransformExtensions.h"

namespace Ardentix::Standard {

namespace {
// Searches again from the start after each erase, so "Menu(Clone)(Clone)" becomes "Menu".
void RemoveClone(engine::GameObject& object) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string name = object.Name();
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    object.SetName(name);
}
} // namespace

void BaseUI::Awake() {
    m_canvas = GetComponent<engine::ui::Canvas>();
    // All slots exist before the loop, so a failed template leaves a null at its own index and the
    // others keep theirs: if entry 1 of 3 fails, entry 2 is still at `screens[2]`.
    screens.assign(screenPrefabs.size(), nullptr);
    screenList.clear();
    for (std::size_t i = 0; i < screenPrefabs.size(); ++i) {
        engine::GameObject* copy = InstantiateScreen(engine::Resources::Load<engine::GameObject>(screenPrefabs[i]));
        if (!copy) {
            engine::Log::Warning("BaseUI: no screen template \"" + screenPrefabs[i] + "\"; its slot stays empty");
            continue;
        }
        RemoveClone(*copy);
        BaseScreen* screen = copy->GetComponent<BaseScreen>();
        if (!screen) {
            engine::Log::Warning("BaseUI: the template \"" + screenPrefabs[i] + "\" holds no screen");
            continue;
        }
        screens[i] = screen;
        // The key must be the type's registered name, because `GetScreen` looks up
        // `ComponentType::Of<T>().Name()`.
        screenList[screen->Type().Name()] = screen;
    }
    SetScreensActive(true);
}

engine::GameObject* BaseUI::InstantiateScreen(const engine::GameObject* screenTemplate) {
    if (!screenTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(screenTemplate, Transform(), true);
    if (!copy) return nullptr;
    RectTransformExtensions::SetFullScreen(dynamic_cast<engine::ui::RectTransform*>(copy->Transform()));
    return copy;
}

void BaseUI::SetScreensActive(bool active) {
    for (const engine::Ref<BaseScreen>& screen : screens)
        if (screen) screen->GameObject()->SetActive(active);
}

void BaseUI::Init() {
    for (const engine::Ref<BaseScreen>& screen : screens) {
        if (!screen) continue;
        screen->Init();
        // Hidden right after its own `Init`, so while the first screen sets up, the later ones can
        // still be active from `Awake`.
        screen->GameObject()->SetActive(false);
    }
}

void BaseUI::OnClickBackButton() {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        BaseScreen* screen = it->Get();
        if (screen && screen->GameObject()->ActiveInHierarchy()) {
            screen->OnClickBackButton();
            return;
        }
    }
}

BaseScreen* BaseUI::FindScreen(const std::string& className) const {
    const auto it = screenList.find(className);
    return it == screenList.end() ? nullptr : it->second.Get();
}

SCOPESHOT_COMPONENT(BaseUI, engine::Component) {
    type.RequiresRect();
    type.Field("screenPrefabs", &BaseUI::screenPrefabs);
    type.Method("Init", &BaseUI::Init);
    type.Method("OnClickBackButton", &BaseUI::OnClickBackButton);
}

} // namespace Ardentix::Standard
