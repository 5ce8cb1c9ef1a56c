#pragma once
/// The referee of a stage: whether it waits, plays, is cleared or failed, how long play has run and the score. It
/// resets the interface when the stage scene comes up, starts play on the first touch and opens the clear or failed
/// view when a gameplay component decides the outcome; it never decides the outcome itself.

#include <cstdint>

#include "framework/shell/FrameworkBehaviour.h"

class StageBehaviourBase : public FrameworkBehaviour {
public:
    /// Abstract: stage scenes carry `GenericStageBehaviour`.
    ~StageBehaviourBase() override = 0;

    /// Set by `Ready`; only `IsReady` reads it.
    bool isReady = false;
    /// Set by `OnStart`, cleared by `Clear` and `Failed`.
    bool isPlaying = false;
    /// Set by `Clear`; stays for the life of the stage object.
    bool isClear = false;
    /// Set by `Failed`; stays for the life of the stage object.
    bool isFailed = false;
    /// Game time (scaled seconds) at initialisation.
    float fAwakeTime = 0.0f;
    /// Scaled seconds accumulated while play runs.
    float fPlayTime = 0.0f;
    /// The stage score; nothing adds to it.
    std::int32_t m_score = 0;

    /// The initialisation: the framework's, then the game time into `fAwakeTime`.
    void Awake() override;
    /// First frame: resets the controller, the views, the listener, counter, joypad and labels, and destroys
    /// leftover effects.
    void Start() override;
    /// Counts `fPlayTime` while play runs.
    void Update() override;

    /// Empty hook; nothing calls it.
    virtual void NoteComplete() {}
    /// Empty hook; the player controller calls it when it resets.
    virtual void Reset() {}
    /// Ends play as cleared, opening the clear view after `delay` seconds; false when play is not running.
    virtual bool Clear(float delay);
    /// Ends play as failed, opening the failed view after `delay` seconds; false when play is not running.
    virtual bool Failed(float delay);
    /// Starts play; false, doing nothing, when play already runs (it tests `IsPlay` only).
    virtual bool OnStart();
    /// The clear view started: `OnEnd`, then the player's clear hook.
    virtual void OnClear();
    /// The failed view started: `OnEnd`.
    virtual void OnFailed();
    /// The end hook: hides the joypad.
    virtual void OnEnd();
    /// Empty hook; the game flow calls it when the stage scene has loaded.
    virtual void Startup() {}
    /// Sets `isReady`; nothing calls it.
    virtual void Ready() { isReady = true; }
    /// `OnStart`, result dropped.
    virtual void Play() { OnStart(); }
    /// `isReady`.
    virtual bool IsReady() const { return isReady; }
    /// Playing and neither cleared nor failed.
    virtual bool IsPlay() const { return isPlaying && !isClear && !isFailed; }
    /// `isClear`.
    virtual bool IsClear() const { return isClear; }
    /// `isFailed`.
    virtual bool IsFailed() const { return isFailed; }
    /// Cleared or failed.
    virtual bool IsComplete() const { return isClear || isFailed; }
    /// Adds `points` to the score.
    virtual void Score(std::int32_t points) { m_score += points; }
    /// `m_score`.
    virtual std::int32_t GetScore() const { return m_score; }

    /// `fPlayTime`.
    float GetTime() const { return fPlayTime; }
    /// Game seconds since initialisation.
    float Since() const;
};
