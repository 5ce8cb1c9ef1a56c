#pragma once
/// One record per finger (or mouse button), kept by the touch poller and read by the touch receivers and by the
/// interface buttons that work on touches.
///
/// A record's owner is the receiver that took its press; the owner is chosen anew at every press and dropped at the
/// release. Moves and releases are offered to every receiver, so each receiver asks `IsOwner` itself.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace engine::ui {
class PointerEventData;
}

/// Who holds a pointer and where it went since its press.
class tagTouchCapture {
public:
    virtual ~tagTouchCapture() = default;

    /// The receiver that took the press, or none.
    engine::Ref<engine::Object> owner;
    /// Position at the previous dispatch (screen pixels): the press position at the press, the new position after
    /// each drag dispatch, and whatever `Capture` sets.
    engine::Vector2 vLast;
    /// Press position, set at the press only.
    engine::Vector2 vDown;
    /// Length of the path travelled since the press, in pixels.
    float fDistance = 0.0f;

    /// Makes `object` the owner and `position` the last position; a missing object changes nothing.
    void Capture(engine::Object* object, const engine::Vector2& position);
    /// Drops the owner.
    virtual void Release();
    /// True when `object` exists and owns the record.
    bool IsOwner(const engine::Object* object) const;
    /// Always false; deliberate: ownership is asked with `IsOwner`.
    bool IsCaptured() const { return false; }
};

/// The record of one finger: its identifier, whether a press is in progress and where it was last polled.
class tagTouch : public tagTouchCapture {
public:
    /// The finger identifier, equal to the record's index in the table.
    std::int32_t fingerId = 0;
    /// A press is in progress.
    bool pressed = false;
    /// The position as last polled.
    engine::Vector2 vPosition;

    /// x of `vPosition`, ", ", y, " (tagTouch)", for the log.
    std::string ToString() const;
};

/// The ten records, one per finger identifier 0-9 (mouse buttons 0-2 use records 0-2).
class TouchTable {
public:
    static constexpr int Count = 10;

    /// The record of finger `id`; none for a negative identifier, one of 10 or more, or before a table exists.
    static tagTouch* Get(int id);
    /// The record of an interface pointer: none for a missing event; the mouse (negative pointer identifiers) by its
    /// button (0 left, 1 right, 2 middle), a finger by its identifier.
    static tagTouch* Get(const engine::ui::PointerEventData* data);

    /// Makes a new table of fresh records, `fingerId` i at index i; the touch poller does this at its creation.
    /// Records of earlier tables stay valid (a receiver may still hold one) but are no longer polled.
    static void Create();
    /// True once a table exists.
    static bool Exists();

private:
    using Table = std::array<tagTouch, Count>;
    inline static std::shared_ptr<Table> m_touches;
};
