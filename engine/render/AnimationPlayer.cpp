/*
 * Plays one clip at a time on the object's descendants. Both Play overloads pick a clip and hand
 * it to StartClip, which resets the clock; Step then advances m_time, samples the clip into m_pose
 * and applies it. m_playing is the only sign of playback: clearing it, by Stop or at a clip's end,
 * makes Step return early and leaves the bones as last written.
 */
#include "engine/render/AnimationPlayer.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"

namespace engine::render {

struct AnimationPlayerFields {
    static void Describe(TypeBuilder<AnimationPlayer>& type) {
        type.Field("clips", &AnimationPlayer::m_clips);
        type.Field("clip", &AnimationPlayer::m_clip);
        type.Field("playAutomatically", &AnimationPlayer::m_playAutomatically);
        // Play is overloaded, so the cast is needed to select the version that takes a name.
        type.Method("Play", static_cast<bool (AnimationPlayer::*)(std::string_view)>(&AnimationPlayer::Play));
        type.Method("Stop", &AnimationPlayer::Stop);
    }
};

SCOPESHOT_COMPONENT(AnimationPlayer, Component) { AnimationPlayerFields::Describe(type); }

void AnimationPlayer::OnEnable() {
    if (m_playAutomatically && m_clip) Play();
}

void AnimationPlayer::AddClip(AnimationClip* clip) {
    if (clip) m_clips.emplace_back(clip);
}

// The default clip is tried first and wins over a listed clip of the same name; among listed
// duplicates the earliest wins.
AnimationClip* AnimationPlayer::FindClip(std::string_view name) const {
    if (AnimationClip* d = m_clip.Get(); d && d->Name() == name) return d;
    for (const auto& c : m_clips)
        if (AnimationClip* clip = c.Get(); clip && clip->Name() == name) return clip;
    return nullptr;
}

// Playing the clip that already runs starts it over, as nothing here compares it with the current
// one.
void AnimationPlayer::StartClip(AnimationClip* clip) {
    m_playing = clip;
    m_time = 0;
    m_binder.SetRoot(Transform());
}

bool AnimationPlayer::Play() {
    AnimationClip* clip = m_clip.Get();
    if (!clip) return false;
    StartClip(clip);
    return true;
}

bool AnimationPlayer::Play(std::string_view name) {
    AnimationClip* clip = FindClip(name);
    if (!clip) return false;
    StartClip(clip);
    return true;
}

void AnimationPlayer::Stop() { m_playing = nullptr; }

bool AnimationPlayer::IsPlaying() const { return m_playing.Get() != nullptr; }

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const AnimationClip* clip = m_playing.Get();
    return clip && clip->Name() == name;
}

// Time advances before sampling, so the first pose shown is at deltaTime rather than 0.
void AnimationPlayer::Step(float deltaTime) {
    AnimationClip* clip = m_playing.Get();
    if (!clip) return;
    m_binder.SetRoot(Transform());
    m_time += deltaTime;
    const float length = clip->Length();
    bool ended = false;
    float t = m_time;
    // A looping clip of length 0 must not reach fmod, which would return NaN. It takes the other
    // branch, is sampled once at 0 and ends.
    if (clip->Loop() && length > 0) {
        // Only the sample time wraps: at 2.5 s a 1 s clip is sampled at 0.5 s, while m_time keeps
        // growing.
        t = std::fmod(m_time, length);
    } else if (m_time >= length) {
        t = length;
        ended = true;
    }
    m_binder.Sample(*clip, t, m_pose);
    m_binder.Apply(m_pose);
    // Cleared only after the pose is applied, so the end of the clip is shown even when a long
    // frame jumps past it.
    if (ended) m_playing = nullptr;
}

AnimationClip* AnimationPlayer::DefaultClip() const { return m_clip.Get(); }
void AnimationPlayer::SetDefaultClip(AnimationClip* clip) { m_clip = clip; }

} // namespace engine::render
