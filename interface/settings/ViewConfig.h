#pragma once
/// The settings view (template "Config"): toggles for the stored switches and the privacy-policy button. The back key
/// (Escape) or the secondary mouse button closes it; closing stores every switch again.

#include <vector>

#include "engine/core/Ref.h"
#include "interface/settings/ConfigOption.h"
#include "interface/views/ViewBehaviour.h"

class ViewConfig : public ViewBehaviour {
public:
    /// Every option on the view's object and its active children, in hierarchy order, found at creation.
    std::vector<engine::Ref<ConfigOption>> m_options;

    /// Opens the template "Config", whether or not one is open already.
    static void ON();

    /// The view's creation step, then the options.
    void Awake() override;
    /// Destroys the view when the back key or the secondary mouse button went up in this frame.
    void Update() override;
    /// The base hook, then `Save`.
    void OnDestroy() override;

    /// Stores every option that has a key (1 or 0), reads the music switch back (no effect) and hands the vibration
    /// switch to the device settings.
    void Save();
};
