/*
 * Tracks the state and clock of video players without decoding anything. `Prepare` queues a
 * player, the registered system calls `FinishDuePreparations` in its engine-work step, and
 * `FinishPreparing` then settles the outcome and starts play if `Play` was asked for meanwhile.
 * The position is not advanced per frame: it is computed on demand from the seconds banked in
 * `m_timeBase` plus the current stretch, which `StartClock` opens and `HoldClock` banks.
 */
#include "engine/platform/VideoPlayer.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"

namespace engine::platform {

// A friend of `VideoPlayer`, which is what lets it take the addresses of private fields.
struct VideoPlayerFields {
    static void Describe(TypeBuilder<VideoPlayer>& type) {
        type.Field("url", &VideoPlayer::m_url);
        type.Field("playOnAwake", &VideoPlayer::m_playOnAwake);
        type.Field("isLooping", &VideoPlayer::m_looping);
        type.Field("playbackSpeed", &VideoPlayer::m_speed);
        type.Method("Play", &VideoPlayer::Play);
        type.Method("Pause", &VideoPlayer::Pause);
        type.Method("Stop", &VideoPlayer::Stop);
        type.Method("Prepare", &VideoPlayer::Prepare);
    }
};

SCOPESHOT_COMPONENT(VideoPlayer, Component) { VideoPlayerFields::Describe(type); }

namespace {

// Players preparing, in the order they began; weak, so a destroyed player simply drops out.
std::vector<Ref<VideoPlayer>>& Preparing() {
    static std::vector<Ref<VideoPlayer>> preparing;
    return preparing;
}

class VideoPlayerSystem : public engine::EngineSystem {
public:
    void EngineWork() override { VideoPlayer::FinishDuePreparations(); }
    void Reset() override { VideoPlayer::ResetPending(); }
};

VideoPlayerSystem g_system;
const engine::Engine::SystemRegistration g_registration(&g_system, 45);

} // namespace

void VideoPlayer::OnEnable() {
    if (m_playOnAwake && !m_url.empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::SetUrl(std::string url) {
    if (url == m_url) return;
    Stop();
    m_url = std::move(url);
}

void VideoPlayer::Prepare() {
    // The early return also keeps a player that is already waiting from being queued again.
    if (m_preparing || m_prepared) return;
    if (m_url.empty()) {
        Log::Warning("video player " + ToString() + ": no source to prepare");
        return;
    }
    m_preparing = true;
    m_prepareFrame = engine::Time::FrameCount();
    Preparing().push_back(Ref<VideoPlayer>(this));
}

void VideoPlayer::FinishPreparing() {
    m_preparing = false;
    if (!Files::Exists(m_url)) {
        Log::Warning("video player " + ToString() + ": file not found: " + m_url);
        // Forgets the pending play, so a later `Prepare` that succeeds does not start playing
        // unasked.
        m_playWhenPrepared = false;
        return;
    }
    m_prepared = true;
    if (m_playWhenPrepared) {
        m_playWhenPrepared = false;
        m_playing = true;
        StartClock();
    }
    // Raised last, so a listener sees the final state and may call `Stop` or `Pause` without it
    // being overwritten here.
    PrepareCompleted.Invoke(this);
}

void VideoPlayer::Play() {
    if (m_playing) return;
    if (!m_prepared) {
        m_playWhenPrepared = true;
        Prepare();
        // `Prepare` refuses a player without a source; the wish to play is dropped then, but kept
        // when a preparation is under way.
        if (!m_preparing) m_playWhenPrepared = false;
        return;
    }
    m_playing = true;
    StartClock();
}

void VideoPlayer::Pause() {
    // Cancels only the pending play; the preparation goes on and ends with the player prepared but
    // not playing.
    m_playWhenPrepared = false;
    if (!m_playing) return;
    // Must come before `m_playing` is cleared, because `Played` ignores the current stretch once
    // the player is not playing.
    HoldClock();
    m_playing = false;
}

void VideoPlayer::Stop() {
    m_playing = false;
    m_playWhenPrepared = false;
    m_preparing = false;  // a preparation in flight is dropped when it comes due
    m_prepared = false;
    m_timeBase = 0;
}

float VideoPlayer::Time() const { return static_cast<float>(Played()); }

double VideoPlayer::Played() const {
    if (!m_playing) return m_timeBase;
    // With 4 s banked, a stretch begun at 10, the clock at 13 and speed 2, this gives 4 + 3 x 2 =
    // 10.
    return m_timeBase + (engine::Time::UnscaledTime() - m_stretchStart) * m_speed;
}

void VideoPlayer::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) {
        Log::Warning("video player " + ToString() + ": playback speed refused: " + std::to_string(speed));
        return;
    }
    // The time so far was played at the old speed; only what follows runs at the new one.
    if (m_playing) {
        // Needs the old `m_speed`, so it runs before the assignment below. Going from speed 1 to 2
        // after 3 s banks 3; two seconds later the time is 3 + 2 x 2 = 7.
        HoldClock();
        StartClock();
    }
    m_speed = speed;
}

void VideoPlayer::StartClock() { m_stretchStart = engine::Time::UnscaledTime(); }

void VideoPlayer::HoldClock() { m_timeBase = Played(); }

void VideoPlayer::FinishDuePreparations() {
    const int frame = engine::Time::FrameCount();
    std::vector<Ref<VideoPlayer>> due;
    std::vector<Ref<VideoPlayer>> later;
    for (auto& player : Preparing()) {
        if (!player) continue;
        (player->m_prepareFrame < frame ? due : later).push_back(std::move(player));
    }
    // Replaced before any listener runs, so a `Prepare` made from a listener joins the new queue
    // and does not disturb the loop below.
    Preparing() = std::move(later);
    // A listener may stop or re-prepare another player: each is checked as it comes up.
    for (auto& player : due)
        if (player && player->m_preparing && player->m_prepareFrame < frame) player->FinishPreparing();
}

void VideoPlayer::ResetPending() { Preparing().clear(); }

} // namespace engine::platform
