/*
 * Manages a row of keys through the list `m_keys`, whose order stands for left to right. `Awake`
 * fills the list, `Consume` spends from its back, and `Expand` appends copies, calls `Sort` to
 * bring the filled keys forward and then places keys by index. `Sort` alone changes the list but
 * moves nothing on screen.
 */
#include "interface/chests/ChestReward.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/util/Utility.h"
#include "interface/chests/ChestRewardKey.h"

namespace {
// An empty reference counts as not filled.
bool IsFilled(const engine::Ref<ChestRewardKey>& key) { return key && key->bFilled; }
} // namespace

void ChestReward::Awake() {
    // Cleared first so that a second run does not list the keys twice.
    m_keys.clear();
    if (engine::GameObject* own = GameObject())
        for (ChestRewardKey* key : own->GetComponentsInChildren<ChestRewardKey>(false)) m_keys.emplace_back(key);
}

bool ChestReward::Is() const { return std::any_of(m_keys.begin(), m_keys.end(), IsFilled); }

void ChestReward::Consume() {
    // Runs from the back: with filled, filled, used, the key at index 1 is spent. The return after
    // it limits a call to one key.
    for (auto it = m_keys.rbegin(); it != m_keys.rend(); ++it) {
        if (!IsFilled(*it)) continue;
        (*it)->Consume();
        return;
    }
}

void ChestReward::Sort() {
    // Written as `i + 1 < size` because `size - 1` would wrap around on an empty list. Used keys
    // may change order among themselves: used A, used B, filled C becomes C, B, A.
    for (std::size_t i = 0; i + 1 < m_keys.size(); ++i)
        for (std::size_t j = i + 1; j < m_keys.size(); ++j)
            if (!IsFilled(m_keys[i]) && IsFilled(m_keys[j])) std::swap(m_keys[i], m_keys[j]);
}

void ChestReward::Expand() {
    // Four keys grow to six when both copies succeed, and a further call then stops here.
    if (m_keys.size() > 4) return;
    engine::GameObject* sample = engine::Resources::Load<engine::GameObject>(keySample);
    if (!sample) engine::Log::Warning("ChestReward: no key template \"" + keySample + "\"; no keys added");
    if (sample && !layerKeys) {
        engine::Log::Warning("ChestReward: no layer for new keys; no keys added");
        // Clearing `sample` skips the adding loop only; sorting and placing still run for the keys
        // already there.
        sample = nullptr;
    }
    for (int added = 0; sample && added < 2; ++added) {
        engine::Transform* copy = Utility::Instantiate(layerKeys.Get(), sample);
        engine::GameObject* object = copy ? copy->GameObject() : nullptr;
        if (ChestRewardKey* key = object ? object->GetComponent<ChestRewardKey>() : nullptr) m_keys.emplace_back(key);
        else engine::Log::Warning("ChestReward: the key template carries no key; the copy is not counted");
    }
    // Must come before the placing, which goes by index, so that the filled keys end up on the
    // left.
    Sort();
    const std::size_t placed = std::min<std::size_t>(m_keys.size(), 5);
    // Index 3, for example, lands at -300 + 150 * 3 = 150. An empty reference leaves its place in
    // the row free.
    for (std::size_t i = 0; i < placed; ++i)
        if (ChestRewardKey* key = m_keys[i].Get())
            if (engine::Transform* t = key->Transform())
                t->SetLocalPosition(engine::Vector3(-300.0f + 150.0f * static_cast<float>(i), 0.0f, 0.0f));
}

SCOPESHOT_COMPONENT(ChestReward, engine::Component) {
    type.Field("layerKeys", &ChestReward::layerKeys);
    type.Field("keySample", &ChestReward::keySample);
    type.Method("Expand", &ChestReward::Expand);
    type.Method("Sort", &ChestReward::Sort);
    type.Method("Consume", &ChestReward::Consume);
}
