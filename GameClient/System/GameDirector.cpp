/*
 * Puts the director on the engine's scene-update and world-deinit callbacks and takes it off both,
 * at the latest in the destructor.
 */
#include "GameClient/System/GameDirector.h"

#include "Platform/Engine/VisCallbackManager.h"

GameDirector::~GameDirector()
{
    DeregisterCallbacks();
}

void GameDirector::RegisterCallbacks()
{
    Vision::Callbacks.OnUpdateSceneBegin += this;
    Vision::Callbacks.OnWorldDeInit += this;
}

void GameDirector::DeregisterCallbacks()
{
    Vision::Callbacks.OnUpdateSceneBegin -= this;
    Vision::Callbacks.OnWorldDeInit -= this;
}

void GameDirector::OnHandleCallback(IVisCallbackDataObject_cl*)
{
}
