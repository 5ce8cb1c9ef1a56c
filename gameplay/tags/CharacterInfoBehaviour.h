#pragma once
/// A character's info tag; adds nothing.

#include "gameplay/tags/CharacterInfoBehaviourBase.h"

class CharacterInfoBehaviour : public CharacterInfoBehaviourBase {};
