/*
 * Defines the static callback objects that the header only declares.
 */
#include "GameClient/System/GameCallbacks.h"

VisCallback_cl GameCallbacks::OnVideoEvent;
VisCallback_cl GameCallbacks::OnSectorEvent;
