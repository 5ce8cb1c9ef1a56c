#pragma once
/// The framework's two shaders, found by name once per run: the grey-out and the white flash that the visual
/// components swap materials to. None when the engine has no shader of that name.

namespace engine::render {
class Shader;
}

class Shaders {
public:
    /// "Custom/Grayscale".
    static engine::render::Shader* Grayscale();
    /// "Custom/Whiteout".
    static engine::render::Shader* Whiteout();
};
