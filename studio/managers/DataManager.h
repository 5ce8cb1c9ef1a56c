#pragma once
/// The studio library's data service: shipped "Data/" texts, web texts, images and videos through a file cache on the
/// device, and small parsing and colour helpers. All operations are static; the live manager (the first one; a later
/// one makes its own object inactive) only hosts the loading routines. A cached file is used for as long as it
/// exists: this class never refreshes, expires or deletes one. Web addresses go through the engine's web request,
/// which on the desktop serves local files only, so a real web fetch brings nothing.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/platform/DateTime.h"

namespace engine::ui {
class RawImage;
}
namespace engine::platform {
class VideoPlayer;
}

namespace Ardentix::Standard {

class DataManager : public engine::Component {
public:
    /// A text buffer shared between a loading routine and its caller, who may fill it too.
    using TextBuffer = std::shared_ptr<std::string>;

    /// The live manager; set by the first one at its creation and never cleared.
    inline static engine::Ref<DataManager> Instance;
    /// Never filled (the name lists in use belong to the opponent-name service).
    inline static std::vector<std::string> EnglishNamesMake;
    inline static std::vector<std::string> EnglishNamesGenerated;

    /// Does nothing.
    static void LoadDataFromLocal() {}

    /// The content of the shipped text "Data/<fileName>"; "" with an error line when it is missing, empty, or the
    /// name would leave the data folder.
    static std::string GetStringFromLocalText(const std::string& fileName);
    /// The integers between the commas, in order; "" gives none; pieces that are not integers are skipped.
    static std::vector<int> StringToIntList(std::string_view text);
    /// The part after the last '/' (the whole text without one).
    static std::string GetFileNameFromUrl(const std::string& url);
    /// Creates (with parents) the folder of a file path: the text up to its last '/'.
    static void FindAndCreateFolder(const std::string& localPath);
    /// The first tab-separated column of the first line read as "yy.MM.dd" (three dot-separated parts) or
    /// "yy.MM.dd.HH", years 2000 + yy; the earliest date (logged) when it fits neither.
    static engine::platform::DateTime GetDateTime(const std::string& text);

    /// Starts `LoadCachedWebTextRoutine` on the live manager.
    static void LoadCachedWebText(const TextBuffer& buffer, const std::string& localPath, const std::string& url);
    /// Clears the buffer; a cached file fills it; otherwise waits until someone fills it, then caches that text.
    static engine::Routine LoadCachedWebTextRoutine(TextBuffer buffer, std::string localPath, std::string url);
    /// Deliberately fetches nothing: waits one frame and leaves the buffer unchanged.
    static engine::Routine LoadWebTextRoutine(TextBuffer buffer, std::string url);
    /// Fetches the address (waiting while offline) and hands its text to `parse`; gives up after 11 failed attempts.
    static engine::Routine LoadWebTextAndParseRoutine(std::string url, engine::Action<const std::string&> parse);

    /// Starts `LoadCachedWebImageRoutine` on the live manager.
    static void LoadCachedWebImage(const std::string& localPath, const std::string& url, engine::ui::RawImage* rawImage,
                                   engine::Action<> finishAction);
    /// A cached PNG or JPEG file, else a download (cached on success, retried every second without limit), shown on
    /// `rawImage` (if any), then `finishAction`.
    static engine::Routine LoadCachedWebImageRoutine(std::string localPath, std::string url,
                                                     engine::Ref<engine::ui::RawImage> rawImage,
                                                     engine::Action<> finishAction);
    /// True for bytes starting with the PNG signature or the JPEG/JFIF header; otherwise logs "Texture cannot be
    /// loaded".
    static bool CheckPngFile(const std::vector<std::uint8_t>& bytes);

    /// Starts `LoadCachedWebVideoRoutine` on the live manager.
    static void LoadCachedWebVideo(const std::string& localPath, const std::string& url,
                                   engine::platform::VideoPlayer* videoPlayer, engine::Action<> finishAction);
    /// A cached video file, else a download (cached on success, retried every second without limit), set as the
    /// player's source, then `finishAction` at once when prepared, else one frame later.
    static engine::Routine LoadCachedWebVideoRoutine(std::string localPath, std::string url,
                                                     engine::Ref<engine::platform::VideoPlayer> videoPlayer,
                                                     engine::Action<> finishAction);

    /// Hue-saturation-value with the value halved; alpha 1.
    static engine::Color ConvertColorValueInHalf(const engine::Color& color);
    /// Hue-saturation-value with the value times (1 - ratio); alpha 1.
    static engine::Color ReduceColorValueByRatio(const engine::Color& color, float ratio);

    /// The value of an enumeration with registered names whose name equals `text` (trimmed) ignoring case, in table
    /// order; the first value when none does.
    template <class T>
    static T GetEnumFromString(std::string_view text);

    /// The creation step: the singleton rule.
    void Awake() override;

private:
    static std::string Lower(std::string_view text);
    static DataManager* Host(const char* operation);
};

template <class T>
T DataManager::GetEnumFromString(std::string_view text) {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    const auto& table = engine::EnumNames<T>::Table();
    if (table.empty()) {
        engine::Log::Warning("DataManager.GetEnumFromString: the enumeration has no registered names");
        return T{};
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    const std::string wanted = first == std::string_view::npos ? "" : Lower(text.substr(first, last - first + 1));
    for (const auto& [name, value] : table)
        if (Lower(name) == wanted) return value;
    return table.front().second;
}

} // namespace Ardentix::Standard
