/*
 * Spending a key clears the flag that Is reads; the tint only mirrors it, so a key without an
 * image is spent too.
 */
#include "interface/chests/ChestRewardKey.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ChestRewardKey::Consume() {
    bFilled = false;
    if (engine::ui::Image* image = GetComponent<engine::ui::Image>())
        image->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

SCOPESHOT_COMPONENT(ChestRewardKey, TransformBehaviour) { type.Field("bFilled", &ChestRewardKey::bFilled); }
