// The input script: any bytes parse to lines or to one refusal naming the file and line, and every line read
// holds a supported finger, a finite time and a point on a plausible screen.

#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Init();
    engine::input::InputScript script;
    std::string error;
    if (!engine::input::InputScript::Parse(fuzzsupport::Text(data, size), "fuzz.txt", script, error)) {
        FUZZ_CHECK(error.rfind("fuzz.txt:", 0) == 0);
        return 0;
    }
    double last = -1;
    for (const engine::input::InputScript::Line& line : script.Lines()) {
        FUZZ_CHECK(std::isfinite(line.time));
        FUZZ_CHECK(line.time >= last);  // sorted by time
        last = line.time;
        FUZZ_CHECK(line.finger >= 0 && line.finger <= 9);
        FUZZ_CHECK(std::isfinite(line.point.x) && std::isfinite(line.point.y));
        FUZZ_CHECK(std::fabs(line.point.x) <= 16384 && std::fabs(line.point.y) <= 16384);
    }
    // Replayed into the input state (no scene: a line naming an object is refused and skipped), poll by poll.
    for (std::size_t poll = 0; poll <= script.Lines().size() + 1 && !script.IsFinished(); ++poll) {
        script.Apply(1e12, error);
        engine::input::Input::EndPoll();
    }
    engine::input::Input::Reset();
    return 0;
}
