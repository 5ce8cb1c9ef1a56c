#pragma once
// Interface elements built in code for the graphic tests.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"

namespace graphictest {

/// A rectangle object with an image of the given alpha.
inline engine::ui::Image* MakeImage(const char* name, float alpha, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, true);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, alpha});
    return image;
}

} // namespace graphictest
