// The editor switch exists in test builds only: the engine library reads it through weak hooks that the shipped
// executable leaves undefined.

#include "engine/platform/Application.h"
#include "engine/platform/ApplicationTestHooks.h"

namespace {
bool g_editor = false;
} // namespace

namespace engine::platform {

namespace testhooks {
bool EditorForTests() { return g_editor; }
void ResetEditorForTests() { g_editor = false; }
} // namespace testhooks

void Application::SetEditorForTests(bool editor) { g_editor = editor; }

} // namespace engine::platform
