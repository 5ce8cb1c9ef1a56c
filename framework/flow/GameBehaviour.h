#pragma once
/// The game's flow: the static progress state (stage and challenge index, mode, the loaded stage scene) and the stage
/// changes. `CGame`, under the application root, is the one concrete controller.
///
/// A stage change runs behind the transition overlay: once the screen is captured the current stage scene is
/// unloaded, the next one is loaded additively and becomes the active scene; then input is turned back on, the time
/// scale is reset to 1, the overlay fades and the stage starts. Scenes 0, 1 and 2 stay open; only the stage (or
/// challenge) scene is swapped. A change asked for while another is under way is dropped.
///
/// Stages wrap: the stage scene is build index (stage index modulo the stage count) + 3, while the stage index itself
/// keeps counting, so the level number shown goes on growing. The stage count is the number of scenes in the build
/// list minus 3; a count of 0 leaves indices unwrapped. Build index 5 is both the third stage and the one challenge
/// scene (deliberate).
///
/// The chain's steps stop, with one log line, when their argument is missing or of the wrong kind; the overlay then
/// stays up and input stays off (deliberate: that is the documented failure mode).

#include <cstdint>

#include "engine/core/Box.h"
#include "engine/core/Scene.h"
#include "framework/flow/SceneIndex.h"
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

    // --- virtual steps ---
    /// Copies the "RewardInitialize" template at the top level; its component picks the offline or weekly reward.
    virtual void Startup();
    /// Nothing. Offered to content.
    virtual void ON() {}
    /// Stage change, after the capture: unloads the current stage scene (at once when none is loaded), then goes on
    /// with w (the build index) and l.
    virtual void funcStageLoad_Uncurrentstage(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Stage change, after the unload: loads the build index w (a `SceneIndex` or a plain 32-bit integer)
    /// additively; stops (logged) for anything else.
    virtual void funcStageLoad_UncurrentstageEnd(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Stage change, after the load: w (the loaded scene) becomes the current and active stage scene, input goes on,
    /// the time scale becomes 1, the overlay fades and the stage starts. Stops (logged) unless w is a scene.
    virtual void funcStageLoadEnd(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// The quit step: restarts the offline-reward clock.
    void OnApplicationQuit() override;

    // --- changes ---
    /// Starts a change to the current stage's scene.
    void StageLoad();
    /// Starts a change to the challenge scene (build index 5 whatever `challengeNumber` is); the mode and the
    /// challenge index stay as they are.
    void ChallengeLoad(std::int32_t challengeNumber);
    /// Input off; the stage index grows by 1 (saturating) and is stored as "StageIndex"; then the change, unless
    /// `limitToTutorial` is set and the stage number is above 2, in which case nothing more happens and input stays
    /// off (deliberate).
    void NextStage(bool limitToTutorial);
    /// Input off; the stage index goes down by 1, not below 0, and is not stored (deliberate); then the change.
    /// Offered to content.
    void PreStage();
    /// The challenge index grows by 1 (saturating) and is stored as "ChallengeIndex"; then a change to the current
    /// stage (not the challenge). Offered to content.
    void ChallengeNextStage();
    /// Reloads the current stage behind the overlay; the flag is not used.
    void StageRestart(bool flag);
    /// Unloads the current stage scene without callback when it is loaded; the handle stays. Offered to content.
    void CurrentStageUnload();
    /// Callback forms: `NextStage` (w when it is a boxed bool, else false), `ChallengeNextStage`, nothing.
    void funcNextStage(engine::BoxPtr wParam, engine::BoxPtr lParam);
    void funcChallengeNextStage(engine::BoxPtr wParam, engine::BoxPtr lParam);
    void funcSuccess(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Restart, once the screen is captured: takes the current stage scene's handle, clears it, then unloads the
    /// taken scene.
    void OnRestartCovered(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Restart, after the unload: loads the current stage's scene; the change ends as any other.
    void OnRestartUnloaded(engine::BoxPtr wParam, engine::BoxPtr lParam);

    // --- queries ---
    /// The stage index, at least 0, wrapped by the stage count when asked.
    std::int32_t GetStageSceneIndex(bool wrap) const;
    /// 0 when wrapped (one challenge scene), else the challenge index, at least 0.
    std::int32_t GetChallengeSceneIndex(bool wrap) const;

    /// The stage count: scenes in the build list minus 3.
    static std::int32_t GetEndStageIndex();
    static std::int32_t GetEndLevelIndex();
    /// The stage count + 1 (deliberate).
    static std::int32_t GetEndStageNumber();
    static std::int32_t GetEndLevelNumber();
    /// `stageIndex`, wrapped by the stage count when asked (a count of 0 leaves it as it is).
    static std::int32_t GetStageIndex(bool wrap);
    /// `GetStageIndex` + 1.
    static std::int32_t GetStageNumber(bool wrap);
    static std::int32_t GetLevelIndex(bool wrap);
    static std::int32_t GetCombineLevelIndex(bool wrap);
    static std::int32_t GetLevelNumber(bool wrap);
    static std::int32_t GetCombineLevelNumber(bool wrap);
    static std::int32_t GetAnalyLevelNumber(bool wrap);
    /// `challengeIndex`, wrapped by the stage count when asked (deliberate: not by the one challenge scene).
    static std::int32_t GetChallengeIndex(bool wrap);
    static std::int32_t GetChallengeNumber(bool wrap);
    /// 1: there is one challenge scene.
    static std::int32_t GetEndChallengeIndex();
    static engine::Scene GetCurrentStageScene();
    static void SetCurrentScene(engine::Scene scene);
    /// False.
    static bool IsTutorial();
    static bool IsTutorial(engine::Scene scene);
    /// True.
    static bool IsClearTutorial();
    /// The left control key is held inside the editor (never for players).
    static bool IsCheat();
    /// `nPreMode` = `nMode` = mode.
    static void SetMode(GameMode mode);
};
