/*
 * Takes a click through the input switch, the sound and the action, and turns the graphics below a
 * button grey and back. Subclasses plug in through `Execute` and the empty hooks, while `OnClick`
 * keeps the order. Greying gives each affected graphic its own material copy, so `Grayscale` and
 * `OnDestroy` both pass the copies they drop to `ReleaseGrayCopy`.
 */
#include "interface/buttons/ButtonBehaviour.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/ui/Graphic.h"
#include "framework/input/InputState.h"
#include "framework/sound/SoundControllerBase.h"
#include "interface/widgets/Ungrayscale.h"

namespace {

constexpr const char* kGrayMaterialPath = "Materials/UI/UI - Gray Default";
constexpr const char* kGrayMaterialName = "UI - Gray Default";

// A grey copy is ours alone: once a graphic lets go of it nothing else can reach it, so it is freed right there.
void ReleaseGrayCopy(engine::render::Material* material) {
    // Both tests are needed: the name alone would also match the loaded grey asset, which must not
    // be destroyed, and the runtime test alone would match other materials made while running.
    if (material && material->Name() == kGrayMaterialName && engine::render::RuntimeAssets::IsRuntime(*material))
        engine::Destroy(material);
}

} // namespace

void ButtonBehaviour::OnClick() {
    if (!InputState::enabled) return;
    // Without a sound component the click is silent, but the action still runs.
    if (SoundComponent* sound = SoundControllerBase::Button.Get()) sound->ON(0.0f);
    if (Enabled()) Execute();
}

void ButtonBehaviour::OnPointerPress(engine::ui::PointerEventData* /*data*/) {}

void ButtonBehaviour::OnPointerDown(engine::ui::PointerEventData& data) { OnPointerPress(&data); }

void ButtonBehaviour::Active() {}

bool ButtonBehaviour::Execute() { return false; }

void ButtonBehaviour::Inactive() {}

void ButtonBehaviour::OnDestroy() {
    engine::GameObject* own = GameObject();
    if (!own) return;
    // Inactive graphics are searched too, since they may hold a grey copy as well.
    for (engine::ui::Graphic* graphic : own->GetComponentsInChildren<engine::ui::Graphic>(true))
        ReleaseGrayCopy(graphic->MaterialOverride());
}

void ButtonBehaviour::Grayscale(bool on) {
    engine::GameObject* own = GameObject();
    if (!own) return;
    const std::vector<engine::ui::Graphic*> graphics = own->GetComponentsInChildren<engine::ui::Graphic>(true);
    if (on) {
        engine::render::Material* gray = engine::Resources::Load<engine::render::Material>(kGrayMaterialPath);
        // Tested before the loop, so a failed load leaves the graphics as they were.
        if (!gray) return;
        for (engine::ui::Graphic* graphic : graphics) {
            if (graphic->GetComponent<Ungrayscale>()) continue;
            // Kept because `SetMaterial` replaces it. After a second `Grayscale(true)` this is the
            // copy from the first call, which is freed below once the new one is in place.
            engine::render::Material* previous = graphic->MaterialOverride();
            engine::render::Material* copy = engine::render::Material::Copy(*gray);
            if (!copy) continue;
            copy->SetShader(gray->Shader());
            graphic->SetMaterial(copy);
            ReleaseGrayCopy(previous);
        }
        return;
    }
    for (engine::ui::Graphic* graphic : graphics) {
        engine::render::Material* current = graphic->MaterialOverride();
        // Graphics showing some other material keep it.
        if (!current || current->Name() != kGrayMaterialName) continue;
        graphic->SetMaterial(nullptr);
        // Freed after the graphic has let go of it, so no graphic is left pointing at a destroyed
        // material.
        ReleaseGrayCopy(current);
    }
}

SCOPESHOT_COMPONENT(ButtonBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Method("OnClick", &ButtonBehaviour::OnClick);
    type.Method("Grayscale", &ButtonBehaviour::Grayscale);
}
