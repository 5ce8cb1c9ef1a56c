#pragma once
/// The studio library's sound service: the player's volume and mute choices for one-shot and for looping sounds,
/// kept in the preference store, and looping clips played on a growing set of audio sources. Its clip table is
/// never filled (deliberately: the loading step loads nothing), so one-shot and button sounds are silent and loops
/// play only clips that code puts into `clips`. Stored volumes reach no audio source. The game's own sounds are
/// played elsewhere.
///
/// The first manager becomes `Instance`; a later one makes its own object inactive; `disabled` clears `Instance`
/// before the first frame. The play, stop and restore operations do nothing without a live instance; the volume and
/// mute properties work on the stored keys at any time.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
} // namespace engine::audio

namespace Ardentix::Standard {

/// The engine's audio file kinds.
enum class AudioType { UNKNOWN, WAV };

/// One clip description: the name it is played by, its resource path and its file kind.
struct AudioClipInfo {
    std::string Name;
    std::string Path;
    AudioType Type = AudioType::WAV;
};

/// The one-shot source and the loop sources (the first from the scene, later ones made when all are busy).
struct AudioSourceSet {
    engine::Ref<engine::audio::AudioSource> OneShot;
    std::vector<engine::Ref<engine::audio::AudioSource>> LoopList;
};

class SoundManager : public engine::Component {
public:
    /// The live manager, or none (also after `disabled` switched it off).
    inline static engine::Ref<SoundManager> Instance;
    inline static Ardentix::Standard::AudioSourceSet AudioSourceSet;
    /// The clip table and its name index; never filled by the manager itself.
    inline static std::vector<engine::Ref<engine::audio::AudioClip>> clips;
    inline static std::map<std::string, int, std::less<>> clipNameIndexPairs;
    /// At most one pending call of each kind: the loop stop, the delayed one-shot, the delayed loop start.
    inline static engine::RoutineHandle stopLoopRoutine;
    inline static engine::RoutineHandle delayPlayOneShotRoutine;
    inline static engine::RoutineHandle delayPlayLoopRoutine;

    bool disabled = false;
    engine::Ref<engine::audio::AudioSource> oneShotAudioSource;
    engine::Ref<engine::audio::AudioSource> loopAudioSource;
    std::vector<AudioClipInfo> clipInfos;
    /// -1: no button sound.
    int buttonClipIndex = -1;

    /// Stored "VolumeOneShot" (0.5 when absent). The one-argument form first stores the current value as
    /// "PreVolumeOneShot", then the new one (named without "Set" because `SetVolumeOneShot` is the scale operation).
    static float VolumeOneShot();
    static void VolumeOneShot(float volume);
    /// Stored "VolumeLoop" (0.5 when absent); the one-argument form saves the current value as "PreVolumeLoop" first.
    static float VolumeLoop();
    static void VolumeLoop(float volume);
    /// Stored "PreVolumeOneShot" and "PreVolumeLoop" (0.5 when absent).
    static float PreVolumeOneShot();
    static void SetPreVolumeOneShot(float volume);
    static float PreVolumeLoop();
    static void SetPreVolumeLoop(float volume);
    /// Stored "MuteOneShot" (false when absent). Muting sets the volume to 0 (saving the former one); unmuting sets it
    /// back to the saved one. Muting twice in a row loses the former volume (deliberate).
    static bool MuteOneShot();
    static void SetMuteOneShot(bool mute);
    /// Stored "MuteLoop", as `MuteOneShot` with the loop keys.
    static bool MuteLoop();
    static void SetMuteLoop(bool mute);

    /// Do nothing.
    static void SetVolumeOneShot(float volumeScale);
    static void SetVolumeLoop(float volumeScale);
    /// With a live instance reads both volumes; nothing more.
    static void RestoreSoundState();
    /// The clip at the name's index, or nullptr.
    static engine::audio::AudioClip* GetClip(std::string_view name);
    /// Does nothing.
    static void PlayOneShot(int clipIndex, float volumeScale = 1.0f);
    /// Plays nothing.
    static void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    /// After `delay` seconds of real time, `PlayOneShot` by name; a pending delayed one-shot is replaced.
    static void DelayPlayOneShot(float delay, const std::string& clipName, float volumeScale = 1.0f);
    /// Does nothing.
    static void StopOneShot();
    /// Produces no sound.
    static void PlayButtonSound();
    /// Plays the clip at `clipIndex` looping on the first idle loop source (a new one when all are busy); with a
    /// `time` other than 0 every loop stops after that many seconds of real time. Nothing without such a clip.
    static void PlayLoop(int clipIndex, float time = 0.0f);
    /// `PlayLoop` with the name's index.
    static void PlayLoop(std::string_view clipName, float time = 0.0f);
    /// After `delay` seconds of real time, `PlayLoop` by name; a pending delayed start is replaced.
    static void PlayLoop(float delay, float loopTime, const std::string& clipName);
    /// Cancels a pending delayed loop start, then stops every loop source.
    static void StopLoop();
    /// `StopLoop`.
    static void Stop();

    /// The creation step: the singleton rule, then the source set.
    void Awake() override;
    /// Before the first frame: `disabled` clears `Instance`; otherwise the (empty) clip loading starts.
    void Start() override;
    /// On resuming reads both volumes; nothing more.
    void OnApplicationPause(bool paused) override;

private:
    static int ClipIndex(std::string_view name);
    engine::Routine LoadAudioClips();
};

} // namespace Ardentix::Standard

template <>
struct engine::EnumNames<Ardentix::Standard::AudioType> {
    static const std::vector<std::pair<const char*, Ardentix::Standard::AudioType>>& Table() {
        static const std::vector<std::pair<const char*, Ardentix::Standard::AudioType>> names = {
            {"UNKNOWN", Ardentix::Standard::AudioType::UNKNOWN}, {"WAV", Ardentix::Standard::AudioType::WAV}};
        return names;
    }
};

SCOPESHOT_RECORD_TYPE(Ardentix::Standard::AudioClipInfo)
