#pragma once
/// The preference store: integers, floats and texts by key, kept in memory and written to `<folder>/prefs.json`.
///
/// A key holds one type at a time: reading it as another type gives the default, and a write replaces the type. Writes
/// are visible to reads at once; the file follows at the next flush point: `Save()`, the end of any frame that changed
/// an entry (`FlushIfChanged`), pause, and the quit sequence (`Flush`).
///
/// File: {"format": "scopeshot-prefs", "version": 1, "entries": {key: {"int" | "float" | "string": value}}}, keys in
/// sorted order, floats in the shortest text that reads back to the same float.
///
/// Writing is atomic (temporary file in the same folder, synced, renamed over the file, folder synced), and durable
/// writes are kept to at most one a frame: none for a frame that changed nothing, and a save or pause flush counts as
/// the frame's write, its later changes going out at the end of the next frame. A failed write keeps the values in
/// memory and the old file whole, is logged once (again only after a write has succeeded in between) and is retried at
/// the next flush point. Temporary files left by a process killed midway are removed at `Open`.
///
/// At `Open` a readable, sound file is copied to `prefs.last-good.json` (once a session, not at every flush: each
/// flush already replaces the file whole). A damaged one (not JSON, wrong format or version, a value of the wrong
/// kind, an integer outside 32 bits, a float outside the float range, a NUL byte) is renamed
/// `prefs.json.damaged-<timestamp>-<n>` with the first n from 1 that names no existing file, so earlier damaged copies
/// survive; one line is logged and the last good copy is used, else the store starts empty. A file that exists but
/// cannot be read (another user's, an I/O error) is renamed aside the same way; where even that fails it stays where
/// it is and the store never writes over it this session.
///
/// `Open` and the flushes work on any folder, so a test or a fuzzer can run them on a temporary one.
///
/// Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    /// The integer stored under `key`, or `defaultValue` when none is or the key holds another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// The float stored under `key`, or `defaultValue` when none is or the key holds another type.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// The text stored under `key`, or `defaultValue` when none is or the key holds another type.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    /// Stores an integer under `key`, replacing any value of any type.
    static void SetInt(std::string_view key, int value);
    /// Stores a float under `key`, replacing any value of any type. NaN and infinities have no file form: refused
    /// with a log line, the key keeps its value.
    static void SetFloat(std::string_view key, float value);
    /// Stores a text under `key`, replacing any value of any type. Bytes that are not UTF-8 are written as U+FFFD.
    static void SetString(std::string_view key, std::string_view value);

    /// True when `key` holds a value of any type.
    static bool HasKey(std::string_view key);
    /// Removes `key`; nothing when it is not there.
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();
    /// Writes the file now when any entry differs from it; the game's explicit save. When the frame has already made
    /// its durable write, the save is made at the end of the next frame.
    static void Save();

    // --- engine use: the application's start, frame loop, pause and quit ---

    /// Starts the store on `<folder>/prefs.json` (the folder must exist), replacing whatever is in memory: loads the
    /// file, or recovers from a damaged one as described above. Missing file: an empty store.
    static void Open(const std::string& folder);
    /// The end-of-frame flush: writes when an entry changed since the last write attempt, so a failing disk is
    /// retried once per changing frame rather than every frame, and not when a save or pause flush already wrote in
    /// this frame (the next frame's flush takes the change). True when the file holds the current entries.
    static bool FlushIfChanged();
    /// The pause and quit flush: writes when any entry differs from the file, whatever the frame wrote already. True
    /// when the file holds the current entries. Without `Open`: nothing, false.
    static bool Flush();
    /// Forgets the folder and the entries without writing (call `Flush` first); the timestamp source stays.
    static void Close();
    /// True when some entry differs from the file (unwritten change, failed write, or a recovered damaged file).
    static bool IsDirty();
    /// True between `Open` and `Close`.
    static bool IsOpen();
    /// `<folder>/prefs.json`, or "" when not open.
    static std::string FilePath();

    /// The file's text for the entries in memory, exactly as a flush writes it.
    static std::string FileText();
    /// Replaces the entries in memory with those of `text` (the file's bytes) without touching any
    /// file. False with the reason in `reason` when a file holding `text` would be refused as damaged; the entries
    /// are then left as they were. With `FileText`, a round trip over a byte buffer.
    static bool LoadFromText(const std::string& text, std::string& reason);

    /// Where the `<timestamp>` of a damaged copy's name comes from (the engine's clock). Characters other than
    /// letters, digits, "-", "_" and "." become "-". Without a source the name is `prefs.json.damaged-<n>`.
    static void SetTimestampSource(std::function<std::string()> source);
};

} // namespace engine
