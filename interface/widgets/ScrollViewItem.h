#pragma once
/// Marks an item of a scroll view; `ScrollViewBehaviour::Create` hands it back.

#include "framework/shell/RectTransformBehaviour.h"

class ScrollViewItem : public RectTransformBehaviour {};
