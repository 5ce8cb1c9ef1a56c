#pragma once
/// A sound by resource path ("Sounds/shoot" is `content/Sounds/shoot.wav`, 16-bit PCM WAV). Headless runs read only
/// the file's header, for its length; with an audio device the samples are loaded for the mixer at first play.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

struct Mix_Chunk;

namespace engine::audio {

class AudioClip : public Object {
public:
    AudioClip();
    ~AudioClip() override;
    std::string TypeName() const override { return "AudioClip"; }

    /// The clip of `content/<path>.wav`, or nullptr (logged when the file is there but is no PCM WAV).
    static std::shared_ptr<AudioClip> LoadFile(std::string_view path);
    /// A clip described by the header of WAV bytes (the samples are not kept); nullptr with `error`.
    static std::shared_ptr<AudioClip> FromWavHeader(std::span<const std::uint8_t> bytes, std::string_view name,
                                                    std::string& error);
    /// A new runtime clip of silence: `samples` per channel at `frequency` hertz (lives until `Destroy`).
    static AudioClip* Create(std::string_view name, int samples, int channels, int frequency);

    /// Seconds: samples / frequency.
    float Length() const;
    /// Samples per channel.
    /// Samples per channel.
    int Samples() const { return m_samples; }
    /// 1 mono, 2 stereo.
    int Channels() const { return m_channels; }
    /// Samples per second.
    int Frequency() const { return m_frequency; }

    // --- engine use only ---
    /// The mixer's copy, loaded on first need; nullptr without a device or when loading fails.
    Mix_Chunk* Chunk();
    /// Gives the mixer's copy back (before the device closes).
    void FreeChunk();
    /// Every clip gives its mixer copy back (the device is closing).
    static void FreeAllChunks();

private:
    int m_samples = 0;
    int m_channels = 1;
    int m_frequency = 44100;
    std::string m_file;
    Mix_Chunk* m_chunk = nullptr;
    bool m_loadFailed = false;
};

} // namespace engine::audio
