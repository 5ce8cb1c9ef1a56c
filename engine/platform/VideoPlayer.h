#pragma once
/// The video player stand-in: it keeps a player's state (source, prepared, playing, speed, looping, time) and shows no
/// frames. A source is a local path. Preparing succeeds in the engine-work step of the frame after `Prepare` when the
/// file exists, and then raises `PrepareCompleted`; a missing file is logged and the player stays unprepared.
/// No length is known, so a playing player plays until paused or stopped; `Looping` is kept for its callers.
/// Time runs on the engine's unscaled clock (the time scale has no effect) times `Speed`.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::platform {

class VideoPlayer : public Component {
public:
    /// Plays when `PlayOnAwake` and a source is set.
    void OnEnable() override;
    /// Stops (as `Stop`).
    void OnDisable() override;

    /// The source path; "" when none.
    const std::string& Url() const { return m_url; }
    /// A different path stops the player and drops its preparation; the same path changes nothing.
    void SetUrl(std::string url);
    /// Starts preparing (nothing while preparing or prepared); without a source, logged and nothing.
    void Prepare();
    /// True once the source has been prepared, until `Stop` or a new source.
    bool IsPrepared() const { return m_prepared; }
    /// True from `Prepare` until preparation ends (prepared or failed).
    bool IsPreparing() const { return m_preparing; }
    /// Plays from the current time; an unprepared player prepares first and plays once prepared.
    void Play();
    /// Holds the time where it is.
    void Pause();
    /// Stops, puts the time back to 0 and drops the preparation.
    void Stop();
    /// True while playing (not while preparing, paused or stopped).
    bool IsPlaying() const { return m_playing; }
    /// Seconds of video played: unscaled time x speed while playing, summed over each stretch of play.
    float Time() const;
    /// Playback speed; default 1.
    float Speed() const { return m_speed; }
    /// Negative or non-finite speeds are refused (logged); a change while playing applies from now on.
    void SetSpeed(float speed);
    /// Kept for callers; default false.
    bool Looping() const { return m_looping; }
    void SetLooping(bool looping) { m_looping = looping; }
    /// Plays at each enable when a source is set; default true.
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    /// Raised once per successful preparation, with this player.
    Event<VideoPlayer*> PrepareCompleted;

    // --- engine use only ---
    /// Finishes the preparations started in frames before the current one (the frame loop's engine-work step).
    static void FinishDuePreparations();
    /// Forgets every preparation in flight (tests).
    static void ResetPending();

private:
    friend struct VideoPlayerFields;
    void FinishPreparing();
    double Played() const;
    void StartClock();
    void HoldClock();

    std::string m_url;
    bool m_playOnAwake = true;
    bool m_looping = false;
    float m_speed = 1.0f;

    bool m_preparing = false;
    bool m_prepared = false;
    bool m_playing = false;
    bool m_playWhenPrepared = false;
    int m_prepareFrame = 0;
    double m_timeBase = 0;     // video seconds played before the current stretch
    double m_stretchStart = 0; // unscaled time at which the current stretch began
};

} // namespace engine::platform
