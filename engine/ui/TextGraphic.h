#pragma once
/// What the two text components share: content, font, size, alignment and rich-text switch, laid out over the font's
/// atlas into one quad per code point, drawn with the font's material. Text and MeshText derive from it and add
/// their own layout settings; they stay distinct types, so a look-up for one never finds the other.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMeshBuilder.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

class Font;

class TextGraphic : public Graphic {
public:
    ~TextGraphic() override = 0;

    const std::string& Content() const { return m_content; }
    void SetContent(std::string_view content);
    /// The font set, else the default font (nullptr only when even that failed to load).
    ui::Font* Font() const;
    void SetFont(ui::Font* font);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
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
    explicit TextGraphic(int defaultFontSize);
    void OnPopulateMesh(VertexHelper& vh) override;
    bool IsGeometryStale() const override;
    /// The layout settings: the shared ones from `SharedSettings`, plus the subclass's own.
    virtual TextSettings Settings() const = 0;
    /// Size, alignment, rich text, colour and the rectangle.
    TextSettings SharedSettings() const;

private:
    friend struct TextGraphicFields;

    std::string m_content;
    Ref<ui::Font> m_font;
    int m_fontSize;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_richText = true;
    TextMeshBuilder m_builder;
};

} // namespace engine::ui
