#pragma once
/// The main interface's switchboard, on the first root of the main interface scene: it shows and hides the main
/// (title) screen, the play screen and the level label, and writes the score label. Every operation but the hooks is
/// static and does nothing without a live listener or without the object it touches.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/shell/FrameworkBehaviour.h"

class CanvasBehaviour;
class StageLevel;

class InterfaceEventListener : public FrameworkBehaviour {
public:
    /// The live listener, or none.
    inline static engine::Ref<InterfaceEventListener> instance;

    /// The score label, set in the scene.
    engine::Ref<engine::ui::Text> m_score;
    /// The main (title) screen, set in the scene.
    engine::Ref<engine::GameObject> m_main_screen;
    /// The play screen, set in the scene.
    engine::Ref<engine::GameObject> m_play_screen;
    /// The level label, set in the scene.
    engine::Ref<StageLevel> m_level;

    /// Runs once (nothing when the transform is already cached): registers itself, the framework's initialisation,
    /// then the first `CanvasBehaviour` among its children.
    void Awake() override;
    /// Nothing.
    void Start() override {}
    /// Clears the instance whatever it holds (deliberate).
    void OnDestroy() override;

    /// Shows or hides the main screen.
    static void Main(bool show);
    /// Shows or hides the play screen.
    static void Play(bool show);
    /// Shows or hides the level label's object.
    static void Level(bool show);
    /// Shows the level label and writes `text` into it. Offered to the content.
    static void Level(const std::string& text);
    /// The same as the text form (a quoted text would otherwise pick the flag form).
    static void Level(const char* text) { Level(std::string(text ? text : "")); }
    /// Writes "SCORE " and the score in plain decimal digits into the score label.
    static void Score(std::int32_t score);
    /// The play screen, or none. Offered.
    static engine::GameObject* GetPlayScreen();
    /// The canvas found at initialisation, or none. Offered.
    static CanvasBehaviour* Canvas();
    /// Always none: the listener knows no gold target (deliberate).
    static engine::Transform* Gold();

protected:
    engine::Ref<CanvasBehaviour> m_canvas;
};
