#pragma once
/// The game flow's controller base: the game's static progress state and the stage changes.
///
/// For now this holds only what the application shell calls: the mode, the stage and challenge loads and `Startup`.
/// The stage-change chain (transition overlay, unload, load, input back on) arrives with the start-up loader and game
/// flow; until then `StageLoad` and `ChallengeLoad` only log that they were asked.

#include <cstdint>

#include "engine/core/Scene.h"
#include "framework/shell/FrameworkBehaviour.h"

enum class GameMode : std::int32_t { NOTHING = 0, CHALLENGE = 1, END = 2 };

class GameBehaviour : public FrameworkBehaviour {
public:
    /// Abstract: the content places `CGame`.
    ~GameBehaviour() override = 0;

    /// Current stage index from 0; -1 until the loader restores it.
    inline static std::int32_t stageIndex = -1;
    /// Current challenge index; -1 until restored.
    inline static std::int32_t challengeIndex = -1;
    /// The additively loaded stage or challenge scene; none at first.
    inline static engine::Scene currentStageScene;
    /// Not used.
    inline static std::int32_t preBuildIndex = -1;
    /// Set together with `nMode`.
    inline static GameMode nPreMode = GameMode::NOTHING;
    /// `CHALLENGE` makes the start load the challenge instead of the stage.
    inline static GameMode nMode = GameMode::NOTHING;

    /// Copies the "RewardInitialize" template at the top level; its component picks the offline or weekly reward.
    virtual void Startup();
    /// Nothing.
    virtual void ON() {}

    /// Starts a stage change to the current stage.
    void StageLoad();
    /// Starts a change to the challenge scene (a negative number means the current challenge).
    void ChallengeLoad(std::int32_t challengeNumber);
};
