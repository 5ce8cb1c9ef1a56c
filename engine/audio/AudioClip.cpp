/*
 * Describes sounds by length and format, and hands their samples to the mixer only on demand.
 * LoadFile and FromWavHeader both run ParseHeader, each giving it its own readAt, so files and
 * byte spans follow the same rules. No samples are read at that stage; Chunk builds the mixer's
 * copy once a device is open and keeps it in m_chunk. Each clip enters itself in LiveClips, which
 * lets FreeAllChunks reach them all before the device closes.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RuntimeAssets.h"

namespace engine::audio {

namespace {
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

/// Every live clip, so the audio system can take their samples back before the device closes.
std::set<AudioClip*>& LiveClips() {
    // Allocated once and not freed, so a clip destroyed during static destruction can still erase
    // itself from the set.
    static std::set<AudioClip*>* clips = new std::set<AudioClip*>;
    return *clips;
}

/// Reads a RIFF/WAVE file's chunk headers, skipping chunk bodies, up to the "data" chunk. `readAt(offset, n, out)`
/// gives n bytes at offset (false at the end).
template <class ReadAt>
bool ParseHeader(ReadAt readAt, int& channels, int& frequency, int& samples, std::string& error) {
    std::uint8_t riff[12];
    if (!readAt(0, 12, riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    std::uint64_t offset = 12;
    bool haveFormat = false;
    int bits = 16;
    // At most 64 chunk headers are looked at, so the loop ends on any input; a data chunk further
    // on is reported as missing.
    for (int guard = 0; guard < 64; ++guard) {
        std::uint8_t chunk[8];
        if (!readAt(offset, 8, chunk)) break;
        const std::uint32_t size = ReadU32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::uint8_t fmt[16];
            if (size < 16 || !readAt(offset + 8, 16, fmt)) {
                error = "the format chunk is short";
                return false;
            }
            const std::uint16_t format = ReadU16(fmt);
            channels = ReadU16(fmt + 2);
            frequency = static_cast<int>(ReadU32(fmt + 4));
            bits = ReadU16(fmt + 14);
            // Later arithmetic relies on these tests: with at least one channel and at least 8
            // bits, the divisor for the sample count cannot be zero. A rate of 2^31 or more turns
            // negative in the cast above and is refused here too.
            if ((format != 1 && format != 0xFFFE) || channels < 1 || frequency < 1 || (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
                error = "only PCM WAV files are read";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without the format, the byte size cannot be turned into a sample count.
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return false;
            }
            // The count is per channel: 176400 bytes of 16-bit stereo are 176400 / (2 * 2) = 44100
            // samples, one second at 44100 Hz.
            samples = static_cast<int>(size / (static_cast<std::uint32_t>(channels) * static_cast<std::uint32_t>(bits / 8)));
            return true;
        }
        // Steps over the 8-byte header, the body and the pad byte that RIFF puts after an
        // odd-sized body. A 5-byte chunk at offset 12 puts the next header at 12 + 8 + 5 + 1 = 26.
        offset += 8 + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

// The initializer runs for its side effect during static initialization: it ties the AudioClip
// kind to LoadFile.
[[maybe_unused]] const bool g_kindRegistered = [] {
    Resources::RegisterKind<AudioClip>([](std::string_view path) -> std::shared_ptr<Object> {
        return AudioClip::LoadFile(path);
    });
    return true;
}();
} // namespace

AudioClip::AudioClip() { LiveClips().insert(this); }

// FreeChunk gives the samples back while a device is open; leaving the set keeps FreeAllChunks
// from touching a dead clip.
AudioClip::~AudioClip() {
    FreeChunk();
    LiveClips().erase(this);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(std::string_view path) {
    const std::string file = Resources::ContentFolder() + "/" + std::string(path) + ".wav";
    std::ifstream in(file, std::ios::binary);
    // A missing file is answered quietly; a file that is there but cannot be parsed is logged
    // below.
    if (!in) return nullptr;
    auto readAt = [&](std::uint64_t offset, std::size_t n, std::uint8_t* out) {
        // Clears the end and fail flags that a short read leaves, since a seek on a failed stream
        // does nothing.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
        return static_cast<std::size_t>(in.gcount()) == n;
    };
    auto clip = std::make_shared<AudioClip>();
    std::string error;
    if (!ParseHeader(readAt, clip->m_channels, clip->m_frequency, clip->m_samples, error)) {
        Log::Error(file + ": " + error);
        return nullptr;
    }
    // A non-empty m_file is what makes Chunk load from disk. Clips from FromWavHeader and Create
    // leave it empty and get silence instead.
    clip->m_file = file;
    const auto slash = path.rfind('/');
    clip->SetName(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWavHeader(std::span<const std::uint8_t> bytes, std::string_view name,
                                                    std::string& error) {
    auto readAt = [&](std::uint64_t offset, std::size_t n, std::uint8_t* out) {
        if (offset + n > bytes.size()) return false;
        std::memcpy(out, bytes.data() + offset, n);
        return true;
    };
    auto clip = std::make_shared<AudioClip>();
    if (!ParseHeader(readAt, clip->m_channels, clip->m_frequency, clip->m_samples, error)) return nullptr;
    clip->SetName(name);
    return clip;
}

AudioClip* AudioClip::Create(std::string_view name, int samples, int channels, int frequency) {
    // Zero samples are accepted and give a clip of length 0.
    if (samples < 0 || channels < 1 || frequency < 1) {
        Log::Error("AudioClip::Create: refused " + std::to_string(samples) + " samples, " + std::to_string(channels) +
                   " channels at " + std::to_string(frequency) + " Hz");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(name);
    clip->m_samples = samples;
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    return render::RuntimeAssets::Adopt(std::move(clip));
}

float AudioClip::Length() const {
    return m_frequency > 0 ? static_cast<float>(m_samples) / static_cast<float>(m_frequency) : 0.0f;
}

Mix_Chunk* AudioClip::Chunk() {
    // Returns the cached copy, or nullptr after an earlier failure or without a device. The
    // missing device is not recorded as a failure, so a later call can still load.
    if (m_chunk || m_loadFailed || !AudioSystem::IsDeviceOpen()) return m_chunk;
    if (!m_file.empty()) {
        // The last argument, 1, makes the mixer close the SDL_RWops itself.
        m_chunk = MixerLibrary::Get().LoadWAV_RW(SDL_RWFromFile(m_file.c_str(), "rb"), 1);
    } else {
        // A clip made in code is silence of its length.
        const Uint32 bytes = static_cast<Uint32>(m_samples) * static_cast<Uint32>(m_channels) * 2u;
        // An empty clip still asks for 2 bytes, so a null buffer means that the allocation failed.
        auto* buffer = static_cast<Uint8*>(SDL_calloc(bytes ? bytes : 2, 1));
        m_chunk = buffer ? MixerLibrary::Get().QuickLoad_RAW(buffer, bytes) : nullptr;
        if (m_chunk) m_chunk->allocated = 1;  // the mixer frees the buffer with the chunk
    }
    if (!m_chunk) {
        // Remembered so that a bad clip is tried and logged once, not at every play; FreeAllChunks
        // clears it for the next device.
        m_loadFailed = true;
        Log::Warning("audio: cannot load " + (m_file.empty() ? Name() : m_file) + ": " + SDL_GetError());
    }
    return m_chunk;
}

void AudioClip::FreeAllChunks() {
    for (AudioClip* clip : LiveClips()) {
        clip->FreeChunk();
        clip->m_loadFailed = false;
    }
}

void AudioClip::FreeChunk() {
    // Once the device is closed the pointer is only forgotten, so chunks must be given back before
    // that.
    if (m_chunk && AudioSystem::IsDeviceOpen()) MixerLibrary::Get().FreeChunk(m_chunk);
    m_chunk = nullptr;
}

} // namespace engine::audio
