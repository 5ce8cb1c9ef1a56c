#pragma once
/// The text-mesh text: `Content` with a font, size, alignment, word wrap and rich-text tags, laid out like Text
/// (one quad per code point) but never truncated. A distinct type, so a look-up for a MeshText never finds a Text
/// and the other way round.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMeshBuilder.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

class Font;

class MeshText : public Graphic {
public:
    MeshText();
    ~MeshText() override;

    const std::string& Content() const { return m_content; }
    void SetContent(std::string_view content);
    /// The font set, else the default font.
    ui::Font* Font() const;
    void SetFont(ui::Font* font);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wrap);
    bool RichText() const { return m_richText; }
    void SetRichText(bool richText);

    float PreferredWidth();
    float PreferredHeight();

    render::Material* Material() const override;
    render::Texture2D* MainTexture() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool IsGeometryStale() const override;

private:
    friend struct MeshTextFields;
    TextSettings Settings() const;

    std::string m_content;
    Ref<ui::Font> m_font;
    int m_fontSize = 36;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wordWrap = true;
    bool m_richText = true;
    TextMeshBuilder m_builder;
};

} // namespace engine::ui
