/*
 * Registers VSectorBox with the engine's runtime type system, as derived from VEventBox.
 */
#include "Platform/GamePlugin/VSectorBox.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(VSectorBox, VEventBox, &Vision::GetEngineModule())
