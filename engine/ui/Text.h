#pragma once
/// The legacy interface text: `Content` laid out in the rectangle with a font, size, style, line spacing, one of
/// nine alignments, wrapping or overflow, vertical truncation, best fit and rich-text tags (<size=N>,
/// <color=name|#RRGGBB[AA]>, <b>, <i>). Its mesh has one quad per code point of the content (markup, blanks and
/// line breaks as empty quads), vertices top-left, top-right, bottom-right, bottom-left. A distinct type from
/// MeshText.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMeshBuilder.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

class Font;

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& Content() const { return m_content; }
    void SetContent(std::string_view content);
    /// The font set, else the default font (nullptr only when even that failed to load).
    ui::Font* Font() const;
    void SetFont(ui::Font* font);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    ui::FontStyle FontStyle() const { return m_fontStyle; }
    void SetFontStyle(ui::FontStyle style);
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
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
    bool RichText() const { return m_richText; }
    void SetRichText(bool richText);

    /// Width of the widest line unwrapped, at the font size.
    float PreferredWidth();
    /// Height of all lines, at the font size.
    float PreferredHeight();

    render::Material* Material() const override;
    render::Texture2D* MainTexture() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool IsGeometryStale() const override;

private:
    friend struct TextFields;
    TextSettings Settings() const;

    std::string m_content;
    Ref<ui::Font> m_font;
    int m_fontSize = 14;
    ui::FontStyle m_fontStyle = ui::FontStyle::Normal;
    float m_lineSpacing = 1.0f;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    ui::HorizontalOverflow m_horizontalOverflow = ui::HorizontalOverflow::Wrap;
    ui::VerticalOverflow m_verticalOverflow = ui::VerticalOverflow::Truncate;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;
    bool m_richText = true;
    TextMeshBuilder m_builder;
};

} // namespace engine::ui
