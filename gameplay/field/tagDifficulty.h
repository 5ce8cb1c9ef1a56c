#pragma once
/// A difficulty setting that stage content can carry; nothing in the game reads it.

#include <cstdint>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/math/Vector2.h"

class tagDifficulty {
public:
    std::int32_t nDifficultyLevel = 0;
    std::int32_t nNoteCount = 3;
    float fSpeed = 1.0f;
    engine::Vector2 NoteDifficultyRange;

    /// "Level: <level>, Speed: <speed>, Difficulty: <range>".
    std::string ToString() const;
};

SCOPESHOT_RECORD_TYPE(tagDifficulty)
