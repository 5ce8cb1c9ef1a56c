#pragma once
/// Stand-in for the publisher's SDK: ready at once, and the level events it is given are appended as JSON lines to
/// `<data folder>/events.jsonl`, one object per line in this key order:
///   {"event":"level_started"|"level_completed"|"level_failed","level":n,"frame":f}
/// where f is `engine::Time::FrameCount()` when the event was given.

#include <functional>

namespace engine::platform {

class PublisherSdk {
public:
    /// Becomes ready at once: `ready` (may be empty) runs before this returns, and `IsReady()` is true from then on.
    static void Initialize(const std::function<void()>& ready);
    /// True once `Initialize` was called.
    static bool IsReady();
    /// Appends a "level_started" line and writes it out before returning. Events given before `Initialize` are kept
    /// too; a file that cannot be written is logged (once until a write succeeds again) and the event is dropped.
    static void LevelStarted(int level);
    /// Appends a "level_completed" line, as `LevelStarted` does.
    static void LevelCompleted(int level);
    /// Appends a "level_failed" line, as `LevelStarted` does.
    static void LevelFailed(int level);

    /// Engine and test use only: back to not initialised.
    static void Reset();
};

} // namespace engine::platform
