// Anchors the game library: the subsystem folders register their component types from static initialisers in
// this archive, which the executable links whole.
namespace game {
int ModuleAnchor() { return 0; }
} // namespace game
