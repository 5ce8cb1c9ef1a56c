/*
 * Loads the list of promoted apps, stores it on the device and chooses which one to show. Start
 * launches a routine that fetches a version date, takes the data text from the cache or the web,
 * and passes it to LoadNativeDatas, which fills the static lists. LoadNativeData later reads those
 * lists together with the index, show count and tap flag kept in the preferences, so the rotation
 * survives a restart. The event is raised last, when the lists are ready for its listeners.
 */
#include "studio/housead/HouseAdManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/VideoPlayer.h"
#include "studio/ads/PublishManager.h"
#include "studio/extensions/TimeExtensions.h"
#include "studio/managers/DataManager.h"
#include "studio/managers/DeviceManager.h"

namespace Ardentix::Standard {

namespace plat = engine::platform;

namespace {

constexpr std::string_view kPackagePrefix = "com.ardentix.";
// The closing slash is part of the test: it ends the host name, so a longer host that merely
// begins with the same letters does not match.
constexpr std::string_view kStoreHost = "https://play.google.com/";
constexpr std::string_view kPlainStoreHost = "http://play.google.com/";

// substr shortens the range when the text is shorter than the prefix, so such a text compares
// unequal instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool Reachable() { return plat::Reachability::Current() != plat::NetworkReachability::NotReachable; }

// Keeps empty parts, so column numbers stay fixed: "a", tab, tab, "b" gives three parts with an
// empty one in the middle. An empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

/// Column `index` of a row; missing columns read as empty.
std::string Column(const std::vector<std::string>& columns, std::size_t index) {
    return index < columns.size() ? columns[index] : std::string();
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: isalnum requires it, and the shift below then yields 0 to 15. A
    // slash, 0x2F, becomes "%2F" from the digits 2 and 15.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

/// A bare file name of safe characters, not "." or "..".
bool IsSafeFileName(std::string_view name) {
    // The two dot names consist of permitted characters, so they need their own test. The
    // character test refuses slashes, backslashes and colons, which keeps the name a single path
    // component.
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    });
}

/// Reads one block of rows from `line` until a row with an empty column 1 (or fewer than 2 columns), or the end of
/// the lines; returns the index of that ending row. The flag is set when any row's app is not installed.
std::size_t ReadBlock(const std::vector<std::string>& lines, std::size_t line, std::vector<HouseAdNativeData>& into,
                      bool& haveToShow) {
    for (; line < lines.size(); ++line) {
        const std::vector<std::string> columns = Split(lines[line], '\t');
        // A blank line splits into one column, so it ends the block just as a heading row with an
        // empty second column does.
        if (columns.size() < 2 || columns[1].empty()) break;
        HouseAdNativeData data;
        data.androidPackageName = columns[1];
        // A name without a dot is a short form: "chess" gets the prefix in front, while a name
        // with a dot is kept whole.
        if (data.androidPackageName.find('.') == std::string::npos)
            data.androidPackageName.insert(0, kPackagePrefix);
        data.androidStoreLink = Column(columns, 2);
        // Only a link onto the Android store is opened as given; anything else becomes the package's store page.
        if (!StartsWith(data.androidStoreLink, kStoreHost) && !StartsWith(data.androidStoreLink, kPlainStoreHost))
            data.androidStoreLink = HouseAdManager::StorePage(data.androidPackageName);
        // Looked up once per parse. An app installed afterwards still counts as not installed
        // until the lists are read again.
        data.installed = DeviceManager::IsPackageInstalled(data.androidPackageName);
        data.iosPackageName = Column(columns, 3);
        data.iosStoreLink = Column(columns, 4);
        data.videoFileName = Column(columns, 5);
        data.gameName = Column(columns, 6);
        data.contents = Column(columns, 7);
        if (!data.installed) haveToShow = true;
        into.push_back(std::move(data));
    }
    return line;
}

} // namespace

void HouseAdManager::Awake() {
    // The first manager keeps the place. A later one returns before it can replace the instance
    // that the static methods use.
    if (instance && instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    instance = this;
}

void HouseAdManager::Start() {
    if (instance.Get() != this) return;
    // The cached lists fill the gap while the routine below waits for the network. Its own parse
    // later replaces them.
    if (!Reachable()) LoadLocalNativeDataRoutine();
    StartRoutine(LoadNativeDataRoutine());
}

std::string HouseAdManager::StorePage(const std::string& packageName) {
    return std::string(kStoreHost) + "store/apps/details?id=" + PercentEncode(packageName);
}

std::string HouseAdManager::WebTextUrl(const std::string& fileName) {
    if (!PublishManager::Instance) return {};
    const std::string url = PublishManager::Domain() + "/" + PublishManager::ControllerFolder() + "/" + fileName;
    // The whole address is checked, after joining, and the empty result is what tells
    // LoadNativeDataRoutine to fetch nothing.
    return StartsWith(url, "https://") ? url : std::string();
}

std::string HouseAdManager::NativeDataCachePath() {
    HouseAdManager* live = instance.Get();
    if (!live) return {};
    if (!IsSafeFileName(live->nativeDataTextFile)) {
        engine::Log::Warning("HouseAdManager: unusable data text file name \"" + live->nativeDataTextFile + "\"");
        return {};
    }
    return plat::Paths::ResolveInside(plat::Paths::CacheFolder(), live->nativeDataTextFile);
}

void HouseAdManager::LoadNativeDatas(const std::string& text) {
    // Cleared first, so that a cache parse followed by a web parse does not list every ad twice.
    NativeBoostDatas.clear();
    NativeNormalDatas.clear();
    // ReadBlock can raise these flags but not lower them, so they must be reset before each parse.
    HaveToShowNativeBoost = false;
    HaveToShowNativeNormal = false;

    // Windows line ends are reduced to a plain newline. Otherwise a heading row that ends right
    // after its tab would have a carriage return in column 1, would not count as empty, and would
    // be read as an app.
    std::string unified;
    unified.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) unified += text[i];
    const std::vector<std::string> lines = Split(unified, '\n');

    NativeVideoFolderUrl = lines.empty() ? std::string() : Column(Split(lines[0], '\t'), 1);
    if (!NativeVideoFolderUrl.empty() && !StartsWith(NativeVideoFolderUrl, "https://")) {
        engine::Log::Warning("HouseAdManager: the video folder is not an https address: " + NativeVideoFolderUrl);
        NativeVideoFolderUrl.clear();
    }
    const std::size_t heading = ReadBlock(lines, 2, NativeBoostDatas, HaveToShowNativeBoost);
    ReadBlock(lines, heading + 1, NativeNormalDatas, HaveToShowNativeNormal);
}

void HouseAdManager::LoadLocalNativeDataRoutine() {
    const std::string path = NativeDataCachePath();
    if (path.empty() || !plat::Files::Exists(path)) return;
    const std::optional<std::string> text = plat::Files::ReadAllText(path);
    if (!text) return;
    LoadNativeDatas(*text);
    LoadedNativeData = true;
}

engine::Routine HouseAdManager::LoadNativeDataRoutine() {
    while (!Reachable()) co_await TimeExtensions::WaitForSecondsRealtime(1.0f);

    // The addresses are built after the network wait, so they use the PublishManager settings in
    // force at that moment.
    const std::string versionUrl = WebTextUrl(nativeVersionTextFile);
    const std::string dataUrl = WebTextUrl(nativeDataTextFile);
    const std::string cachePath = NativeDataCachePath();
    if (versionUrl.empty() || dataUrl.empty()) {
        engine::Log::Warning(PublishManager::Instance
                                 ? "HouseAdManager: the web folder is not an https address; nothing is fetched"
                                 : "HouseAdManager: no PublishManager; house-ad data is not fetched");
        co_return;
    }
    const WebTextLoader load = LoadWebText ? LoadWebText : WebTextLoader(&DataManager::LoadWebTextRoutine);

    // The loader and this routine share ownership of the buffer, and non-empty text in it is the
    // sole sign that a fetch has finished.
    auto buffer = std::make_shared<std::string>();
    StartRoutine(load(buffer, versionUrl));
    // Here the fetch brings nothing, so this waits for as long as the app runs: deliberate, the widget then keeps
    // the state the scene gave it.
    while (buffer->empty()) co_await engine::Wait::NextFrame();
    nativeUpdateDate = DataManager::GetDateTime(*buffer);
    // Without this the wait for the data text would end at once and the version text would be
    // parsed as data.
    buffer->clear();

    std::optional<std::string> cached;
    // The cache serves when its stored date is at least the web's date and the file can be read.
    // If either fails, cached stays unset and the data is fetched.
    if (LastUpdateHouseAdNative() >= nativeUpdateDate && !cachePath.empty() && plat::Files::Exists(cachePath))
        cached = plat::Files::ReadAllText(cachePath);
    if (cached) {
        *buffer = std::move(*cached);
    } else {
        StartRoutine(load(buffer, dataUrl));
        while (buffer->empty()) co_await engine::Wait::NextFrame();
        // The new date is stored only once the text is in the cache, so that a run ending before that fetches the
        // data again next time instead of keeping the old text as new.
        if (!cachePath.empty()) {
            DataManager::FindAndCreateFolder(cachePath);
            if (plat::Files::WriteAllText(cachePath, *buffer)) UpdateLastHouseAdNativeDate(nativeUpdateDate);
        }
    }
    LoadNativeDatas(*buffer);
    LoadedNativeData = true;
    // Raised after the lists and the loaded flag are set, so a listener that reads them sees the
    // new data.
    LoadNativeDataEndAction.Invoke();
}

void HouseAdManager::StartVideo(const HouseAdNativeData& data, plat::VideoPlayer* video) {
    HouseAdManager* live = instance.Get();
    // The live manager is needed because the download runs as one of its routines.
    if (!live || !video) return;
    const std::string& name = data.videoFileName;
    std::string url;
    std::string fileName;
    // Three cases: a full https address is used as it is; other text containing "http" is refused,
    // as is a plain name when no folder is known; a remaining name is joined to the folder. An
    // empty name passes here but fails the file name test below.
    if (StartsWith(name, "https://")) {
        url = name;
        fileName = DataManager::GetFileNameFromUrl(name);
    } else if (name.find("http") != std::string::npos || NativeVideoFolderUrl.empty()) {
        engine::Log::Warning("HouseAdManager: no usable address for the video \"" + name + "\"");
        return;
    } else {
        url = NativeVideoFolderUrl + "/" + name;
        fileName = name;
    }
    const std::string path =
        IsSafeFileName(fileName) ? plat::Paths::ResolveInside(plat::Paths::CacheFolder(), fileName) : std::string();
    if (path.empty()) {
        engine::Log::Warning("HouseAdManager: unusable video file name \"" + fileName + "\"");
        return;
    }
    live->StartRoutine(DataManager::LoadCachedWebVideoRoutine(path, url, engine::Ref<plat::VideoPlayer>(video), {}));
}

int HouseAdManager::LoadNativeData(plat::VideoPlayer* video, engine::ui::RawImage* /*image*/, std::string& storeLink,
                                   std::string& gameName, std::string& contents, bool& haveToLoad) {
    // ReadBlock raises a flag only for a block that also gains a row, so this matters just when
    // the public statics were changed elsewhere.
    if ((HaveToShowNativeBoost && NativeBoostDatas.empty()) || (HaveToShowNativeNormal && NativeNormalDatas.empty()))
        return 0;
    // Both lists share one stored index. A switch from boost to normal carries the position over,
    // and the range test below catches an index past the new end.
    const std::vector<HouseAdNativeData>& list = HaveToShowNativeBoost ? NativeBoostDatas : NativeNormalDatas;
    if (list.empty()) return 0;
    const HouseAdManager* live = instance.Get();
    const int defaultShows = live ? live->defaultShowNum : 3;
    const int clickedShows = live ? live->clickedShowNum : 6;
    const int length = static_cast<int>(list.size());

    const int stored = NativeIndex();
    int index = stored;
    const int shows = NativeShowNum();
    const bool clicked = NativeClicked();
    const auto inList = [length](int i) { return i >= 0 && i < length; };
    // With limits 3 and 6, an ad shown 4 times gives way if it was not tapped and stays if it was.
    // An index out of range or an app now marked installed forces a change at once. The count is
    // only read and reset in this method; raising it is left to the caller.
    const bool change = (clicked && shows >= clickedShows) || (!clicked && shows >= defaultShows) || !inList(index) ||
                        list[static_cast<std::size_t>(index)].installed;
    if (change) {
        SetNativeShowNum(0);
        SetNativeClicked(false);
        // Non-negative modulo: the stored index is user-editable.
        const auto wrap = [length](long long i) { return static_cast<int>(((i % length) + length) % length); };
        // Widened before adding 1, so a stored index at the int maximum does not overflow. In a
        // list of 4, index 3 leads to 0 and a stored -3 leads to 2.
        index = wrap(static_cast<long long>(index) + 1);
        int tries = 0;
        // Skips installed apps and stops after one full round, so a list with nothing left to
        // promote cannot loop forever. In a list of 3 with index 1 stored and app 2 installed, the
        // search goes from 2 to 0.
        while (tries < length && list[static_cast<std::size_t>(index)].installed) {
            index = wrap(static_cast<long long>(index) + 1);
            ++tries;
        }
        // When every app is installed, the search ends one place past the start. Going back to the
        // stored index keeps the position from creeping forward on each call.
        if (list[static_cast<std::size_t>(index)].installed) index = stored;
        SetNativeIndex(index);
        // A new ad must be loaded even if the caller did not ask, since its outputs still describe
        // the previous one.
        haveToLoad = true;
    }
    // The range is tested again because the step above may have restored a stored index outside
    // the list. The outputs then keep their old values and haveToLoad stays set.
    if (!haveToLoad || !inList(index)) return index;

    const HouseAdNativeData& data = list[static_cast<std::size_t>(index)];
    StartVideo(data, video);
    storeLink = data.androidStoreLink;
    gameName = data.gameName;
    contents = data.contents;
    haveToLoad = false;
    return index;
}

bool HouseAdManager::CheckAndroidVersion() {
    int version = 0;
    // A device that reports no version number passes: level 20 gives false, while level 21 or an
    // unknown level gives true.
    return !(DeviceManager::GetAndroidVersionNum(version) && version <= 20);
}

int HouseAdManager::NativeIndex() { return engine::Preferences::GetInt("NativeIndex", 0); }
void HouseAdManager::SetNativeIndex(int index) { engine::Preferences::SetInt("NativeIndex", index); }
int HouseAdManager::NativeShowNum() { return engine::Preferences::GetInt("NativeShowNum", 0); }
void HouseAdManager::SetNativeShowNum(int count) { engine::Preferences::SetInt("NativeShowNum", count); }
bool HouseAdManager::NativeClicked() { return engine::Preferences::GetInt("NativeClicked", 0) == 1; }
void HouseAdManager::SetNativeClicked(bool clicked) { engine::Preferences::SetInt("NativeClicked", clicked ? 1 : 0); }
bool HouseAdManager::HouseAdPopupState() { return engine::Preferences::GetInt("HouseAdPopupState", 1) == 1; }
void HouseAdManager::SetHouseAdPopupState(bool state) {
    engine::Preferences::SetInt("HouseAdPopupState", state ? 1 : 0);
}

plat::DateTime HouseAdManager::StoredDate(const char* prefix) {
    // One flag for the whole process, shared by both date prefixes, so the warning is logged once
    // at the most.
    static bool reported = false;
    if (!PublishManager::Instance && !reported) {
        reported = true;
        engine::Log::Warning("HouseAdManager: no PublishManager; its release date reads as the earliest moment");
    }
    const plat::DateTime release = PublishManager::ReleaseDate();
    const std::string p(prefix);
    // Each part falls back to the release date separately, under keys such as "HouseAdNativeYear".
    // With nothing stored, the result is the release date to the hour.
    const int year = engine::Preferences::GetInt(p + "Year", release.Year());
    const int month = engine::Preferences::GetInt(p + "Month", release.Month());
    const int day = engine::Preferences::GetInt(p + "Day", release.Day());
    const int hour = engine::Preferences::GetInt(p + "Hour", release.Hour());
    // Parts out of range (the store is user-editable) read as the earliest moment, so the data counts as old.
    return plat::DateTime(year, month, day, hour);
}

void HouseAdManager::StoreDate(const char* prefix, const plat::DateTime& date) {
    // The key names must match those in StoredDate, or the saved date would not be found and the
    // release date would be read instead.
    const std::string p(prefix);
    engine::Preferences::SetInt(p + "Year", date.Year());
    engine::Preferences::SetInt(p + "Month", date.Month());
    engine::Preferences::SetInt(p + "Day", date.Day());
    engine::Preferences::SetInt(p + "Hour", date.Hour());
}

plat::DateTime HouseAdManager::LastUpdateHouseAdPopup() { return StoredDate("HouseAdPopup"); }
void HouseAdManager::UpdateLastHouseAdPopupDate(const plat::DateTime& date) { StoreDate("HouseAdPopup", date); }
plat::DateTime HouseAdManager::LastUpdateHouseAdNative() { return StoredDate("HouseAdNative"); }
void HouseAdManager::UpdateLastHouseAdNativeDate(const plat::DateTime& date) { StoreDate("HouseAdNative", date); }

// Registers just the four per-object settings. The lists, flags and event are static and belong to
// no single manager object.
SCOPESHOT_COMPONENT(HouseAdManager, engine::Component) {
    type.Field("nativeVersionTextFile", &HouseAdManager::nativeVersionTextFile);
    type.Field("nativeDataTextFile", &HouseAdManager::nativeDataTextFile);
    type.Field("defaultShowNum", &HouseAdManager::defaultShowNum);
    type.Field("clickedShowNum", &HouseAdManager::clickedShowNum);
}

} // namespace Ardentix::Standard
