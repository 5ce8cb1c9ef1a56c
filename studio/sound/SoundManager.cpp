/*
 * Stores volume and mute choices as preferences and plays looping clips on a static pool of audio
 * sources. Awake seeds the pool, so it has to run before PlayLoop, which takes an idle source or
 * adds one; StopLoop walks the same pool. Names go through ClipIndex to a position in the clip
 * table. Delayed work runs on the live manager, with its handles in static members so that a new
 * request can replace the pending one.
 */
#include "studio/sound/SoundManager.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/FieldInfoImpl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Transform.h"
#include "studio/extensions/MonoBehaviourExtensions.h"

namespace Ardentix::Standard {

namespace {
// Fallback for all four volume keys, so an unmute on an empty store gives 0.5.
constexpr float kDefaultVolume = 0.5f;
} // namespace

float SoundManager::VolumeOneShot() { return engine::Preferences::GetFloat("VolumeOneShot", kDefaultVolume); }

void SoundManager::VolumeOneShot(float volume) {
    SetPreVolumeOneShot(VolumeOneShot());
    engine::Preferences::SetFloat("VolumeOneShot", volume);
}

float SoundManager::VolumeLoop() { return engine::Preferences::GetFloat("VolumeLoop", kDefaultVolume); }

void SoundManager::VolumeLoop(float volume) {
    SetPreVolumeLoop(VolumeLoop());
    engine::Preferences::SetFloat("VolumeLoop", volume);
}

float SoundManager::PreVolumeOneShot() { return engine::Preferences::GetFloat("PreVolumeOneShot", kDefaultVolume); }

void SoundManager::SetPreVolumeOneShot(float volume) { engine::Preferences::SetFloat("PreVolumeOneShot", volume); }

float SoundManager::PreVolumeLoop() { return engine::Preferences::GetFloat("PreVolumeLoop", kDefaultVolume); }

void SoundManager::SetPreVolumeLoop(float volume) { engine::Preferences::SetFloat("PreVolumeLoop", volume); }

// Reads the stored flag, not the volume: setting a volume through VolumeOneShot does not change
// the answer.
bool SoundManager::MuteOneShot() { return engine::Preferences::GetInt("MuteOneShot", 0) != 0; }

void SoundManager::SetMuteOneShot(bool mute) {
    // Unmuting saves the muted volume (normally 0) as the former one: a later unmute without a mute gives 0.
    if (mute) VolumeOneShot(0.0f);
    else VolumeOneShot(PreVolumeOneShot());
    engine::Preferences::SetInt("MuteOneShot", mute ? 1 : 0);
}

bool SoundManager::MuteLoop() { return engine::Preferences::GetInt("MuteLoop", 0) != 0; }

// From a volume of 0.8, muting saves 0.8 and stores 0. Unmuting reads the saved 0.8 as the
// argument before VolumeLoop overwrites that key with the current 0, so the volume ends at 0.8 and
// the saved value at 0.
void SoundManager::SetMuteLoop(bool mute) {
    if (mute) VolumeLoop(0.0f);
    else VolumeLoop(PreVolumeLoop());
    engine::Preferences::SetInt("MuteLoop", mute ? 1 : 0);
}

void SoundManager::SetVolumeOneShot(float /*volumeScale*/) {}

void SoundManager::SetVolumeLoop(float /*volumeScale*/) {}

void SoundManager::RestoreSoundState() {
    if (!Instance) return;
    // Deliberately only read: the stored volumes reach no audio source.
    [[maybe_unused]] const float oneShot = VolumeOneShot();
    [[maybe_unused]] const float loop = VolumeLoop();
}

int SoundManager::ClipIndex(std::string_view name) {
    // The map's transparent comparator lets find take the string_view without building a
    // std::string. An unknown name gives -1, which the range checks in GetClip and PlayLoop turn
    // away.
    const auto it = clipNameIndexPairs.find(name);
    return it == clipNameIndexPairs.end() ? -1 : it->second;
}

engine::audio::AudioClip* SoundManager::GetClip(std::string_view name) {
    const int index = ClipIndex(name);
    // The name index and the clip table are separate containers, so a found index is still checked
    // against the table's size. The negative test comes before the cast to an unsigned type.
    if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
    return clips[static_cast<std::size_t>(index)].Get();
}

void SoundManager::PlayOneShot(int /*clipIndex*/, float /*volumeScale*/) {}

void SoundManager::PlayOneShot(std::string_view /*clipName*/, float /*volumeScale*/) {}

void SoundManager::DelayPlayOneShot(float delay, const std::string& clipName, float volumeScale) {
    SoundManager* live = Instance.Get();
    if (!live) return;
    // The lambda holds its own copy of the name, since the caller's string may be gone when the
    // delay ends.
    MonoBehaviourExtensions::SafeDelayExecute(
        live, delayPlayOneShotRoutine, delay, [clipName, volumeScale] { PlayOneShot(clipName, volumeScale); }, true);
}

void SoundManager::StopOneShot() {}

void SoundManager::PlayButtonSound() {}

// The timed stop is shared by all loops. If one loop starts with time 5 and another 2 seconds
// later with time 10, the second request replaces the first and both stop at second 12. If the
// second has time 0, the earlier request stands and both stop at second 5.
void SoundManager::PlayLoop(int clipIndex, float time) {
    SoundManager* live = Instance.Get();
    if (!live || clipIndex < 0 || clipIndex >= static_cast<int>(clips.size())) return;
    engine::audio::AudioClip* clip = clips[static_cast<std::size_t>(clipIndex)].Get();
    if (!clip) return;

    engine::audio::AudioSource* source = nullptr;
    // List order decides, so the scene's source is reused before the added ones. Empty references
    // are passed over.
    for (const engine::Ref<engine::audio::AudioSource>& candidate : AudioSourceSet.LoopList)
        if (candidate && !candidate->IsPlaying()) {
            source = candidate.Get();
            break;
        }
    if (!source) {
        // A copy of the first loop source's component, every registered setting included, on a fresh child: copying
        // the first source's object would copy the manager too when both share one object.
        engine::audio::AudioSource* first =
            AudioSourceSet.LoopList.empty() ? nullptr : AudioSourceSet.LoopList.front().Get();
        // The number is the list size before the new entry: with only the scene's source present,
        // the child is named "Loop1".
        engine::GameObject* holder =
            engine::GameObject::Create("Loop" + std::to_string(AudioSourceSet.LoopList.size()));
        holder->Transform()->SetParent(live->Transform(), false);
        source = holder->AddComponent<engine::audio::AudioSource>();
        if (!source) return;
        if (first) {
            engine::CopyContext context;
            for (const engine::FieldInfo* field : engine::ComponentType::Of<engine::audio::AudioSource>().AllFields())
                field->copy(first, source, context);
        } else {
            // With no source to copy from, playback should begin only at the Play call below.
            source->SetPlayOnAwake(false);
        }
        // Joining the list lets StopLoop reach this source and a later PlayLoop reuse it.
        AudioSourceSet.LoopList.emplace_back(source);
    }
    // Clip and loop flag are set for reused sources too, because StopLoop clears the flag and an
    // idle source may hold an earlier clip.
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    // Deliberately stops every loop source, not only this one.
    if (time != 0.0f) MonoBehaviourExtensions::SafeDelayExecute(live, stopLoopRoutine, time, &SoundManager::StopLoop, true);
}

void SoundManager::PlayLoop(std::string_view clipName, float time) { PlayLoop(ClipIndex(clipName), time); }

void SoundManager::PlayLoop(float delay, float loopTime, const std::string& clipName) {
    SoundManager* live = Instance.Get();
    if (!live) return;
    // The name is resolved when the delay ends, so a clip entered in the table meanwhile is still
    // found.
    MonoBehaviourExtensions::SafeDelayExecute(
        live, delayPlayLoopRoutine, delay, [clipName, loopTime] { PlayLoop(std::string_view(clipName), loopTime); },
        true);
}

void SoundManager::StopLoop() {
    SoundManager* live = Instance.Get();
    if (!live) return;
    // Cancelled first, otherwise a loop waiting for its delay would start after everything was
    // stopped.
    MonoBehaviourExtensions::SafeStopCoroutine(live, delayPlayLoopRoutine);
    for (const engine::Ref<engine::audio::AudioSource>& source : AudioSourceSet.LoopList) {
        if (!source) continue;
        source->SetLoop(false);
        source->Stop();
    }
}

void SoundManager::Stop() { StopLoop(); }

void SoundManager::Awake() {
    // A duplicate leaves before the static set is touched, so the live manager keeps its sources.
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    // The set is static and outlives a manager; the reset drops sources recorded by an earlier
    // one.
    AudioSourceSet = {};
    AudioSourceSet.OneShot = oneShotAudioSource;
    // Added even when unassigned, which is why the loops over LoopList test each reference.
    AudioSourceSet.LoopList.push_back(loopAudioSource);
}

void SoundManager::Start() {
    // Keeps a duplicate's own `disabled` setting from clearing the live Instance.
    if (Instance.Get() != this) return;
    if (disabled) {
        // Deliberately switches every play, stop and restore operation off for the run.
        Instance = nullptr;
        return;
    }
    StartRoutine(LoadAudioClips());
}

// Deliberately loads nothing: the clip table stays empty.
engine::Routine SoundManager::LoadAudioClips() { co_await engine::Wait::NextFrame(); }

void SoundManager::OnApplicationPause(bool paused) {
    if (paused) return;
    [[maybe_unused]] const float oneShot = VolumeOneShot();
    [[maybe_unused]] const float loop = VolumeLoop();
}

SCOPESHOT_RECORD(AudioClipInfo) {
    type.Field("Name", &AudioClipInfo::Name);
    type.Field("Path", &AudioClipInfo::Path);
    type.Field("Type", &AudioClipInfo::Type);
}

// The two source references registered here are the ones Awake copies into the static set.
SCOPESHOT_COMPONENT(SoundManager, engine::Component) {
    type.Field("disabled", &SoundManager::disabled);
    type.Field("oneShotAudioSource", &SoundManager::oneShotAudioSource);
    type.Field("loopAudioSource", &SoundManager::loopAudioSource);
    type.Field("clipInfos", &SoundManager::clipInfos);
    type.Field("buttonClipIndex", &SoundManager::buttonClipIndex);
    type.Static("PlayButtonSound", &SoundManager::PlayButtonSound);
    type.Static("StopLoop", &SoundManager::StopLoop);
}

} // namespace Ardentix::Standard
