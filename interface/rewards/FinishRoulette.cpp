/*
 * Turns the pin's position over a row of multiplier cells into a gold payout. `Awake` collects the
 * pin and the cells, `Update` remembers the cell under the pin and refreshes the label, and `Take`
 * pays from that remembered cell. The payout therefore follows the last `Update`, not a fresh look
 * at the pin.
 */
#include "interface/rewards/FinishRoulette.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/util/Utility.h"
#include "interface/rewards/FinishRoulettePin.h"
#include "interface/rewards/FinishRouletteSection.h"
#include "interface/wallet/GoldStore.h"

void FinishRoulette::Score(std::int32_t n) { m_score = n; }

float FinishRoulette::Width() {
    engine::ui::RectTransform* rect = Transform();
    return rect ? rect->Rect().width : 0.0f;
}

std::int32_t FinishRoulette::Value() {
    FinishRouletteSection* current = m_current.Get();
    if (!current) return 0;
    // Single-precision product, truncated: 1.5 x 101 pays 151 (deliberate).
    return static_cast<std::int32_t>(current->fValue * static_cast<float>(m_score));
}

FinishRoulettePin* FinishRoulette::Pin() { return m_pin.Get(); }

FinishRouletteSection* FinishRoulette::SectionAt(float x) {
    for (const auto& ref : m_sections) {
        FinishRouletteSection* section = ref.Get();
        engine::ui::RectTransform* rect = section ? section->Transform() : nullptr;
        if (!rect) continue;
        // The anchored x counts as the cell's left edge: a cell at 100 with width 50 covers 100 up
        // to, but not including, 150. The pin's x must be measured from the same origin.
        const float left = rect->AnchoredPosition().x;
        if (left <= x && x < left + rect->Rect().width) return section;
    }
    return nullptr;
}

void FinishRoulette::Take(const engine::Vector3& position) {
    GoldStore::SpawnCoins(position, Value());
    // Stopping both components keeps the pin, the cell and the label at what was paid.
    if (FinishRoulettePin* pin = m_pin.Get()) pin->SetEnabled(false);
    SetEnabled(false);
}

void FinishRoulette::Awake() {
    instance = this;
    ButtonBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_pin = own->GetComponentInChildren<FinishRoulettePin>(true);
    // Emptied first so that a repeated `Awake` does not list cells twice.
    m_sections.clear();
    for (FinishRouletteSection* section : own->GetComponentsInChildren<FinishRouletteSection>(false))
        m_sections.emplace_back(section);
}

void FinishRoulette::Update() {
    // With no cell under the pin the previous one stays, so the payout does not drop to 0 in a
    // gap.
    if (FinishRoulettePin* pin = m_pin.Get())
        if (FinishRouletteSection* section = SectionAt(pin->GetPosition().x)) m_current = section;
    if (engine::ui::Text* label = m_value.Get()) label->SetContent(Utility::FormatThousands(Value()));
}

void FinishRoulette::OnDestroy() {
    ButtonBehaviour::OnDestroy();
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(FinishRoulette, ButtonBehaviour) {
    type.Field("m_value", &FinishRoulette::m_value);
    type.Field("m_score", &FinishRoulette::m_score);
}
