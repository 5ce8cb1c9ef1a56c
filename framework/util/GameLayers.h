#pragma once
/// The game's physics layer numbers, resolved by name once per run like the built-in ones. The names must exist in
/// the project's layer table with exactly these spellings.

#include "framework/util/Layers.h"

class GameLayers : public Layers {
public:
    /// The layer of "Field".
    static int Field();
    /// The layer of "Finish".
    static int Finish();
    /// The layer of "Target".
    static int Target();
    /// The layer of "Hurdle".
    static int Hurdle();
    /// The layer of "Ball".
    static int Ball();
};
