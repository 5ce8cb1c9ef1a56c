#pragma once
/// Per-screen layout: at creation, applies the position, scale, size and edge insets of the record that matches the
/// device's screen-shape class (tall phones, ordinary phones, tablets, square-ish tablets), so that one layout serves
/// them all. A value of 0 keeps what the scene has. Applied once; later screen changes are not followed. It needs the
/// device manager's ratio first: with a ratio of 0 no class holds and nothing changes.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
}

namespace Ardentix::Standard {

/// The layout of one screen-shape class; a 0 leaves that property (or component) unchanged.
struct ResolutionInfo {
    engine::Vector2 Pos;               ///< anchored position
    float Scale = 0.0f;                ///< uniform local scale
    engine::Vector2 Size;              ///< rectangle size
    engine::Vector2 OffsetHorizontal;  ///< x: left inset, y: right inset
    engine::Vector2 OffsetVertical;    ///< x: top inset, y: bottom inset
};

class ResolutionResolver : public engine::Component {
public:
    engine::Transform* trans = nullptr;
    engine::ui::RectTransform* rectTrans = nullptr;
    bool initialized = false;
    ResolutionInfo standard;
    ResolutionInfo galaxy;
    ResolutionInfo galaxyTab;
    ResolutionInfo ipad;

    /// The record applied last; none until one is applied.
    const std::optional<ResolutionInfo>& CurResolutionInfo() const { return m_curResolutionInfo; }
    void SetCurResolutionInfo(const std::optional<ResolutionInfo>& info) { m_curResolutionInfo = info; }

    /// Writes the anchored position (x, y) of an interface rectangle, or the local position of a plain object.
    void SetPos(const engine::Vector3& pos);

    /// Applies the record of the first screen class that holds (standard, galaxy, galaxy tab, ipad); once.
    void Init();
    /// Applies `info` now and remembers it as `CurResolutionInfo`.
    void ChangePositionAndScale(const ResolutionInfo& info);

    /// The creation step: takes its transform and rectangle, then `Init`.
    void Awake() override;

private:
    std::optional<ResolutionInfo> m_curResolutionInfo;
};

} // namespace Ardentix::Standard

#include "engine/core/FieldCodec.h"
SCOPESHOT_RECORD_TYPE(Ardentix::Standard::ResolutionInfo)
