#pragma once
/// The chest screen's key row: the keys that chest openings spend, right-most first, and a key expansion that adds
/// two keys and lays the row out again. The chests sit below this component's object and ask it for keys.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ChestRewardKey;

class ChestReward : public engine::Component {
public:
    /// Every key on the row's object and its active children, in hierarchy order; filled at initialisation.
    std::vector<engine::Ref<ChestRewardKey>> m_keys;
    /// Where new keys are placed (set in the template).
    engine::Ref<engine::Transform> layerKeys;
    /// The resource path of one key's template (set in the template).
    std::string keySample;

    /// Fills `m_keys`.
    void Awake() override;
    /// Any key of `m_keys` is filled.
    bool Is() const;
    /// Spends the right-most filled key; nothing when none is filled.
    void Consume();
    /// Brings the filled keys to the front of `m_keys`, keeping their order; the used ones follow.
    void Sort();
    /// With 4 keys or fewer: adds two copies of `keySample` under `layerKeys` (a copy without a key component is
    /// not counted), sorts, then places the first five keys (fewer when there are fewer) at x = -300, -150, 0, 150
    /// and 300. Nothing with more than 4 keys.
    void Expand();
};
