#pragma once
/// The game's own name for the callback invoker; adds nothing.

#include "framework/queue/CallbackInvoker.h"

class GameCallbackInvoker : public CallbackInvoker {};
