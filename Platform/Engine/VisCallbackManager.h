#pragma once
// The engine's named callback lists (`Vision::Callbacks`). The engine frame triggers the update and render
// lists in order; world loading and video changes trigger theirs.
#include "Platform/Engine/VisCallback.h"

class VisCallbackManager_cl
{
public:
    VisCallback_cl OnVideoChanging;
    VisCallback_cl OnVideoChanged;
    VisCallback_cl OnVideoInitialized;
    VisCallback_cl OnVideoDeinitializing;
    VisCallback_cl OnEngineInit;
    VisCallback_cl OnEngineDeInit;
    VisCallback_cl OnWorldInit;
    VisCallback_cl OnWorldDeInit;
    VisCallback_cl OnBeforeSceneLoaded;
    VisCallback_cl OnAfterSceneLoaded;
    VisCallback_cl OnWorldSceneLoaded;
    VisCallback_cl OnUpdateSceneBegin;
    VisCallback_cl OnUpdateSceneFinished;
    VisCallback_cl OnFrameUpdatePreRender;
    VisCallback_cl OnRenderHook;
};

namespace Vision
{
extern VisCallbackManager_cl Callbacks;
}
