#pragma once
/// A second gold label; it shows the total at its first frame and whenever `Refresh` is called, not when a token
/// lands.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/shell/RectTransformBehaviour.h"

class uiGold : public RectTransformBehaviour {
public:
    /// The live label, or none.
    inline static engine::Ref<uiGold> instance;
    /// The text among the children, found at initialisation.
    engine::Ref<engine::ui::Text> m_text;
    /// That text's interface rectangle.
    engine::Ref<engine::ui::RectTransform> m_textTransform;

    /// `Set` of the live label with the account's gold; nothing when none is live.
    static void Refresh();
    /// Shows `n` with "," between thousands; nothing without a text.
    void Set(std::int32_t n);
    /// The text's rectangle, or none. Offered.
    engine::ui::RectTransform* GetTextTransform();

    /// Registers itself, the base initialisation, then finds the text and its rectangle.
    void Awake() override;
    /// `Refresh`.
    void Start() override;
    /// Clears the instance when it holds this label.
    void OnDestroy() override;
};
