#pragma once
/// A scroll view inside an interface view, which the view finds below itself on first use.
///
/// For now only the class the views look for: the scroll rectangle, its content and the item template, and making
/// items, arrive with the interface widgets.

#include "framework/shell/RectTransformBehaviour.h"

class ScrollViewBehaviour : public RectTransformBehaviour {};
