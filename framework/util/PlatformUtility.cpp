/*
 * Answers platform questions from the engine's application state, builds data paths and turns
 * seconds into the vibrator's milliseconds.
 */
#include "framework/util/PlatformUtility.h"

#include <cstdint>

#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "framework/util/AndroidVibrator.h"

bool PlatformUtility::IsEditor() { return engine::platform::Application::IsEditor(); }

bool PlatformUtility::IsDevice() { return !IsEditor(); }

bool PlatformUtility::IsWindows() {
    return engine::platform::Application::IsEditor() || engine::platform::Application::UsesMousePointer();
}

std::string PlatformUtility::StreamingAssetsPath(const std::string& fileName) {
    return engine::platform::Paths::StreamingAssets() + "/" + fileName;
}

void PlatformUtility::Vibrate(float seconds) {
    // 0.25 seconds becomes 250; anything under one millisecond becomes 0.
    AndroidVibrator::Vibrate(static_cast<std::int64_t>(seconds * 1000.0f));
}
