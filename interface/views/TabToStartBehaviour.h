#pragma once
/// The blinking "tap to start" prompt inside the tap-to-start screen. It hides itself on a press outside the
/// interface that it sees, and nothing shows it again (deliberate). The press that starts play hides the screen
/// first, which runs before its prompt in the frame, so that press leaves the prompt as it was.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/shell/RectTransformBehaviour.h"

class TabToStartBehaviour : public RectTransformBehaviour {
public:
    /// The live prompt, or none.
    inline static engine::Ref<TabToStartBehaviour> instance;

    /// Registers itself, the rectangle's initialisation, then every graphic on its object and active children.
    void Awake() override;
    /// Blinks on game time with a period of 2 s, hidden for the first second; a press of the primary pointer outside
    /// the interface hides the prompt's object.
    void Update() override;
    /// Clears the instance when it holds this prompt.
    void OnDestroy() override;

    /// Activates the prompt's object when a prompt exists. Offered to the content.
    static void Active();
    /// A prompt exists and is active in the hierarchy. Offered to the content.
    static bool Is();

protected:
    std::vector<engine::Ref<engine::ui::Graphic>> m_graphics;
};
