#include "studio/pool/SpriteAtlasManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace Ardentix::Standard {

namespace {

std::string WithoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
        name.erase(at, kClone.size());
    return name;
}

/// Calls `visit` for each pixel of `rect` with a non-zero alpha, the rectangle clipped to the texture.
template <class Visit>
void VisitPixels(const engine::render::Texture2D* texture, const engine::Rect& rect, Visit visit) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
    const std::vector<engine::Color32> pixels = texture->GetPixels32();
    const int width = texture->Width();
    const int height = texture->Height();
    // The walk is clipped to the texture and rows are as wide as the texture, so that neither a rectangle past the
    // edge nor a non-square texture reads outside the pixels.
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.XMin())));
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.YMin())));
    for (int y = y0; y < height && static_cast<float>(y) < rect.YMax(); ++y) {
        for (int x = x0; x < width && static_cast<float>(x) < rect.XMax(); ++x) {
            const engine::Color32& c = pixels[static_cast<std::size_t>(y) * width + x];
            if (c.a != 0) visit(c);
        }
    }
}

} // namespace

void SpriteAtlasManager::Awake() {
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    sprites.clear();
    spriteList.clear();
    engine::render::SpriteAtlas* atlas = spriteAtlas.Get();
    if (!atlas) return;
    for (engine::render::Sprite* sprite : atlas->Sprites()) {
        if (!sprite) continue;
        sprites.emplace_back(sprite);
        spriteList[WithoutClone(sprite->Name())] = sprite;  // a later sprite of the same name wins
    }
}

engine::render::Sprite* SpriteAtlasManager::GetSprite(const std::string& name) const {
    const auto it = spriteList.find(name);
    return it == spriteList.end() ? nullptr : it->second.Get();
}

std::string SpriteAtlasManager::TwoDigits(int number) {
    const long long magnitude = std::llabs(static_cast<long long>(number));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

engine::render::Sprite* SpriteAtlasManager::GetSharkPreview(int id) const { return GetSprite(TwoDigits(id)); }

engine::render::Sprite* SpriteAtlasManager::GetStageThumbnail(int stage) const {
    return GetSprite("Stage_" + TwoDigits(stage));
}

engine::Color SpriteAtlasManager::GetMostColor(const engine::render::Texture2D* texture, const engine::Rect& rect) {
    std::unordered_map<std::uint32_t, std::size_t> slot;  // packed colour to its place in `counted`
    std::vector<std::pair<engine::Color32, int>> counted;  // in the order first met
    VisitPixels(texture, rect, [&](const engine::Color32& c) {
        const std::uint32_t key = (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) |
                                  (std::uint32_t{c.b} << 8) | std::uint32_t{c.a};
        const auto [it, added] = slot.emplace(key, counted.size());
        if (added) counted.push_back({c, 0});
        ++counted[it->second].second;
    });
    if (counted.empty()) return engine::Color(1, 1, 1, 1);
    // Ascending by count, so the result is the least frequent colour: deliberate, kept as the studio wrote it.
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const engine::Color32 c = counted.front().first;
    return engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
}

engine::Color SpriteAtlasManager::GetAverageColor(const engine::render::Texture2D* texture,
                                                  const engine::Rect& rect) {
    double r = 0, g = 0, b = 0;
    std::size_t count = 0;
    VisitPixels(texture, rect, [&](const engine::Color32& c) {
        r += c.r;
        g += c.g;
        b += c.b;
        ++count;
    });
    if (count == 0) return engine::Color(1, 1, 1, 1);
    const double n = static_cast<double>(count) * 255.0;
    return engine::Color(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1.0f);
}

SCOPESHOT_COMPONENT(SpriteAtlasManager, engine::Component) {
    type.Field("spriteAtlas", &SpriteAtlasManager::spriteAtlas);
    type.Field("flagAtlas", &SpriteAtlasManager::flagAtlas);
}

} // namespace Ardentix::Standard
