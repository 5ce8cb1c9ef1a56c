#pragma once
// Interface elements for the mesh-effect tests: an image or a text of a given size under an overlay canvas, and the
// rebuilt mesh as a vertex list or a triangle stream.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "support/EngineTest.h"

namespace meshfxtest {

class MeshEffects : public testsupport::EngineTest {
protected:
    engine::GameObject* Element(const std::string& name, engine::Vector2 size) {
        if (!m_canvas) {
            m_canvas = engine::GameObject::Create("Canvas", true);
            m_canvas->AddComponent<engine::ui::Canvas>();
        }
        engine::GameObject* g = engine::GameObject::Create(name, true);
        g->Transform()->SetParent(m_canvas->Transform(), false);
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(g->Transform());
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        return g;
    }
    engine::ui::Image* MakeImage(engine::Vector2 size) {
        return Element("Image", size)->AddComponent<engine::ui::Image>();
    }
    engine::ui::Text* MakeText(const std::string& content, int fontSize = 30,
                               engine::ui::TextAnchor alignment = engine::ui::TextAnchor::UpperLeft) {
        auto* text = Element("Label", {600, 200})->AddComponent<engine::ui::Text>();
        text->SetFontSize(fontSize);
        text->SetAlignment(alignment);
        text->SetContent(content);
        // Glyphs in the atlas first, so that laying out cannot grow it and dirty the text again.
        text->Font()->RequestCharacters(content, fontSize);
        text->Font()->RequestCharacters("*", fontSize);
        return text;
    }
    static std::vector<engine::ui::UIVertex> Vertices(engine::ui::Graphic* g) {
        g->SetVerticesDirty();
        g->UpdateGeometry();
        return g->Mesh().Vertices();
    }
    static std::vector<engine::ui::UIVertex> Stream(engine::ui::Graphic* g) {
        g->SetVerticesDirty();
        g->UpdateGeometry();
        std::vector<engine::ui::UIVertex> stream;
        g->Mesh().GetTriangleStream(stream);
        return stream;
    }

private:
    engine::GameObject* m_canvas = nullptr;
};

} // namespace meshfxtest
