#pragma once
/// The game's concrete game controller, a service under the application root. At its start it removes the studio
/// logo screen, which the start-up loader keeps up until now.

#include "framework/flow/GameBehaviour.h"

class CGame : public GameBehaviour {
public:
    /// The field number read from the stored "FieldIndex" by the start-up loader; -1 until then. Nothing reads it.
    inline static int fieldIndex = -1;

    /// True when the previous mode was the challenge. Offered; nothing calls it.
    static bool IsPreChallenge();

    /// The start step: destroys the object of the first live logo screen, when there is one.
    void Start() override;
};
