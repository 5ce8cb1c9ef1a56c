#pragma once
/// A row of page dots marking the selected page of a list: the dots are either prepared as children
/// (`UsePrepared`) or copied from a template by `Init`; `Show` lights one, `Move` steps to a neighbour.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
} // namespace engine

namespace Ardentix::Standard {

class ListIndicator : public engine::Component {
public:
    /// The dots already exist as children (set in the scene).
    bool UsePrepared = false;
    /// The dot template, a child object (set in the scene).
    engine::Ref<engine::GameObject> IndicatorObject;
    engine::Color selectedColor = engine::Color::White();
    engine::Color deselectedColor = engine::Color::Gray();
    /// Number of dots.
    int listNum = 0;
    /// The dots' images, in order.
    std::vector<engine::Ref<engine::ui::Image>> indicatorImages;
    int selectedIndex = 0;

    /// With `UsePrepared`: the dots are the images of the element and its active descendants.
    void Awake() override;
    /// Only without `UsePrepared` and before any dot exists: `count` active copies of the template below this
    /// element (world placement kept), their images kept in order; then the template is made inactive.
    void Init(int count);
    /// Selects `index`: every dot deselected, then that one selected (an index outside the dots lights none).
    void Show(int index);
    /// Steps the selection right or left; at either end the index stays on the end dot and nothing is redrawn.
    void Move(bool right);
};

} // namespace Ardentix::Standard
