#pragma once
/// A font asset: a family of TrueType faces (regular, with optional bold, italic and bold-italic files; missing
/// styles are synthesised) and one glyph atlas for every size and style it is asked for. Texts put their characters
/// into the atlas with RequestCharacters before reading them back with GetCharacterInfo.
///
/// When the atlas grows or is rebuilt every earlier texture coordinate is stale: AtlasRebuilt runs (with the font),
/// and every text on the font dirties its mesh and material. Content names a font as `content/<path>.json`:
///     {"regular": "Fonts/My.ttf", "bold": "...", "italic": "...", "boldItalic": "..."}
/// with files relative to the content folder or under /usr/share/fonts/. Texts without a font use Default(),
/// DejaVu Sans.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::render {
class Material;
}

namespace engine::ui {

class Font : public Object {
public:
    Font();
    ~Font() override;
    std::string TypeName() const override { return "Font"; }

    /// DejaVu Sans, loaded once for the run; nullptr (logged once) when its files are missing.
    static Font* Default();
    /// The font described by content/<path>.json, or nullptr when that file is not a readable font description.
    static std::shared_ptr<Font> LoadDescription(std::string_view path);

    /// Loads DejaVu Sans regular and bold.
    bool LoadDefaultFaces();
    /// Loads one face file; false (logged) when unreadable.
    bool LoadFace(FontStyle style, const std::string& file);
    bool IsLoaded() const { return m_face.IsLoaded(); }

    /// Puts every code point of `text` into the atlas at `size` and `style` (may grow or rebuild it).
    void RequestCharacters(std::string_view text, int size, FontStyle style = FontStyle::Normal);
    /// The glyph of `codePoint` after a request; false when it was never requested, was dropped by a rebuild or is
    /// missing from the font.
    bool GetCharacterInfo(char32_t codePoint, CharacterInfo& info, int size, FontStyle style = FontStyle::Normal) const;
    /// The material drawing this font's atlas (nullptr while the renderer is absent).
    render::Material* Material();

    GlyphAtlas& Atlas() { return *m_atlas; }
    const GlyphAtlas& Atlas() const { return *m_atlas; }
    const FontFace& Face() const { return m_face; }

    /// Raised after any font's atlas grew or was rebuilt.
    static Event<Font*>& AtlasRebuilt();

private:
    FontFace m_face;
    std::unique_ptr<GlyphAtlas> m_atlas;
    GlyphAtlas::ObserverToken m_observer = 0;
};

} // namespace engine::ui
