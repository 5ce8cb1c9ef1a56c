// Content scenes and templates: any bytes either build objects or give a refusal naming the file, never a crash or
// an escaping exception. Every input is read both as a scene and as a template.

#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Init();
    const std::string_view text = fuzzsupport::Text(data, size);
    for (const bool asTemplate : {false, true}) {
        std::vector<std::shared_ptr<engine::GameObject>> roots;
        std::string error;
        const bool built = engine::Content::BuildText("fuzz.json", text, asTemplate, roots, error);
        FUZZ_CHECK(built || !error.empty());
        FUZZ_CHECK(built || error.find("fuzz.json") != std::string::npos);
    }
    return 0;
}
