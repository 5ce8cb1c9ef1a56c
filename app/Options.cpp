/*
 * Turns the command line into an engine configuration and settles the two folders the program
 * depends on. Parsing comes first, then the seed check, then the search for the content root,
 * which must hold the scene build list before the run may go on. Some options are written straight
 * into the configuration while parsing, so after an error it may be partly filled.
 */
#include "app/Options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

namespace app {

namespace fs = std::filesystem;

static bool HasContent(const fs::path& root) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path count as false instead of
    // throwing.
    return fs::is_regular_file(root / "content" / "scenes" / "build.json", ec);
}

std::string FindRoot(const std::string& given, const char* argv0) {
    if (!given.empty()) return given;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link, argv[0] is resolved against the current directory.
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    if (!exe.empty()) {
        const fs::path dir = exe.parent_path();
        if (HasContent(dir)) return dir.string();
#ifdef SCOPESHOT_DATA_FROM_BIN
        // The installed layout: bin/scopeshot beside share/scopeshot/{content,data}.
        const fs::path installed = (dir / SCOPESHOT_DATA_FROM_BIN).lexically_normal();
        if (HasContent(installed)) return installed.string();
#endif
    }
    // Returned untested, like an explicit root; ParseOptions does the final content check.
    return SCOPESHOT_SOURCE_DIR;
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/scopeshot";
    if (const char* home = std::getenv("HOME"); home && home[0]) return std::string(home) + "/.local/share/scopeshot";
    return "./scopeshot-data";
}

int ParseOptions(int argc, char** argv, engine::EngineConfig& config) {
    CLI::App cli{"scopeshot: drag to turn the rifle scope, release to fire"};
    std::string root, dataDir, seedText;
    bool headless = false;
    // Stays -1 when --frames is absent, since the option itself rejects negative values.
    int frames = -1;
    cli.add_flag("--headless", headless, "Run without a window, with fixed 1/60 s frames");
    cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--input", config.inputScript, "Replay timed touches and keys from FILE")->check(CLI::ExistingFile);
    cli.add_option("--screenshot", config.screenshot, "Write the last frame as a PNG to FILE");
    cli.add_option("--data-dir", dataDir, "Where preferences, caches and events go");
    cli.add_option("--seed", seedText, "Seed of the random draws");
    cli.add_option("--clock", config.clock, "Start time \"yyyy-MM-dd HH:mm:ss\"");
    cli.add_option("--root", root, "Folder holding content/ and data/")->check(CLI::ExistingDirectory);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "error: %s (see --help)\n", e.what());
        return 2;
    }
    if (!seedText.empty()) {
        char* end = nullptr;
        // strtoull sets errno on overflow but never clears it, so a stale value would reject a
        // good seed.
        errno = 0;
        const unsigned long long v = std::strtoull(seedText.c_str(), &end, 10);
        // The minus sign needs its own test because strtoull wraps negatives:
        // "-18446744073709551615" would come back as 1 and pass the range check. A non-null
        // character at end rejects trailing text such as "12x".
        if (errno || !end || *end || seedText[0] == '-' || v > 0xFFFFFFFFull) {
            std::fprintf(stderr, "error: --seed: expected a number from 0 to 4294967295, got \"%s\"\n",
                         seedText.c_str());
            return 2;
        }
        config.seed = static_cast<std::uint32_t>(v);
    }
    config.headless = headless;
    config.frames = frames;
    config.wantPicture = !config.screenshot.empty();
    config.root = FindRoot(root, argc > 0 ? argv[0] : nullptr);
    if (!HasContent(config.root)) {
        std::fprintf(stderr, "error: no content/scenes/build.json under %s\n", config.root.c_str());
        return 2;
    }
    if (!dataDir.empty() && dataDir[0] != '/') dataDir = fs::absolute(dataDir).string();
    config.dataDir = dataDir.empty() ? DefaultDataDir() : dataDir;
    return -1;
}

} // namespace app
