#pragma once
/// The on-screen house-ad widget: plays the promoted app's video, shows its name and opens its store page when
/// tapped. It is set up by `Init` once the house-ad data has been loaded from the web; until then it keeps the state
/// the scene gave it (with the panel `noAd` shown, a tap opens nothing).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Ardentix::Standard {

class HouseAdNative : public engine::Component {
public:
    // --- set in the scene ---
    /// The ad panel.
    engine::Ref<engine::GameObject> ad;
    /// The panel shown instead of an ad; while it is shown a tap does nothing.
    engine::Ref<engine::GameObject> noAd;
    /// The tap area.
    engine::Ref<engine::ui::Button> button;
    /// The game-name label.
    engine::Ref<engine::ui::Text> gameName;
    /// The video player; its object also shows the picture.
    engine::Ref<engine::platform::VideoPlayer> video;
    /// Not used.
    engine::Ref<engine::ui::RawImage> image;
    engine::Ref<engine::GameObject> loadingImage;
    engine::Ref<engine::GameObject> commingSoonText;

    /// Remembers the video's place and scale, listens to the button and to the end of the data loading.
    void Awake() override;
    /// Stops listening, so that a later end of loading never reaches a destroyed widget.
    void OnDestroy() override;

    /// Shows the widget for the loaded data: hidden without any ad to show, the loading indicator while the data is
    /// not loaded, else the ad panel with `ShowAd`.
    void Init();
    /// Shows the current ad of the rotation (only while the widget is active in the scene) and counts the showing.
    void ShowAd();
    /// Detaches the video while it prepares (showing the loading indicator), then puts it back in place.
    engine::Routine PlayVideoRoutine();
    /// Records the tap and opens the store link, unless `noAd` is shown or there is no link yet.
    void OnClickButton();

    /// The store link of the ad shown; "" before any.
    const std::string& StoreLink() const { return storeLink; }
    /// The rotation index of the ad shown.
    int ContentsIndex() const { return contentsIndex; }

private:
    engine::Vector2 initVideoPos;
    float initVideoScale = 1.0f;
    std::string storeLink;
    bool haveToLoad = true;
    int contentsIndex = 0;
    engine::RoutineHandle playVideoRoutine;
    bool m_listening = false;
};

} // namespace Ardentix::Standard
