/*
 * Holds the process-wide application settings and the callback lists for window closing,
 * background pauses and the first scene load. Everything mutable sits in one state object reached
 * through a single accessor, while quitting, focus and headless answers are forwarded to the
 * engine. Callback lists are copied before they run, so a callback may change the registrations
 * without disturbing the loop.
 */
#include "engine/platform/Application.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/ApplicationTestHooks.h"

#ifndef SCOPESHOT_VERSION
#define SCOPESHOT_VERSION "0.0.0"
#endif

namespace engine::platform {

namespace {
struct ApplicationState {
    bool runInBackground = true;
    bool paused = false;
    int targetFrameRate = -1;
    // Shared by quit checks and pause listeners. It starts at 1 because 0 is the answer for an
    // empty function, and a reset leaves it alone, so an old token cannot match a newer check.
    int nextToken = 1;
    std::vector<std::pair<int, std::function<bool()>>> quitChecks;
    std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners;
    std::vector<std::function<void()>> afterFirstScene;
    bool ranAfterFirstScene = false;
};
// Built on first use, so registrations made during static start-up work whatever order the source
// files are initialised in.
ApplicationState& A() {
    static ApplicationState state;
    return state;
}
} // namespace

RuntimePlatform Application::Platform() { return RuntimePlatform::LinuxDesktop; }
// The hook is a weak symbol whose address is null when undefined, so it must be tested before the
// call.
bool Application::IsEditor() { return testhooks::EditorForTests && testhooks::EditorForTests(); }
bool Application::UsesMousePointer() { return true; }
bool Application::IsHeadless() { return Engine::Config().headless; }
bool Application::IsFocused() { return Engine::IsFocused(); }
std::string Application::ProductName() { return "Scopeshot"; }
std::string Application::Version() { return SCOPESHOT_VERSION; }

void Application::Quit() { Engine::Quit(); }

int Application::AddWantsToQuit(std::function<bool()> check) {
    if (!check) return 0;
    const int token = A().nextToken++;
    A().quitChecks.emplace_back(token, std::move(check));
    return token;
}

void Application::RemoveWantsToQuit(int token) {
    auto& checks = A().quitChecks;
    for (auto it = checks.begin(); it != checks.end(); ++it)
        if (it->first == token) {
            // Erasing invalidates the iterator, so the loop has to end here; tokens are unique, so
            // there is no second match.
            checks.erase(it);
            return;
        }
}

bool Application::ConfirmWindowClose() {
    // A snapshot: a check may add or remove checks.
    const auto checks = A().quitChecks;
    bool accepted = true;
    // Answers of true, false, true still call all three checks and return false; with no checks
    // the close is accepted. A check removed during this pass still runs from the copy.
    for (const auto& [token, check] : checks)
        if (!check()) accepted = false;
    return accepted;
}

bool Application::RunInBackground() { return A().runInBackground; }
void Application::SetRunInBackground(bool run) { A().runInBackground = run; }
bool Application::IsPaused() { return A().paused; }

int Application::TargetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    A().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

void Application::AfterFirstSceneLoad(std::function<void()> fn) {
    if (fn) A().afterFirstScene.push_back(std::move(fn));
}

void Application::RunAfterFirstSceneLoad() {
    ApplicationState& a = A();
    if (a.ranAfterFirstScene) return;
    // Set before the functions run, so a nested call returns at once.
    a.ranAfterFirstScene = true;
    // A function registered while these run is not called in this pass. The stored list is kept,
    // so it runs again after a reset.
    const auto functions = a.afterFirstScene;
    for (const auto& fn : functions) fn();
}

void Application::EnterBackgroundPause() {
    ApplicationState& a = A();
    if (a.paused) return;
    // Set before anyone is notified: listeners already see the paused state, and a repeated call
    // sends no second notice.
    a.paused = true;
    const auto listeners = a.pauseListeners;
    for (const auto& [token, listener] : listeners) listener(true);
    // Pause notices reach the components and flush the preferences.
    Engine::NotifyPause(true);
}

void Application::LeaveBackgroundPause() {
    ApplicationState& a = A();
    if (!a.paused) return;
    a.paused = false;
    const auto listeners = a.pauseListeners;
    for (const auto& [token, listener] : listeners) listener(false);
    Engine::NotifyPause(false);
}

int Application::AddPauseListener(std::function<void(bool)> listener) {
    if (!listener) return 0;
    const int token = A().nextToken++;
    A().pauseListeners.emplace_back(token, std::move(listener));
    return token;
}

void Application::RemovePauseListener(int token) {
    auto& listeners = A().pauseListeners;
    for (auto it = listeners.begin(); it != listeners.end(); ++it)
        if (it->first == token) {
            listeners.erase(it);
            return;
        }
}

void Application::ResetForTests() {
    ApplicationState& a = A();
    if (testhooks::ResetEditorForTests) testhooks::ResetEditorForTests();
    a.runInBackground = true;
    a.paused = false;
    a.targetFrameRate = -1;
    a.quitChecks.clear();
    a.ranAfterFirstScene = false;
    // Pause listeners and first-scene functions are registered once per process, at static start-up: they stay.
}

} // namespace engine::platform
