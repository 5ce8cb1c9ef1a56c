/*
 * Gives the weapon and balance records their text forms and pairs their members with field names
 * for the engine's type description. A balance entry holds no weapon settings itself: it refers to
 * a behaviour, and GetBulletStatic goes through that reference to the record inside it. Missing
 * references are checked before use, so a partly filled record can still be turned into text.
 */
#include "gameplay/field/BulletStaticBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"

std::string tagBulletStatic::ToString() const {
    const engine::GameObject* shown = model.Get();
    if (!shown) {
        engine::Log::Warning("tagBulletStatic: no model to name");
        return std::string();
    }
    return shown->ToString();
}

std::string tagBulletBallance::ToString() const {
    const BulletStaticBehaviour* behaviour = bulletstaticbehaviour.Get();
    // The text comes from the behaviour component, which inherits its ToString, not from the
    // record's own ToString above. Without a behaviour the separator keeps its leading space, so a
    // count of 3 gives text starting with " (3, ".
    return (behaviour ? behaviour->ToString() : std::string()) + " (" + engine::TextForm::ToText(nCount) + ", " +
           engine::TextForm::ToText(fRate) + ")";
}

tagBulletStatic* tagBulletBallance::GetBulletStatic() const {
    BulletStaticBehaviour* behaviour = bulletstaticbehaviour.Get();
    // The pointer leads into the component itself: writes through it change that behaviour's
    // record, and it must not be kept beyond the component's life.
    return behaviour ? &behaviour->bulletstatic : nullptr;
}

SCOPESHOT_RECORD(tagBulletStatic) {
    type.Field("model", &tagBulletStatic::model);
    type.Field("animatorcontroller", &tagBulletStatic::animatorcontroller);
    type.Field("sprite", &tagBulletStatic::sprite);
    type.Field("fFireDelay", &tagBulletStatic::fFireDelay);
    type.Field("fDamage", &tagBulletStatic::fDamage);
    type.Field("fDamageActionWeight", &tagBulletStatic::fDamageActionWeight);
    type.Field("isAutomatic", &tagBulletStatic::isAutomatic);
    type.Field("automaticFires", &tagBulletStatic::automaticFires);
    type.Field("automaticDelay", &tagBulletStatic::automaticDelay);
    type.Field("nPrice", &tagBulletStatic::nPrice);
    type.Field("HitAndKnockdown", &tagBulletStatic::HitAndKnockdown);
    type.Field("allowUpgradeBonus", &tagBulletStatic::allowUpgradeBonus);
    type.Field("fire_audioclip", &tagBulletStatic::fire_audioclip);
    type.Field("nOrder", &tagBulletStatic::nOrder);
    type.Field("isSniper", &tagBulletStatic::isSniper);
}

SCOPESHOT_RECORD(tagBulletBallance) {
    type.Field("enable", &tagBulletBallance::enable);
    type.Field("bulletstaticbehaviour", &tagBulletBallance::bulletstaticbehaviour);
    type.Field("nCount", &tagBulletBallance::nCount);
    type.Field("fRate", &tagBulletBallance::fRate);
}

SCOPESHOT_COMPONENT(BulletStaticBehaviour, TransformBehaviour) {
    type.Field("bulletstatic", &BulletStaticBehaviour::bulletstatic);
}
