/*
 * Loads fonts from JSON descriptions or the built-in default and hands glyph work to the atlas
 * each font owns. A description goes through path resolution and then face loading, where only the
 * regular face is mandatory. Each font also listens to the rebuild notice shared by all atlases
 * and passes on its own through one static event. Registration at the end lets the resource system
 * load fonts by path.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RenderLink.h"

namespace engine::ui {

namespace {
constexpr std::string_view kSystemFonts = "/usr/share/fonts/";

/// A face file named by a font description: under the content folder, or a system font.
bool ResolveFaceFile(const std::string& name, std::string& out) {
    // rfind with start 0 matches only a prefix. Any ".." is then refused, so a name like
    // "/usr/share/fonts/../x.ttf" cannot climb out of the folder.
    if (name.rfind(kSystemFonts, 0) == 0) {
        if (name.find("..") != std::string::npos) return false;
        out = name;
        return true;
    }
    if (!Resources::IsSafePath(name)) return false;
    out = Resources::ContentFolder() + "/" + name;
    return true;
}
} // namespace

// m_face is declared before m_atlas, so it is already constructed when the atlas receives it.
Font::Font() : m_atlas(std::make_unique<GlyphAtlas>(m_face)) {
    // The observer hears about every atlas, hence the comparison with this font's own.
    m_observer = GlyphAtlas::AddAtlasRebuiltObserver([this](GlyphAtlas& atlas) {
        if (&atlas == m_atlas.get()) AtlasRebuilt().Invoke(this);
    });
}

// The observer captured `this`, so it must go before the members are destroyed.
Font::~Font() { GlyphAtlas::RemoveAtlasRebuiltObserver(m_observer); }

Event<Font*>& Font::AtlasRebuilt() {
    static Event<Font*> event;
    return event;
}

Font* Font::Default() {
    // The result is kept even when loading fails: later calls return nullptr without retrying or
    // logging again.
    static std::shared_ptr<Font> font = [] {
        auto f = std::make_shared<Font>();
        f->SetName("DejaVu Sans");
        if (!f->LoadDefaultFaces()) Log::Error("The default font (DejaVu Sans) could not be read: texts stay empty");
        return f;
    }();
    return font->IsLoaded() ? font.get() : nullptr;
}

std::shared_ptr<Font> Font::LoadDescription(std::string_view path) {
    const std::string file = Resources::ContentFolder() + "/" + std::string(path) + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    if (!ParseJsonAsset(file, text.str(), doc)) return nullptr;
    // Other kinds share the .json name (materials, atlases): only a description naming a regular face is a font.
    if (!doc.is_object() || !doc.contains("regular") || !doc["regular"].is_string()) return nullptr;
    auto font = std::make_shared<Font>();
    // "Fonts/My" gives the name "My"; a path without a slash is used whole.
    const auto slash = path.rfind('/');
    font->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    const std::pair<const char*, FontStyle> slots[] = {{"regular", FontStyle::Normal},
                                                       {"bold", FontStyle::Bold},
                                                       {"italic", FontStyle::Italic},
                                                       {"boldItalic", FontStyle::BoldItalic}};
    // Regular comes first and its failure rejects the font. A bad bold or italic entry is skipped
    // and the remaining slots still load.
    for (const auto& [key, style] : slots) {
        if (!doc.contains(key)) continue;
        std::string file;
        if (!doc[key].is_string() || !ResolveFaceFile(doc[key].get<std::string>(), file)) {
            Log::Warning("Font \"" + std::string(path) + "\": bad face file for \"" + key + "\"");
            if (style == FontStyle::Normal) return nullptr;
            continue;
        }
        if (!font->LoadFace(style, file) && style == FontStyle::Normal) return nullptr;
    }
    return font;
}

bool Font::LoadDefaultFaces() { return m_face.LoadDefault(); }

bool Font::LoadFace(FontStyle style, const std::string& file) { return m_face.LoadFile(style, file); }

void Font::RequestCharacters(std::string_view text, int size, FontStyle style) {
    m_atlas->RequestCharacters(text, size, style);
}

bool Font::GetCharacterInfo(char32_t codePoint, CharacterInfo& info, int size, FontStyle style) const {
    return m_atlas->GetCharacterInfo(codePoint, info, size, style);
}

render::Material* Font::Material() { return RenderLink::FontMaterial(*this); }

namespace {
// Initialising this constant performs the registration during static initialisation, with no
// explicit call.
[[maybe_unused]] const bool kRegistered = [] {
    Resources::RegisterKind<Font>([](std::string_view path) -> std::shared_ptr<Object> {
        return Font::LoadDescription(path);
    });
    return true;
}();
} // namespace

} // namespace engine::ui
