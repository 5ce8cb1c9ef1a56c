// [SECTION] program source · [SECTION] set-up and frame buffer · [SECTION] resources · [SECTION] drawing ·
// [SECTION] reading and presenting
#include "engine/render/GlBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlProgramCache.h"
#include "engine/render/GpuGarbage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

namespace engine::render {

namespace {

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] program source

const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
}
)";

// Colour is built up in a fixed order: material, texture, vertex colour, light, then mode.
// `uLightDirection` points the way the light travels, hence the minus sign, and must arrive
// normalised. Mode 1 turns pure red into 0.299 grey and keeps alpha; mode 2 writes opaque white,
// alpha included. The numbers must match those ApplyMaterial sends.
const char* kFragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUseTexture;
uniform int uUseVertexColor;
uniform int uLit;
uniform int uMode;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 c = uColor;
    if (uUseTexture != 0) c *= texture(uTexture, vUv);
    if (uUseVertexColor != 0) c *= vColor;
    if (uLit != 0) {
        float d = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    if (uMode == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    if (uMode == 2) c = vec4(1.0);
    fragColor = c;
}
)";

/// The vertex layout of every buffer: position, normal, colour bytes, uv.
struct GpuVertex {
    float position[3];
    float normal[3];
    // Four bytes at offset 24 put `uv` at 28 and make the vertex 36 bytes, without padding.
    std::uint8_t color[4];
    float uv[2];
};

// Records into the bound vertex array and refers to the buffer bound to GL_ARRAY_BUFFER at this
// moment, so both must be bound beforehand. The numbers 0 to 3 are the `layout(location)` values
// of the vertex shader.
void DescribeVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the bytes 0..255 to 0..1, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
}

// Returns a shader the caller must delete, or 0 with the driver's log in `error`, cut to fit the
// buffer.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The matrix is column by column, so skipping elements 3, 7 and 11 and the last four drops the
// bottom row and the translation. Normals are directions and must not be moved.
void Upload3x3(GLint location, const Matrix4x4& m) {
    const float n[9] = {m.m[0], m.m[1], m.m[2], m.m[4], m.m[5], m.m[6], m.m[8], m.m[9], m.m[10]};
    glUniformMatrix3fv(location, 1, GL_FALSE, n);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] set-up and frame buffer

GlBackend::GlBackend() = default;
// Makes no GL calls: the GL objects are released by Shutdown, which has to run while the context
// is still current.
GlBackend::~GlBackend() = default;

// Needs a current GL context. `m_program` marks the backend as ready: a second call returns at
// once, while a failed one leaves it 0 so that it can be tried again.
bool GlBackend::Initialise(std::string& error) {
    if (m_program) return true;
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string_view(value ? value : "");
    };
    // The driver's strings are part of the key because a program binary is only good for the
    // driver that made it; editing a shader changes the key too.
    const std::uint64_t key = GlProgramCache::Key(
        {kVertexSource, kFragmentSource, text(GL_VENDOR), text(GL_RENDERER), text(GL_VERSION)});
    GLuint program = GlProgramCache::Load(key);
    if (!program) {
        GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource, error);
        if (!vs) return false;
        GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentSource, error);
        if (!fs) {
            glDeleteShader(vs);
            return false;
        }
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        // Has to be set before linking, since it is the link that takes the hint into account;
        // Store below wants the binary.
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(program);
        // Once linked, the program no longer needs the shader objects. GL only marks them here and
        // frees them with the program they are attached to.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            error = std::string("shader link: ") + log;
            glDeleteProgram(program);
            return false;
        }
        GlProgramCache::Store(key, program);
    }
    // From here on a compiled program and a cached one are treated alike; locations are queried in
    // both cases because they belong to the linked program.
    m_program = program;
    m_u.model = glGetUniformLocation(program, "uModel");
    m_u.viewProjection = glGetUniformLocation(program, "uViewProjection");
    m_u.normalMatrix = glGetUniformLocation(program, "uNormalMatrix");
    m_u.color = glGetUniformLocation(program, "uColor");
    m_u.useTexture = glGetUniformLocation(program, "uUseTexture");
    m_u.useVertexColor = glGetUniformLocation(program, "uUseVertexColor");
    m_u.lit = glGetUniformLocation(program, "uLit");
    m_u.mode = glGetUniformLocation(program, "uMode");
    m_u.lightDirection = glGetUniformLocation(program, "uLightDirection");
    m_u.lightColor = glGetUniformLocation(program, "uLightColor");
    m_u.ambient = glGetUniformLocation(program, "uAmbient");
    m_u.texture = glGetUniformLocation(program, "uTexture");
    // `glUniform1i` acts on the program in use, so this comes first. The sampler stays on unit 0,
    // the one ApplyMaterial binds to.
    glUseProgram(m_program);
    glUniform1i(m_u.texture, 0);

    // One white texel, bound whenever a draw has no usable texture: multiplying by it changes
    // nothing.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &m_dynamicArray);
    glGenBuffers(1, &m_dynamicVertices);
    glGenBuffers(1, &m_dynamicIndices);
    // The index buffer binding is stored in the vertex array, so DrawTriangles gets it back by
    // binding the array alone. Neither buffer has storage yet; ReserveStream allocates it on first
    // use.
    glBindVertexArray(m_dynamicArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_dynamicIndices);
    DescribeVertexLayout();
    glBindVertexArray(0);

    // Triangles wound clockwise on screen face the viewer, the reverse of GL's default; the
    // back-face culling in DrawMesh depends on it.
    glFrontFace(GL_CW);
    // Rows are tightly packed. With GL's default of 4, a one-byte-per-pixel page 5 pixels wide
    // would be read as 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    return true;
}

// Deletes the GL objects queued in GpuGarbage, at a point where the context is current. A slot may
// hold only some kinds of object, so zero names are skipped.
void GlBackend::DeleteGarbage() {
    for (const GpuSlot& s : GpuGarbage::Take()) {
        if (s.vertexArray) glDeleteVertexArrays(1, &s.vertexArray);
        if (s.vertexBuffer) glDeleteBuffers(1, &s.vertexBuffer);
        if (s.indexBuffer) glDeleteBuffers(1, &s.indexBuffer);
        if (s.texture) glDeleteTextures(1, &s.texture);
        if (s.framebuffer) glDeleteFramebuffers(1, &s.framebuffer);
        if (s.depthBuffer) glDeleteRenderbuffers(1, &s.depthBuffer);
    }
}

// Keeps the current buffer while the size is unchanged, otherwise replaces all three objects. New
// storage has undefined contents and the new buffer is left bound; BeginFrame binds and clears it
// either way.
void GlBackend::EnsureFrameBuffer(int width, int height) {
    if (m_frameBuffer && width == m_frameWidth && height == m_frameHeight) return;
    if (m_frameBuffer) {
        glDeleteFramebuffers(1, &m_frameBuffer);
        glDeleteTextures(1, &m_frameColor);
        glDeleteRenderbuffers(1, &m_frameDepth);
    }
    glGenTextures(1, &m_frameColor);
    glBindTexture(GL_TEXTURE_2D, m_frameColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenRenderbuffers(1, &m_frameDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_frameDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &m_frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_frameColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_frameDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render: the engine frame buffer is incomplete");
    m_frameWidth = width;
    m_frameHeight = height;
}

void GlBackend::BeginFrame(int width, int height) {
    DeleteGarbage();
    // Forgets the last vertices: they lie in the half being left, and a key that carried over
    // would make DrawTriangles reuse their old position.
    m_lastVertexKey = nullptr;
    // The dynamic draws alternate between the two halves of their buffers: the half the last frame filled is fenced
    // and left to the driver, and the half this frame fills was last read two frames ago, which is waited for (it
    // has normally long finished). Fresh storage every frame would cost the driver an allocation of the whole
    // buffer, and the process its page faults, once a frame.
    if (m_streamVertexCapacity || m_streamIndexCapacity)
        m_streamFence[m_streamHalf] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Switches between 0 and 1. The fence above must be stored under the old value, the wait below
    // must use the new one.
    m_streamHalf ^= 1;
    if (auto* fence = static_cast<GLsync>(m_streamFence[m_streamHalf])) {
        // The timeout is in nanoseconds, so at most ten seconds. The flush bit makes sure the
        // fence has been sent to the GPU, without which the wait might never be answered.
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64{10'000'000'000});
        glDeleteSync(fence);
        m_streamFence[m_streamHalf] = nullptr;
    }
    // Only now may the half be filled from its start again, the GPU having finished reading it.
    m_streamVertexUsed = m_streamIndexUsed = 0;
    EnsureFrameBuffer(std::max(1, width), std::max(1, height));
    glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
    // SetTarget leaves the scissor on, and `glClear` obeys it; the clear below would otherwise
    // reach only the last camera's viewport.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_frameWidth, m_frameHeight);
    glClearColor(0, 0, 0, 1);
    // DrawTriangles leaves depth writes off, and a depth clear does nothing while they are.
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Gives DrawTriangles a rectangle to clip against even before the first SetTarget.
    m_viewport = {0, 0, m_frameWidth, m_frameHeight};
}

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] resources

std::uint32_t GlBackend::EnsureTexture(const Texture* texture) {
    // Null, an empty texture and a kind not handled here all give the white texel, so callers
    // always have a name to bind.
    if (!texture) return m_white;
    // The cast is needed because a render texture may have to create its GL objects before it can
    // be sampled. Its colour attachment is then used directly, without a copy.
    if (auto* rt = dynamic_cast<RenderTexture*>(const_cast<Texture*>(texture))) {
        EnsureRenderTarget(*rt);
        return rt->Gpu().texture;
    }
    const auto* t2 = dynamic_cast<const Texture2D*>(texture);
    if (!t2 || t2->Width() < 1) return m_white;
    GpuSlot& slot = t2->Gpu();
    // The version decides: as long as it matches the uploaded one nothing is sent, and any change
    // uploads the whole image again.
    if (slot.texture && slot.version == t2->Version()) return slot.texture;
    if (!slot.texture) glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    if (t2->Format() == TextureFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t2->Width(), t2->Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     t2->RawData().data());
        // Coverage pages sample as white with that alpha, so vertex colour times texture tints text.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->Width(), t2->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2->RawData().data());
    }
    const bool linear = t2->Filter() == FilterMode::Bilinear;
    if (t2->HasMipmaps()) {
        // Works from level 0 as just uploaded, so it has to follow every upload or the smaller
        // levels would show the old image.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    } else {
        // GL's default minifying filter expects mipmaps; a texture without them would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t2->Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    slot.version = t2->Version();
    slot.width = t2->Width();
    slot.height = t2->Height();
    return slot.texture;
}

void GlBackend::EnsureRenderTarget(RenderTexture& target) {
    GpuSlot& slot = target.Gpu();
    // Only the size decides whether the target is rebuilt, so its contents persist from one frame
    // to the next.
    if (slot.framebuffer && slot.width == target.Width() && slot.height == target.Height()) return;
    ReleaseGpuSlot(slot);
    // Collecting here as well as in BeginFrame keeps repeated resizes within a frame from piling
    // up queued objects.
    DeleteGarbage();
    glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width(), target.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &slot.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, slot.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
    // This may run in the middle of a draw, through ApplyMaterial and EnsureTexture. Without
    // saving and restoring the binding, that draw would land in the texture it is about to sample.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &slot.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, slot.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, slot.depthBuffer);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    slot.width = target.Width();
    slot.height = target.Height();
    slot.version = target.Version();
}

void GlBackend::EnsureMesh(const Mesh& mesh) {
    GpuSlot& slot = mesh.Gpu();
    // An unchanged mesh costs only this comparison. On a change the same GL objects stay and just
    // their contents are replaced.
    if (slot.vertexArray && slot.version == mesh.Version()) return;
    if (!slot.vertexArray) {
        glGenVertexArrays(1, &slot.vertexArray);
        glGenBuffers(1, &slot.vertexBuffer);
        glGenBuffers(1, &slot.indexBuffer);
        glBindVertexArray(slot.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, slot.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.indexBuffer);
        DescribeVertexLayout();
    }
    // Also needed when the mesh already exists: the index upload below has no bind of its own and
    // goes to whichever index buffer the bound vertex array holds.
    glBindVertexArray(slot.vertexArray);
    const auto& positions = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& colors = mesh.Colors();
    const auto& uv = mesh.Uv();
    std::vector<GpuVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        GpuVertex& v = vertices[i];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
        // Normals, colours and uv may be shorter than the positions. Missing entries become a
        // normal along -Z, opaque white and (0, 0), so each vertex is fully defined.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3(0, 0, -1);
        v.normal[0] = n.x;
        v.normal[1] = n.y;
        v.normal[2] = n.z;
        const Color32 c = i < colors.size() ? Color32(colors[i]) : Color32(255, 255, 255, 255);
        v.color[0] = c.r;
        v.color[1] = c.g;
        v.color[2] = c.b;
        v.color[3] = c.a;
        v.uv[0] = i < uv.size() ? uv[i].x : 0.0f;
        v.uv[1] = i < uv.size() ? uv[i].y : 0.0f;
    }
    glBindBuffer(GL_ARRAY_BUFFER, slot.vertexBuffer);
    // Replaces the whole storage, so a new version may have a different number of vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // Widened to the 32 bits that DrawMesh announces with GL_UNSIGNED_INT.
    std::vector<std::uint32_t> indices;
    for (int i : mesh.Triangles()) indices.push_back(static_cast<std::uint32_t>(i));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    slot.version = mesh.Version();
}

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] drawing

void GlBackend::BindTarget(RenderTexture* target) {
    // Null means the engine's own frame buffer, not the window: the window is drawn to only in
    // Present.
    if (target) {
        EnsureRenderTarget(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, target->Gpu().framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
    }
}

void GlBackend::SetTarget(RenderTexture* target, const PixelRect& viewport) {
    BindTarget(target);
    // Remembered because DrawTriangles intersects its clip rectangles with it and puts the scissor
    // back to it afterwards.
    m_viewport = viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The viewport alone does not limit `glClear`. With the scissor, a camera covering half the
    // target clears just that half.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GlBackend::Clear(bool clearColor, const Color& color, bool clearDepth) {
    GLbitfield bits = 0;
    if (clearColor) {
        glClearColor(color.r, color.g, color.b, color.a);
        // Clears obey the write masks, so each mask is opened before its buffer is cleared; depth
        // writes in particular are still off after a DrawTriangles.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (clearDepth) {
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) glClear(bits);
}

// Only stores the values; DrawMesh and the lighting in ApplyMaterial read them at the next draw.
// DrawTriangles ignores this matrix and takes the one in its options.
void GlBackend::SetView(const Matrix4x4& viewProjection, const SceneLight& light) {
    m_viewProjection = viewProjection;
    m_light = light;
}

// Uniforms and blending keep their values between draws, so all that the shader reads is set again
// each time. The light values are skipped for unlit draws, where the shader does not look at them.
void GlBackend::ApplyMaterial(const Material& material, const Texture* textureOverride, bool allowLight) {
    const Shader* shader = material.Shader();
    if (!shader) shader = Shader::Find("Standard");
    glUseProgram(m_program);
    const Color c = shader->UsesColor() ? material.Color() : Color::White();
    glUniform4f(m_u.color, c.r, c.g, c.b, c.a);
    // The override comes before the material's own texture, but neither is used if the shader
    // takes no texture.
    const Texture* texture = textureOverride ? textureOverride : material.MainTexture();
    const bool useTexture = shader->UsesTexture() && texture;
    glUniform1i(m_u.useTexture, useTexture ? 1 : 0);
    // Comes before EnsureTexture, whose own binds go to the active unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, useTexture ? EnsureTexture(texture) : m_white);
    glUniform1i(m_u.useVertexColor, shader->UsesVertexColor() ? 1 : 0);
    const bool lit = allowLight && shader->IsLit();
    glUniform1i(m_u.lit, lit ? 1 : 0);
    if (lit) {
        // Without a light the colour is black, which leaves ambient alone; the direction then only
        // has to be a valid unit vector. With ambient 0.2, light 0.8 and a surface tilted by 60
        // degrees the factor is 0.2 + 0.8 * 0.5 = 0.6.
        const Vector3 d = m_light.present ? m_light.direction.Normalized() : Vector3(0, 0, 1);
        const Color lc = m_light.present ? m_light.color : Color(0, 0, 0, 1);
        glUniform3f(m_u.lightDirection, d.x, d.y, d.z);
        glUniform3f(m_u.lightColor, lc.r, lc.g, lc.b);
        glUniform3f(m_u.ambient, m_light.ambient.r, m_light.ambient.g, m_light.ambient.b);
    }
    glUniform1i(m_u.mode, shader->Mode() == ColorMode::Grayscale ? 1 : shader->Mode() == ColorMode::Whiteout ? 2 : 0);
    switch (shader->Blend()) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha gets its own factors so that coverage adds up in a target texture: 0.5 drawn over
        // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds colour scaled by its alpha and leaves the alpha of the target as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
}

void GlBackend::DrawMesh(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4& model) {
    int first = 0, count = 0;
    mesh.SubMeshRange(subMesh, first, count);
    // Leaves before EnsureMesh, so an empty part causes no upload.
    if (count == 0) return;
    EnsureMesh(mesh);
    ApplyMaterial(material, nullptr, true);
    // A material without a shader counts as opaque.
    const bool transparent = material.Shader() && material.Shader()->IsTransparent();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Transparent surfaces are hidden by nearer opaque ones but do not hide what is drawn after
    // them.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    // Culling, depth clamp and depth test are all set here because a DrawTriangles before this may
    // have left them the other way.
    glDisable(GL_DEPTH_CLAMP);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUniformMatrix4fv(m_u.model, 1, GL_FALSE, model.m);
    glUniformMatrix4fv(m_u.viewProjection, 1, GL_FALSE, m_viewProjection.m);
    // Normals follow the inverse transpose, so non-uniform scale keeps them at right angles to the surface.
    Upload3x3(m_u.normalMatrix, model.Inverse().Transpose());
    glBindVertexArray(mesh.Gpu().vertexArray);
    // The last argument is an offset in bytes into the bound index buffer: a part starting at
    // index 36 begins at byte 144.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    // Unbound so that a later index buffer binding cannot alter this mesh's vertex array.
    glBindVertexArray(0);
}

void GlBackend::DrawTriangles(const DrawVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                              std::size_t indexCount, const Material& material, const Texture* texture,
                              const TriangleOptions& options) {
    if (!vertexCount || !indexCount) return;
    glBindVertexArray(m_dynamicArray);
    // Draws in a row with the same non-null key share one upload: the vertices are not read again
    // and `m_lastBaseVertex` still points at them. The caller must therefore change the key
    // whenever the vertices change.
    if (!options.vertexKey || options.vertexKey != m_lastVertexKey) {
        glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVertices);
        m_lastBaseVertex = ReserveStream(GL_ARRAY_BUFFER, vertexCount, sizeof(GpuVertex), m_streamVertexCapacity,
                                         m_streamVertexUsed);
        // Unsynchronised mapping skips the driver's wait for the GPU. That relies on BeginFrame
        // having waited for this half and on ReserveStream not giving out the same range twice in
        // a frame.
        auto* gpu = static_cast<GpuVertex*>(glMapBufferRange(
            GL_ARRAY_BUFFER, static_cast<GLintptr>(m_lastBaseVertex * sizeof(GpuVertex)),
            static_cast<GLsizeiptr>(vertexCount * sizeof(GpuVertex)),
            GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT));
        if (!gpu) {
            glBindVertexArray(0);
            return;
        }
        for (std::size_t i = 0; i < vertexCount; ++i) {
            const DrawVertex& v = vertices[i];
            gpu[i] = GpuVertex{{v.position.x, v.position.y, v.position.z},
                               {0, 0, -1},
                               {v.color.r, v.color.g, v.color.b, v.color.a},
                               {v.uv.x, v.uv.y}};
        }
        glUnmapBuffer(GL_ARRAY_BUFFER);
        m_lastVertexKey = options.vertexKey;
    }
    // Indices are streamed for each draw, even when the vertices are shared, so several draws can
    // pick different triangles from one block.
    const std::size_t firstIndex = ReserveStream(GL_ELEMENT_ARRAY_BUFFER, indexCount, sizeof(std::uint32_t),
                                                 m_streamIndexCapacity, m_streamIndexUsed);
    void* indexTarget = glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER,
                                         static_cast<GLintptr>(firstIndex * sizeof(std::uint32_t)),
                                         static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)),
                                         GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (!indexTarget) {
        glBindVertexArray(0);
        return;
    }
    std::memcpy(indexTarget, indices, indexCount * sizeof(std::uint32_t));
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    // Dynamic geometry is never lit, which is why the constant normal written above is enough.
    ApplyMaterial(material, texture, false);
    // Quads may be seen from either side, and they leave no depth behind, so they overlap in the
    // order they are drawn.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (options.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DEPTH_CLAMP);
    } else {
        glDisable(GL_DEPTH_TEST);
        // Canvases ignore the camera's near and far planes.
        glEnable(GL_DEPTH_CLAMP);
    }
    if (options.clip) {
        const PixelRect& c = *options.clip;
        // The clip is cut down to the viewport. With a viewport of 0..100, a clip at x = 80 and 40
        // wide gives 80..100, a scissor 20 wide. If nothing remains, the draw is dropped with the
        // scissor untouched.
        const int x0 = std::max(c.x, m_viewport.x), y0 = std::max(c.y, m_viewport.y);
        const int x1 = std::min(c.x + c.width, m_viewport.x + m_viewport.width);
        const int y1 = std::min(c.y + c.height, m_viewport.y + m_viewport.height);
        if (x1 <= x0 || y1 <= y0) {
            glBindVertexArray(0);
            return;
        }
        glScissor(x0, y0, x1 - x0, y1 - y0);
    }
    // The positions are already in world or screen space, so no model transform applies.
    const Matrix4x4 identity;
    glUniformMatrix4fv(m_u.model, 1, GL_FALSE, identity.m);
    glUniformMatrix4fv(m_u.viewProjection, 1, GL_FALSE, options.viewProjection.m);
    Upload3x3(m_u.normalMatrix, identity);
    // The base vertex is added to each index, so indices can count from 0 within their block: with
    // a base of 100, index 2 reads vertex 102.
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                             reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                             static_cast<GLint>(m_lastBaseVertex));
    glBindVertexArray(0);
    // Back to the viewport, or the next draw or clear would still be cut to this clip.
    if (options.clip) glScissor(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height);
}

// ---------------------------------------------------------------------------------------------------------------
// [SECTION] reading and presenting

void GlBackend::ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::uint8_t* rgba) {
    if (source) {
        // Creates the target if nothing has used it yet, so there is a frame buffer to read from.
        EnsureRenderTarget(*source);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source->Gpu().framebuffer);
    } else {
        if (!m_frameBuffer) {
            // No frame drawn yet: what a cleared frame holds.
            for (std::size_t i = 0; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++i) {
                rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 0;
                rgba[i * 4 + 3] = 255;
            }
            return;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frameBuffer);
    }
    // Waits until the GPU has finished drawing. Rows run from the bottom up without padding, so
    // `rgba` must hold width * height * 4 bytes.
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlBackend::Present() {
    Window& window = Window::Get();
    // An offscreen run has no window to show; its frame is still there for ReadPixels.
    if (!window.IsOpen() || window.IsOffscreen() || !m_frameBuffer) return;
    int w = 0, h = 0;
    window.DrawableSize(w, h);
    // Both the clear and the blit obey the scissor, which the last camera left on.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The frame buffer is the portrait frame: pixel for pixel into its place, the cleared rest being the bars.
    const FrameRect frame = Window::Centre(m_frameWidth, m_frameHeight, w, h);
    // Source and destination have the same size, so no pixel is scaled or blended.
    glBlitFramebuffer(0, 0, m_frameWidth, m_frameHeight, frame.x, frame.y, frame.x + m_frameWidth,
                      frame.y + m_frameHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    window.Swap();
}

std::size_t GlBackend::ReserveStream(unsigned target, std::size_t count, std::size_t unit, std::size_t& capacity,
                                     std::size_t& used) {
    // `capacity` and `used` count elements, not bytes, and `capacity` is that of one half. With
    // 65536 elements and 60000 used, a request for 10000 does not fit and the capacity becomes
    // 131072.
    if (used + count > capacity) {
        // New storage, each half able to hold a whole frame: what earlier draws of the frame read stays theirs. The
        // fences stay (the other buffer's halves still answer to them), costing at most a wait already over.
        capacity = std::max({capacity * 2, count, static_cast<std::size_t>(65536)});
        // The buffer must already be bound to `target`. At the smallest capacity the vertices take
        // 2 * 65536 * 36 = 4718592 bytes for both halves.
        glBufferData(target, static_cast<GLsizeiptr>(2 * capacity * unit), nullptr, GL_STREAM_DRAW);
        used = 0;
    }
    // In half 1, with a capacity of 65536 and 100 used, a request for 50 returns 65636 and leaves
    // 150 used. Callers multiply by the element size to get bytes.
    const std::size_t first = static_cast<std::size_t>(m_streamHalf) * capacity + used;
    used += count;
    return first;
}

void GlBackend::Submit() {
    if (!m_program) return;
    // Flushing alone lets the driver fall behind by any number of frames, each holding its commands and every
    // buffer and texture they use; waiting for the frame before keeps that to one while this one is drawn.
    if (m_frameFence) {
        auto* previous = static_cast<GLsync>(m_frameFence);
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64{10'000'000'000});
        glDeleteSync(previous);
    }
    // Placed after all commands of this frame, so the next Submit waits for exactly this point.
    // The flush sends the fence along with them.
    m_frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

// Must run while the context is current. Without a program there is nothing to free, so calling it
// twice does no harm.
void GlBackend::Shutdown() {
    if (!m_program) return;
    if (m_frameFence) {
        glDeleteSync(static_cast<GLsync>(m_frameFence));
        m_frameFence = nullptr;
    }
    for (void*& fence : m_streamFence) {
        if (fence) glDeleteSync(static_cast<GLsync>(fence));
        fence = nullptr;
    }
    // The buffers go away below. If the capacities stayed, ReserveStream would take the empty
    // buffers of a later Initialise for allocated ones and skip the allocation.
    m_streamVertexCapacity = m_streamVertexUsed = m_streamIndexCapacity = m_streamIndexUsed = 0;
    DeleteGarbage();
    if (m_frameBuffer) {
        glDeleteFramebuffers(1, &m_frameBuffer);
        glDeleteTextures(1, &m_frameColor);
        glDeleteRenderbuffers(1, &m_frameDepth);
    }
    glDeleteVertexArrays(1, &m_dynamicArray);
    glDeleteBuffers(1, &m_dynamicVertices);
    glDeleteBuffers(1, &m_dynamicIndices);
    glDeleteTextures(1, &m_white);
    glDeleteProgram(m_program);
    // Lets Initialise build everything again, and turns Submit into a no-op until then.
    m_program = 0;
    // A zero frame buffer makes EnsureFrameBuffer create a new one, Present do nothing and
    // ReadPixels report a cleared frame.
    m_frameBuffer = m_frameColor = m_frameDepth = 0;
    m_frameWidth = m_frameHeight = 0;
}

} // namespace engine::render
