#pragma once
/// The simple clip player: a list of clips, a default clip played at each enable when `playAutomatically`, and
/// `Play(name)` / `Stop()`. The playing clip is sampled each frame (engine work, scaled time) and written to the
/// object's descendants; a clip that does not loop stops at its end, leaving its last pose.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/PoseBinder.h"

namespace engine::render {

class AnimationClip;

class AnimationPlayer : public Component {
public:
    void OnEnable() override;

    /// The clips `Play(name)` chooses from (the default clip counts too).
    const std::vector<Ref<AnimationClip>>& Clips() const { return m_clips; }
    /// Adds a clip to the list; nullptr does nothing.
    void AddClip(AnimationClip* clip);
    /// The clip `Play()` and enabling play, or nullptr.
    AnimationClip* DefaultClip() const;
    /// Replaces the default clip.
    void SetDefaultClip(AnimationClip* clip);
    /// Plays the default clip at each enable; default true.
    bool PlayAutomatically() const { return m_playAutomatically; }
    /// Read at each enable.
    void SetPlayAutomatically(bool play) { m_playAutomatically = play; }

    /// Plays the default clip from its start; false without one.
    bool Play();
    /// Plays the clip of that name (the default clip counts) from its start; false (nothing changes) when none.
    bool Play(std::string_view name);
    /// Stops where it is; the pose stays.
    void Stop();
    /// True while some clip plays.
    bool IsPlaying() const;
    /// True while the clip of that name plays.
    bool IsPlaying(std::string_view name) const;

    // --- engine use only ---
    void Step(float deltaTime);

private:
    friend struct AnimationPlayerFields;
    AnimationClip* FindClip(std::string_view name) const;
    void StartClip(AnimationClip* clip);

    std::vector<Ref<AnimationClip>> m_clips;
    Ref<AnimationClip> m_clip;
    bool m_playAutomatically = true;
    Ref<AnimationClip> m_playing;
    float m_time = 0;
    PoseBinder m_binder;
    PoseBinder::Pose m_pose;
};

} // namespace engine::render
