// scopeshot: the executable's entry. Parses the command line, starts the engine with its systems and runs frames.

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {
int ModuleAnchor();
}

int main(int argc, char** argv) {
    engine::EngineConfig config;
    if (const int code = app::ParseOptions(argc, argv, config); code >= 0) return code;
    game::ModuleAnchor();
    std::string error;
    if (!engine::Engine::Start(config, error)) {
        engine::Log::Error(error);  // through the log, which shows a quoted name's control bytes escaped
        return 1;
    }
    return engine::Engine::Run();
}
