#pragma once
/// The legacy interface text: `Content` laid out in the rectangle with a font, size, style, line spacing, one of
/// nine alignments, wrapping or overflow, vertical truncation, best fit and rich-text tags (<size=N>,
/// <color=name|#RRGGBB[AA]>, <b>, <i>). Its mesh has one quad per code point of the content (markup, blanks and
/// line breaks as empty quads), vertices top-left, top-right, bottom-right, bottom-left. A distinct type from
/// MeshText.

#include "engine/ui/TextGraphic.h"

namespace engine::ui {

class Text : public TextGraphic {
public:
    Text();
    ~Text() override;

    ui::FontStyle FontStyle() const { return m_fontStyle; }
    void SetFontStyle(ui::FontStyle style);
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    ui::HorizontalOverflow HorizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(ui::HorizontalOverflow overflow);
    ui::VerticalOverflow VerticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(ui::VerticalOverflow overflow);
    bool BestFit() const { return m_bestFit; }
    void SetBestFit(bool bestFit);
    int BestFitMinSize() const { return m_bestFitMin; }
    void SetBestFitMinSize(int size);
    int BestFitMaxSize() const { return m_bestFitMax; }
    void SetBestFitMaxSize(int size);

protected:
    TextSettings Settings() const override;

private:
    friend struct TextFields;

    ui::FontStyle m_fontStyle = ui::FontStyle::Normal;
    float m_lineSpacing = 1.0f;
    ui::HorizontalOverflow m_horizontalOverflow = ui::HorizontalOverflow::Wrap;
    ui::VerticalOverflow m_verticalOverflow = ui::VerticalOverflow::Truncate;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;
};

} // namespace engine::ui
