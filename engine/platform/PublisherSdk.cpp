/*
 * Keeps a ready flag and turns each level event into one JSON line at the end of a file. The three
 * event methods share one append routine, which looks up the data folder, opens, writes and closes
 * on each call, and does not consult the ready flag.
 */
#include "engine/platform/PublisherSdk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"

namespace engine::platform {

namespace {

bool g_ready = false;
// Set by a failed append and cleared by a successful one: fail, fail, success, fail logs two
// warnings.
bool g_reportedFailure = false;

bool WriteAll(int fd, const std::string& line) {
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        // An interrupted call wrote nothing and is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A short write continues where it stopped: if 40 of 60 bytes were taken, the next call
        // offers the last 20.
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Opened per event with O_APPEND and written in one call, so a line reaches the file whole even when the run ends
// right after, and the data folder may change between events (tests).
void Append(const char* event, int level) {
    // The ordered type keeps keys in insertion order; the plain json type would sort them.
    nlohmann::ordered_json record;
    record["event"] = event;
    record["level"] = level;
    record["frame"] = engine::Time::FrameCount();
    const std::string line = record.dump() + "\n";

    const std::string path = Paths::DataFolder() + "/events.jsonl";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    const bool written = fd >= 0 && WriteAll(fd, line);
    // Saved before close, which may change errno.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (written) {
        g_reportedFailure = false;
        return;
    }
    if (!g_reportedFailure) Log::Warning("cannot append to " + path + ": " + std::strerror(error));
    g_reportedFailure = true;
}

} // namespace

void PublisherSdk::Initialize(const std::function<void()>& ready) {
    // Set before the callback runs, so code inside it already sees IsReady() as true.
    g_ready = true;
    if (ready) ready();
}

bool PublisherSdk::IsReady() { return g_ready; }

void PublisherSdk::LevelStarted(int level) { Append("level_started", level); }
void PublisherSdk::LevelCompleted(int level) { Append("level_completed", level); }
void PublisherSdk::LevelFailed(int level) { Append("level_failed", level); }

void PublisherSdk::Reset() { g_ready = false; }

} // namespace engine::platform
