/*
 * Answers the settings questions straight from the stored preferences: 0 gives true, while 1 or -1
 * gives false.
 */
#include "framework/settings/ConfigPrefs.h"

#include "engine/core/Preferences.h"

bool ConfigPrefs::IsSoundOn() { return engine::Preferences::GetInt("NotSound", 0) == 0; }

bool ConfigPrefs::IsBgsoundOn() { return engine::Preferences::GetInt("NotBgsound", 0) == 0; }

bool ConfigPrefs::IsVibrationOn() { return engine::Preferences::GetInt("NotVibration", 0) == 0; }
