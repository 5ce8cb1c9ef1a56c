/*
 * Keeps one shared table of ten pointer records and hands out raw pointers into it, by finger
 * identifier or by interface event. Until `Create` has run every lookup gives null, so callers
 * must test the result. A receiver claims a record with `Capture` and gives it up with `Release`.
 */
#include "framework/input/TouchTable.h"

#include <vector>

#include "engine/core/TextForm.h"
#include "engine/ui/PointerEventData.h"

void tagTouchCapture::Capture(engine::Object* object, const engine::Vector2& position) {
    if (!object) return;
    owner = object;
    vLast = position;
}

void tagTouchCapture::Release() { owner = nullptr; }

bool tagTouchCapture::IsOwner(const engine::Object* object) const {
    // Without the null test, a null `object` would match a record that has no owner.
    return object != nullptr && owner.Get() == object;
}

std::string tagTouch::ToString() const {
    return engine::TextForm::ToText(vPosition.x) + ", " + engine::TextForm::ToText(vPosition.y) + " (tagTouch)";
}

namespace {
// Tables replaced by a newer poller are kept, so a record a receiver still holds never dangles.
std::vector<std::shared_ptr<void>>& RetiredTables() {
    static std::vector<std::shared_ptr<void>> retired;
    return retired;
}
} // namespace

tagTouch* TouchTable::Get(int id) {
    if (!m_touches || id < 0 || id >= Count) return nullptr;
    return &(*m_touches)[static_cast<std::size_t>(id)];
}

tagTouch* TouchTable::Get(const engine::ui::PointerEventData* data) {
    if (!data) return nullptr;
    // Pointer -2 with button 1 gives record 1, the one finger 1 also uses.
    if (data->PointerId() < 0) return Get(data->Button());
    return Get(data->PointerId());
}

void TouchTable::Create() {
    if (m_touches) RetiredTables().push_back(m_touches);
    auto table = std::make_shared<Table>();
    for (int i = 0; i < Count; ++i) (*table)[static_cast<std::size_t>(i)].fingerId = i;
    m_touches = std::move(table);
}

bool TouchTable::Exists() { return m_touches != nullptr; }
