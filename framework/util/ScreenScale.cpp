/*
 * Relates the actual screen and interface canvas to the reference size.
 */
#include "framework/util/ScreenScale.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/util/Utility.h"

float ScreenScale::DragScale() {
    if (fOverride != 0.0f) return fOverride;
    const float width = static_cast<float>(engine::platform::Screen::Width());
    const float height = static_cast<float>(engine::platform::Screen::Height());
    // The smaller ratio wins: on 1080 x 1920 the terms are about 0.948 and 1.067, so the scale is
    // 0.948. A zero dimension makes its term, and so the result, 0.
    return std::min(Utility::SafeDivide(REFERENCE_WIDTH, width), Utility::SafeDivide(REFERENCE_HEIGHT, height));
}

float ScreenScale::CanvasWidth() {
    CanvasBehaviour* canvas = InterfaceLoader::Canvas();
    return canvas ? canvas->Width() : 0.0f;
}

float ScreenScale::CanvasHeight() {
    CanvasBehaviour* canvas = InterfaceLoader::Canvas();
    return canvas ? canvas->Height() : 0.0f;
}
