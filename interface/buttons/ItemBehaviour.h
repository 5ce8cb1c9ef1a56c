#pragma once
/// A pressable item with no behaviour of its own beyond the button base's; content may place it as it is.

#include "interface/buttons/ButtonBehaviour.h"

class ItemBehaviour : public ButtonBehaviour {};
