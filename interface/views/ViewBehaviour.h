#pragma once
/// Base of every view of the interface. It adds nothing to `InterfaceBehaviour`; the close button looks for it.

#include "interface/views/InterfaceBehaviour.h"

class ViewBehaviour : public InterfaceBehaviour {};
