#pragma once
/// House ads: promotion of the maker's other apps inside this one. The manager reads a small tab-separated data text
/// (from the maker's web folder, kept in the device's cache folder), splits it into a "boost" and a "normal" list of
/// promoted apps, learns which are installed, and rotates through the others: an ad stays current for a few showings
/// (more after a tap), then the next not-installed ad follows. The boost list, while it holds an app not installed,
/// takes precedence. The state is static; the live manager hosts the loading routines.
///
/// Addresses and file names come from downloaded data, so they are checked before use: fetches and the video folder
/// are https only, a store link is kept only when it points at the Android store (else the store page of the package
/// is built), and a video is cached only under a bare, safe file name inside the cache folder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

namespace engine::platform {
class VideoPlayer;
}
namespace engine::ui {
class RawImage;
}

namespace Ardentix::Standard {

/// One promoted app, from one row of the data text.
struct HouseAdNativeData {
    std::string androidPackageName;
    std::string androidStoreLink;
    std::string iosPackageName;
    std::string iosStoreLink;
    /// A file name inside the video folder, or a full https address.
    std::string videoFileName;
    std::string gameName;
    std::string contents;
    /// The Android package is installed on the device.
    bool installed = false;
};

class HouseAdManager : public engine::Component {
public:
    /// Fetches the web text at an address into a buffer (the buffer stays empty when nothing can be fetched).
    using WebTextLoader = std::function<engine::Routine(std::shared_ptr<std::string> buffer, std::string url)>;

    // --- set in the scene ---
    /// File name of the version text in the web folder.
    std::string nativeVersionTextFile;
    /// File name of the data text in the web folder, and of its cache file.
    std::string nativeDataTextFile;
    /// Showings of an ad without a tap before the next one follows.
    int defaultShowNum = 3;
    /// Showings of an ad after a tap before the next one follows.
    int clickedShowNum = 6;

    // --- static state ---
    /// The live manager (lowercase, as the studio named it in this class).
    inline static engine::Ref<HouseAdManager> instance;
    /// Web folder of the ad videos, from the data text; "" unless it is an https address.
    inline static std::string NativeVideoFolderUrl;
    inline static std::vector<HouseAdNativeData> NativeBoostDatas;
    inline static std::vector<HouseAdNativeData> NativeNormalDatas;
    /// The list holds at least one app that is not installed.
    inline static bool HaveToShowNativeBoost = false;
    inline static bool HaveToShowNativeNormal = false;
    /// Data has been read into the lists.
    inline static bool LoadedNativeData = false;
    /// Offered; nothing sets them.
    inline static bool ExistNotInstalledNativeVideo = false;
    inline static bool ExistNotInstalledNativeImage = false;
    /// The date read from the version text.
    inline static engine::platform::DateTime nativeUpdateDate;
    /// Raised when data from the web has been loaded; every widget listens with its `Init` while it lives.
    inline static engine::Event<> LoadNativeDataEndAction;
    /// The web-text fetch the loading routine uses; the data manager's by default, which fetches nothing here.
    inline static WebTextLoader LoadWebText;

    /// The singleton rule: a second manager makes its own object inactive.
    void Awake() override;
    /// Offline: reads the cached data text. Then starts the web loading.
    void Start() override;

    /// Parses a data text into the two lists (cleared first) and their flags.
    static void LoadNativeDatas(const std::string& text);
    /// The rotation: the index of the current ad in the active list (0 when there is none). When the ad changes, or
    /// `haveToLoad` is set, its video starts loading into `video` and its store link, game name and contents are
    /// given out (then `haveToLoad` is cleared). `image` is not used.
    static int LoadNativeData(engine::platform::VideoPlayer* video, engine::ui::RawImage* image, std::string& storeLink,
                              std::string& gameName, std::string& contents, bool& haveToLoad);
    /// Reads the cached data text, when there is one, and marks the data loaded (no end action).
    static void LoadLocalNativeDataRoutine();
    /// The web loading: waits for the network, the version text, then the data text (or the cache when it is as new),
    /// parses it, marks the data loaded and raises the end action.
    engine::Routine LoadNativeDataRoutine();
    /// True unless the device reports an Android API level of 20 or less.
    static bool CheckAndroidVersion();

    /// The full path of the cached data text; "" without a live manager or for an unsafe file name.
    static std::string NativeDataCachePath();
    /// The address of a text in the maker's web folder; "" without a PublishManager or unless it is https.
    static std::string WebTextUrl(const std::string& fileName);
    /// The Android store page of a package.
    static std::string StorePage(const std::string& packageName);

    // --- stored state ---
    /// Stored "NativeIndex": the current ad's place in the active list (absent reads 0).
    static int NativeIndex();
    static void SetNativeIndex(int index);
    /// Stored "NativeShowNum": showings of the current ad (absent reads 0).
    static int NativeShowNum();
    static void SetNativeShowNum(int count);
    /// Stored "NativeClicked" is 1: the current ad has been tapped.
    static bool NativeClicked();
    static void SetNativeClicked(bool clicked);
    /// True when stored "HouseAdPopupState" is 1 (absent reads 1); offered, nothing uses it.
    static bool HouseAdPopupState();
    static void SetHouseAdPopupState(bool state);
    /// The popup date (minute 0); the release moment when never stored. Offered, nothing uses it.
    static engine::platform::DateTime LastUpdateHouseAdPopup();
    static void UpdateLastHouseAdPopupDate(const engine::platform::DateTime& date);
    /// The date of the cached data text (minute 0); the release moment when never stored.
    static engine::platform::DateTime LastUpdateHouseAdNative();
    static void UpdateLastHouseAdNativeDate(const engine::platform::DateTime& date);

private:
    static engine::platform::DateTime StoredDate(const char* prefix);
    static void StoreDate(const char* prefix, const engine::platform::DateTime& date);
    static void StartVideo(const HouseAdNativeData& data, engine::platform::VideoPlayer* video);
};

} // namespace Ardentix::Standard
