/*
 * Defines the one program-wide freeze flag; it starts cleared.
 */
#include "GameClient/GameObject/ActionFreeze.h"

bool g_bActionFreeze = false;
