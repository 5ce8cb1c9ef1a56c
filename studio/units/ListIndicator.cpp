/*
 * Shows which page of a list is selected by colouring one dot in a row. The dots come from
 * existing children in Awake or from template copies in Init, and both fill the same image list.
 * Show recolours that list and stores the index, from which Move works out the neighbour.
 */
#include "studio/units/ListIndicator.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Ardentix::Standard {

void ListIndicator::Awake() {
    if (!UsePrepared) return;
    indicatorImages.clear();
    for (engine::ui::Image* image : GameObject()->GetComponentsInChildren<engine::ui::Image>(false))
        indicatorImages.emplace_back(image);
    listNum = static_cast<int>(indicatorImages.size());
}

void ListIndicator::Init(int count) {
    // Once dots exist, a further call changes nothing, not even listNum, whatever count it brings.
    if (UsePrepared || !indicatorImages.empty()) return;
    listNum = count;
    engine::GameObject* dot = IndicatorObject.Get();
    if (!dot) {
        engine::Log::Warning("ListIndicator: no IndicatorObject on " + GameObject()->Name() + "; no dots made");
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(dot, Transform(), true);
        if (!copy) continue;
        // Switched on explicitly, since the template may itself be inactive.
        copy->SetActive(true);
        // A copy without an image still takes a slot, so later dots keep their index; Show skips
        // the empty reference.
        indicatorImages.emplace_back(copy->GetComponent<engine::ui::Image>());
    }
    dot->SetActive(false);
}

void ListIndicator::Show(int index) {
    // Stored before the range check, so an index outside the dots is remembered although none
    // lights up.
    selectedIndex = index;
    for (const auto& image : indicatorImages)
        if (image) image->SetColor(deselectedColor);
    if (index < 0 || index >= static_cast<int>(indicatorImages.size())) return;
    if (engine::ui::Image* selected = indicatorImages[static_cast<std::size_t>(index)].Get())
        selected->SetColor(selectedColor);
}

void ListIndicator::Move(bool right) {
    // With 5 dots and index 4, a step right gives candidate 5 and the index stays 4; from 0, a
    // step left gives -1 and the index stays 0.
    const int candidate = selectedIndex + (right ? 1 : -1);
    // Deliberate: at either end the index is pinned without redrawing the dots.
    if (candidate >= 0 && candidate <= listNum - 1) Show(candidate);
    else if (candidate == listNum) selectedIndex = listNum - 1;
    else if (candidate == -1) selectedIndex = 0;
}

SCOPESHOT_COMPONENT(ListIndicator, engine::Component) {
    type.Field("UsePrepared", &ListIndicator::UsePrepared);
    type.Field("IndicatorObject", &ListIndicator::IndicatorObject);
    type.Field("selectedColor", &ListIndicator::selectedColor);
    type.Field("deselectedColor", &ListIndicator::deselectedColor);
    type.Field("listNum", &ListIndicator::listNum);
    type.Method("Init", &ListIndicator::Init);
    type.Method("Show", &ListIndicator::Show);
    type.Method("Move", &ListIndicator::Move);
}

} // namespace Ardentix::Standard
