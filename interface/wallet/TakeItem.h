#pragma once
/// One flying reward token, the root component of the "Coin" template: after its start delay it hops to a scatter
/// point in three shrinking bounces, pauses, then flies to its world target and credits its gold there with the
/// progress tick. A token with no target ends after its hop.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "framework/shell/RectTransformBehaviour.h"

/// The kind of a token; `META` tokens credit no gold.
enum class TakeItemKind : std::int32_t { NOTHING = 0, META = 1, END = 2 };

template <>
struct engine::EnumNames<TakeItemKind> {
    /// Content names of the token kinds.
    static const std::vector<std::pair<const char*, TakeItemKind>>& Table();
};

class TakeItem : public RectTransformBehaviour {
public:
    /// The token's image, hidden while the start delay runs.
    engine::Ref<engine::ui::Graphic> m_graphic;
    /// Start of the current leg: the anchored position for the hop, world x and y for the flight.
    engine::Vector2 vFrom;
    /// End of the current leg: the scatter point, then the target's x and y.
    engine::Vector2 vTo;
    /// Progress: 0 to 1 the hop, 1 to 2 the flight.
    float fTime = 0.0f;
    /// Height of the first bounce, in interface units.
    float fHeight = 150.0f;
    /// Progress per second of game time.
    float fSpeed = 3.0f;
    /// Easing exponent.
    float fPower = 2.0f;
    /// Seconds to wait before moving; also the pause between hop and flight.
    float fDelay = 0.0f;
    /// Kind of token.
    TakeItemKind nKind = TakeItemKind::NOTHING;
    /// Gold carried.
    float fValue = 0.0f;
    /// World point to fly to; zero means no target.
    engine::Vector3 vTarget;
    /// Hop to a random scatter point first.
    bool bRandBound = true;

    /// Sets the target, the gold, the start delay and the kind.
    void ON(const engine::Vector3& target, float value, float delay, TakeItemKind kind);
    /// Sets the progress. Offered.
    void SetLerp(float t);
    /// Sets the progress per second. Offered.
    void SetSpeed(float s);
    /// Hops in place instead of to a scatter point. Offered.
    void NotRandBound();
    /// The token's image, or none. Offered.
    engine::ui::Graphic* Graphic();
    /// True once the token's gold has been credited (or it carried none to credit).
    bool IsSettled() const { return m_settled; }

    /// The base initialisation, then the first graphic on the token or below.
    void Awake() override;
    /// Records the start point and the scatter point; hides the image while a start delay runs.
    void Start() override;
    /// One step of delay, hop or flight on the game clock.
    void Update() override;
    /// A token destroyed before it landed still credits the gold it carries, so a claimed reward never vanishes.
    void OnDestroy() override;

private:
    // Credits the carried gold at most once, whichever way the token ends.
    void Settle();

    bool m_settled = false;
    bool m_ended = false;
};
