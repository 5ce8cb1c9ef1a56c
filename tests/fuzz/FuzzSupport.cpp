/*
 * Prepares the engine once per process and hands out a single scratch folder that inputs can
 * refill. The setup flag and the folder path are function statics, so calling in again for every
 * input costs almost nothing. Nothing here clears the folder between inputs; a target that needs
 * it empty calls for that itself.
 */
#include "FuzzSupport.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Paths.h"

namespace fuzzsupport {

void Init() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::SetQuiet(std::getenv("SCOPESHOT_FUZZ_LOG") == nullptr);
    engine::Resources::SetRoot(SCOPESHOT_SOURCE_DIR);
    engine::platform::Paths::SetRoot(SCOPESHOT_SOURCE_DIR);
    std::string error;
    engine::Layers::Load(engine::Resources::ContentFolder() + "/physics.json", error);
}

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                           : std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "scopeshot-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("no scratch folder", __FILE__, __LINE__);
        // Gone when the process ends normally; a crashed run leaves it for the look afterwards.
        static const std::string made = pattern;
        // The handler captures nothing, so it reads the static `made`, which was constructed
        // before this registration and is therefore still alive when the handler runs at exit.
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(made, e);
        });
        return pattern;
    }();
    return folder;
}

void EmptyFolder(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

} // namespace fuzzsupport
