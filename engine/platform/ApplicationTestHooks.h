#pragma once
/// The editor switch's hooks. Only test builds define them (with `Application::SetEditorForTests`); the shipped
/// executable leaves them undefined, so `IsEditor()` there is false with nothing that could turn it on.

namespace engine::platform::testhooks {

/// The switch `SetEditorForTests` set.
[[gnu::weak]] bool EditorForTests();
/// Back to false (`Application::ResetForTests`).
[[gnu::weak]] void ResetEditorForTests();

} // namespace engine::platform::testhooks
