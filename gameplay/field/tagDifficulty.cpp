/*
 * Formats a difficulty setting as text and pairs its members with field names for the engine's
 * type description. The note count is a described field but does not appear in the text.
 */
#include "gameplay/field/tagDifficulty.h"

#include "engine/core/TextForm.h"

std::string tagDifficulty::ToString() const {
    return "Level: " + engine::TextForm::ToText(nDifficultyLevel) + ", Speed: " + engine::TextForm::ToText(fSpeed) +
           ", Difficulty: " + NoteDifficultyRange.ToString();
}

SCOPESHOT_RECORD(tagDifficulty) {
    type.Field("nDifficultyLevel", &tagDifficulty::nDifficultyLevel);
    type.Field("nNoteCount", &tagDifficulty::nNoteCount);
    type.Field("fSpeed", &tagDifficulty::fSpeed);
    type.Field("NoteDifficultyRange", &tagDifficulty::NoteDifficultyRange);
}
