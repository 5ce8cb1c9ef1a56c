// The interface toolkit's connection to engine/render and engine/platform.

#include "engine/ui/RenderLink.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Font.h"

namespace engine::ui {

namespace {
// Renderer objects made on demand for one font. Either may be empty, so FontTexture and
// FontMaterial test the reference on each call before using it.
struct FontAssets {
    Ref<render::Texture2D> texture;
    Ref<render::Material> material;
};
struct LinkState {
    // Keyed by the font's address. Map nodes do not move, so a reference to one entry stays valid
    // while entries for other fonts are added.
    std::map<const Font*, FontAssets> fonts;
    std::vector<CanvasDrawList> lastSubmitted;
};
// Built on the first call, so it does not depend on the initialisation order of other static
// objects.
LinkState& State() {
    static LinkState state;
    return state;
}

render::CanvasSpace SpaceOf(RenderMode mode) {
    switch (mode) {
    case RenderMode::Overlay: return render::CanvasSpace::Overlay;
    case RenderMode::Camera: return render::CanvasSpace::Camera;
    case RenderMode::World: return render::CanvasSpace::World;
    }
    // Reached only when the value is none of the named modes; such a canvas is drawn as an
    // overlay.
    return render::CanvasSpace::Overlay;
}
} // namespace

Vector2 RenderLink::ScreenSize() {
    return Vector2(static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height()));
}

// --- cameras ---

render::Camera* RenderLink::AsCamera(Component* component) { return dynamic_cast<render::Camera*>(component); }
// A plain upcast, but it compiles only where Camera is a complete type, which is why callers with
// just the forward declaration need this function. Null stays null.
Component* RenderLink::CameraComponent(render::Camera* camera) { return camera; }
const char* RenderLink::CameraKindName() { return "Camera"; }
render::Camera* RenderLink::MainCamera() { return render::Camera::Main(); }
bool RenderLink::IsOrthographic(const render::Camera& camera) { return camera.Orthographic(); }
float RenderLink::OrthographicSize(const render::Camera& camera) { return camera.OrthographicSize(); }
float RenderLink::FieldOfView(const render::Camera& camera) { return camera.FieldOfView(); }
float RenderLink::Depth(const render::Camera& camera) { return camera.Depth(); }
engine::Rect RenderLink::PixelRect(const render::Camera& camera) { return camera.PixelRect(); }

Vector3 RenderLink::WorldToScreenPoint(const render::Camera& camera, const Vector3& world) {
    return camera.WorldToScreenPoint(world);
}

Ray RenderLink::ScreenPointToRay(const render::Camera& camera, const Vector2& screen) {
    return camera.ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
}

// --- assets ---

const std::type_info* RenderLink::SpriteKind() { return &typeid(render::Sprite); }
const std::type_info* RenderLink::TextureKind() { return &typeid(render::Texture2D); }
const std::type_info* RenderLink::MaterialKind() { return &typeid(render::Material); }
// The cast gives nullptr both for a null object and for one of another kind, so callers need a
// single test.
render::Sprite* RenderLink::AsSprite(Object* object) { return dynamic_cast<render::Sprite*>(object); }
render::Texture2D* RenderLink::AsTexture(Object* object) { return dynamic_cast<render::Texture2D*>(object); }
render::Material* RenderLink::AsMaterial(Object* object) { return dynamic_cast<render::Material*>(object); }
Object* RenderLink::AsObject(render::Sprite* sprite) { return sprite; }
Object* RenderLink::AsObject(render::Texture2D* texture) { return texture; }
Object* RenderLink::AsObject(render::Material* material) { return material; }

bool RenderLink::DescribeSprite(const render::Sprite* sprite, SpriteInfo& info) {
    if (!sprite) return false;
    info.texture = sprite->Texture();
    info.uv = sprite->UvRect();
    info.size = sprite->Size();
    info.border = sprite->Border();
    return true;
}

Vector2 RenderLink::TextureSize(const render::Texture2D* texture) {
    if (!texture) return Vector2::Zero();
    return Vector2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
}

render::Material* RenderLink::DefaultMaterial() { return render::Material::DefaultUi(); }

render::Texture2D* RenderLink::FontTexture(Font& font) {
    // Creates an empty entry the first time a font is seen, which then takes the creation path
    // below.
    FontAssets& assets = State().fonts[&font];
    GlyphAtlas& atlas = font.Atlas();
    render::Texture2D* texture = assets.texture.Get();
    // Compared with the atlas on each call, because the atlas can change size between calls while
    // the texture keeps the size it was created with.
    const bool resized = texture && (texture->Width() != atlas.Width() || texture->Height() != atlas.Height());
    if (!texture || resized) {
        // A page that grew needs a texture of its new size; the old one is dropped with the rest of the frame.
        if (texture) engine::Destroy(texture);
        texture = render::Texture2D::Create(atlas.Width(), atlas.Height(), false, render::TextureFormat::Alpha8);
        if (!texture) return nullptr;
        texture->SetName(font.Name() + " Atlas");
        assets.texture = texture;
        // The font's material still points at the previous texture, so it must be moved to the new
        // one or text would go on using the old page.
        if (render::Material* m = assets.material.Get()) m->SetMainTexture(texture);
        // A new texture is filled whatever the dirty flag says, since it holds none of the atlas
        // yet. The flag is cleared only after the upload.
        texture->SetRawData(atlas.Pixels());
        atlas.ClearDirty();
    } else if (atlas.IsDirty()) {
        // The size is unchanged, so the texels are replaced in the same texture object and
        // materials that refer to it need no update.
        texture->SetRawData(atlas.Pixels());
        atlas.ClearDirty();
    }
    return texture;
}

render::Material* RenderLink::FontMaterial(Font& font) {
    FontAssets& assets = State().fonts[&font];
    if (render::Material* m = assets.material.Get()) return m;
    render::Material* base = render::Material::DefaultUi();
    if (!base) return nullptr;
    // The font gets its own copy because setting the main texture on the shared default material
    // would change everything else drawn with it.
    render::Material* material = render::Material::Copy(*base);
    if (!material) return nullptr;
    material->SetName("Font Material");
    // At this point assets.material is still empty, so FontTexture cannot attach a newly made
    // texture itself and it has to be set here. Once the material is stored, FontTexture attaches
    // later replacements.
    material->SetMainTexture(FontTexture(font));
    assets.material = material;
    return material;
}

// --- drawing ---

void RenderLink::Submit(const std::vector<CanvasDrawList>& canvases) {
    std::vector<render::CanvasSubmission> submissions;
    submissions.reserve(canvases.size());
    for (const CanvasDrawList& list : canvases) {
        render::CanvasSubmission s;
        s.space = SpaceOf(list.mode);
        s.camera = list.camera;
        s.layer = list.layer;
        s.sortingOrder = list.sortingOrder;
        // Without a canvas the submission keeps its default root.
        if (list.canvas) s.root = list.canvas->GameObject();
        for (const UiDrawCommand& cmd : list.commands) {
            // Each command numbers its vertices from 0, but the submission has one shared vertex
            // array. The base must be read before this command's vertices are appended. If the
            // first command has 4 vertices, the second one's indices 0, 1, 2 become 4, 5, 6.
            const auto base = static_cast<std::uint32_t>(s.vertices.size());
            render::CanvasDraw draw;
            draw.material = cmd.material;
            draw.texture = cmd.texture;
            draw.clip = cmd.clipped;
            draw.clipRect = cmd.clipRect;
            // Also read before appending: the draw covers the range from here to here plus
            // indexCount in the shared index array.
            draw.firstIndex = static_cast<std::uint32_t>(s.indices.size());
            draw.indexCount = static_cast<std::uint32_t>(cmd.indices.size());
            for (const UiDrawVertex& v : cmd.vertices)
                s.vertices.push_back(render::DrawVertex{v.position, v.color, v.uv});
            for (std::uint32_t i : cmd.indices) s.indices.push_back(base + i);
            // Draws keep the order of the commands, so what comes later in the list stays later in
            // the submission.
            s.draws.push_back(draw);
        }
        submissions.push_back(std::move(s));
    }
    render::Renderer2D::SubmitCanvases(std::move(submissions));
    // Copied rather than moved, because the caller keeps its lists. The reference LastSubmitted
    // returns shows new contents after the next Submit.
    State().lastSubmitted = canvases;
}

const std::vector<CanvasDrawList>& RenderLink::LastSubmitted() { return State().lastSubmitted; }

void RenderLink::Reset() {
    // The next FontTexture or FontMaterial call for a font starts from an empty entry and makes
    // its assets anew.
    State().fonts.clear();
    State().lastSubmitted.clear();
}

} // namespace engine::ui
