#pragma once
/// The weapon catalog under the application root, a plain component outside the framework's chain.
///
/// For now only the class the application root looks for: the catalog read from "Assets.xml" arrives with the
/// weapon catalog.

#include "engine/core/Component.h"

class CAssets : public engine::Component {};
