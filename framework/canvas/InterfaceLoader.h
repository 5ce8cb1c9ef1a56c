#pragma once
/// Gives the play root's interface canvas.
///
/// For now only `Canvas`: opening interface templates by path arrives with the interface loader.

class CanvasBehaviour;

class InterfaceLoader {
public:
    /// The play root's `uiCanvas`; none when no play root exists.
    static CanvasBehaviour* Canvas();
};
