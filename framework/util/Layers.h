#pragma once
/// The built-in physics layer numbers, resolved by name once per run (-1 for a name the layer table lacks).

class Layers {
public:
    /// Abstract: a name table, never an object.
    virtual ~Layers() = 0;

    /// The layer of "Default".
    static int Default();
    /// The layer of "TransparentFX".
    static int TransparentFX();
    /// The layer of "UI".
    static int UI();

protected:
    /// The layer of `name` from the run's layer table, asked once and then remembered in `slot`.
    static int Resolve(int& slot, const char* name);
};
