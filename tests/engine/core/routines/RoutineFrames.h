#pragma once
// A stand-in for the frame loop: advances the clocks and calls the scheduler's phases in the frame's order, running
// scripted actions at chosen points, so routine tests can name the exact frame and phase a routine resumes in.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace routine_tests {

using namespace engine;

enum class Phase { Outside, FixedStep, Update, Routines, LateUpdate, EndOfFrame, AfterEndOfFrame };

inline const char* PhaseName(Phase phase) {
    switch (phase) {
    case Phase::Outside: return "outside";
    case Phase::FixedStep: return "fixed";
    case Phase::Update: return "update";
    case Phase::Routines: return "routines";
    case Phase::LateUpdate: return "late";
    case Phase::EndOfFrame: return "end";
    case Phase::AfterEndOfFrame: return "after-end";
    }
    return "?";
}

/// A component built in code, on no object (counts as active).
class Probe : public Component {};

// Where the driver is in the frame, and the running test's trace, for routine bodies to record into.
inline Phase g_phase = Phase::Outside;
inline std::vector<std::string>* g_trace = nullptr;

/// "label@frame phase": the moment a routine reached a point, as traces and expectations spell it.
inline std::string At(const std::string& label, int frame, Phase phase) {
    return label + "@" + std::to_string(frame) + " " + PhaseName(phase);
}

/// Records `label` at the current frame and phase in the running test's trace.
inline void Mark(const std::string& label) {
    if (g_trace) g_trace->push_back(At(label, Time::FrameCount(), g_phase));
}

class RoutineFrames : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        Routines::Reset();
        Time::ResetForRun();
        Time::SetTimeScale(1);
        m_trace.clear();
        m_actions.clear();
        m_accumulator = 0;
        g_trace = &m_trace;
        g_phase = Phase::Outside;
    }

    void TearDown() override {
        Routines::Reset();
        Time::ResetForRun();
        g_trace = nullptr;
    }

    static std::shared_ptr<Probe> MakeOwner(const std::string& name) {
        auto owner = std::make_shared<Probe>();
        owner->SetName(name);
        return owner;
    }

    /// Runs `action` in `phase` of frame `frame` (fixed step: before each step's routines; routines: before them,
    /// where the scene operations due would complete; the others: at that step of the frame).
    void On(int frame, Phase phase, std::function<void()> action) {
        m_actions[{frame, phase}].push_back(std::move(action));
    }

    /// One frame of 1/60 s in the frame's order; fixed steps from a 0.02 s accumulator as the frame loop runs them.
    void Frame() {
        const double scaled = Time::BeginFrame(kFrame, (Time::FrameCount() + 1) * kFrame);
        m_accumulator += scaled;
        g_phase = Phase::FixedStep;
        Time::SetInFixedStep(true);
        for (int steps = 0; m_accumulator + 1e-9 >= 0.02 && steps < 16; ++steps) {
            Act(Phase::FixedStep);
            Routines::RunFixedStepPhase();
            m_accumulator -= 0.02;
        }
        Time::SetInFixedStep(false);
        g_phase = Phase::Update;
        Act(Phase::Update);
        g_phase = Phase::Routines;
        Act(Phase::Routines);
        Routines::RunRoutinesPhase();
        g_phase = Phase::LateUpdate;
        Act(Phase::LateUpdate);
        g_phase = Phase::EndOfFrame;
        Routines::RunEndOfFramePhase();
        g_phase = Phase::AfterEndOfFrame;
        Act(Phase::AfterEndOfFrame);
        g_phase = Phase::Outside;
    }

    void RunToFrame(int frame) {
        while (Time::FrameCount() < frame) Frame();
    }

    std::vector<std::string> m_trace;

private:
    void Act(Phase phase) {
        auto it = m_actions.find({Time::FrameCount(), phase});
        if (it == m_actions.end()) return;
        auto actions = std::move(it->second);
        m_actions.erase(it);
        for (auto& action : actions) action();
    }

    std::map<std::pair<int, Phase>, std::vector<std::function<void()>>> m_actions;
    double m_accumulator = 0;
};

/// Sets a flag when destroyed: shows that ending a routine destroyed its frame and the locals in it.
struct Sentinel {
    explicit Sentinel(bool* destroyed) : m_destroyed(destroyed) {}
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { *m_destroyed = true; }
    bool* m_destroyed;
};

} // namespace routine_tests
