/*
 * Fills the record from a box and writes it as text.
 */
#include "framework/shell/tagInt.h"

#include "engine/core/TextForm.h"

void tagInt::Set(const engine::BoxPtr& value) {
    // The type must match exactly: a boxed float leaves the value as it was.
    if (engine::Box::IsExactly<std::int32_t>(value)) nValue = engine::Box::As<std::int32_t>(value);
}

std::string tagInt::ToString() const { return engine::TextForm::ToText(nValue) + " (tagInt)"; }
