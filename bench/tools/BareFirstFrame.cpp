// The floor for start-up to first frame: a process that makes the same kind of context the engine's picture runs
// make (hidden window on SDL's offscreen driver, OpenGL 3.3 core), clears, draws one triangle, reads the frame
// back and exits. Built and timed by bench/startup_first_frame.sh; exits non-zero when no context can be made.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1080;

// The position goes straight through as clip coordinates, so no matrix or uniform has to be set
// before drawing.
const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); }
)";

const char* kFragmentSource = R"(#version 330 core
out vec4 color;
void main() { color = vec4(1.0, 0.5, 0.2, 1.0); }
)";

// A failed compile is only printed and the shader name is still returned; main carries on, and its
// exit code rests on the pixel it checks at the end.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) std::fprintf(stderr, "shader did not compile\n");
    return shader;
}

} // namespace

int main() {
    // The final 0 keeps a driver already chosen in the environment. This has to come before
    // SDL_Init, which reads the variable.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // These must be set before the window is created, because SDL picks the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "SDL_GL_CreateContext: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentSource);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);

    // Three x, y pairs in clip space. In the 540 x 1080 frame they span x 135 to 405 and y 270 to
    // 810, which covers the centre pixel.
    const float triangle[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    // The core profile has no default vertex array, so one must be bound before the attribute
    // calls below.
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(triangle), triangle, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The null pointer is an offset into the buffer bound at this moment, and stride 0 means the
    // pairs are tightly packed.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.2f, 0.3f, 0.45f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // Reading the frame back waits for the rasteriser, as the engine's screenshot does.
    std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const unsigned char* centre = &pixels[(static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4];
    // The triangle's colour reads back as about 255, 128, while the clear colour gives about 51,
    // 77 and fails both lower bounds.
    const bool drawn = centre[0] > 200 && centre[1] > 100 && centre[1] < 160;
    // Swapping comes after the read, since the back buffer's contents are undefined once it is
    // swapped.
    SDL_GL_SwapWindow(window);

    // GL objects are deleted while their context is still current.
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    if (!drawn) {
        std::fprintf(stderr, "the triangle is not in the frame\n");
        return 1;
    }
    return 0;
}
