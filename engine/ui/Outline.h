#pragma once
/// An outline: four shadows of the mesh at (x, y), (x, -y), (-x, y) and (-x, -y) of `EffectDistance`, each laid on
/// the copies so far, with the original mesh last and on top (five times the vertices).

#include "engine/ui/Shadow.h"

namespace engine::ui {

class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace engine::ui
