#pragma once
/// An empty component outside the chain; its start and per-frame steps do nothing.

#include "engine/core/Component.h"

class NewBehaviourScript : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
