// What the panel does when any video starts or ends: a video covering the screen hides the in-game UI and the
// scene's glow while it plays; the end of any video also marks the information movie stopped.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/System/VGameVideoDataObject_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

void InGamePanel_cl::OnVideoEvent(const VGameVideoDataObject_cl& video)
{
    if (video.m_iKind == VGameVideoDataObject_cl::kStarted && video.m_bFullScreen)
    {
        if (IsInGamePanelCurrent()) HideInGameUIForCutScene(true);
        VGamePlugInSceneManager::GetInstance().SetVisibleFakeHDR(false);
    }
    else if (video.m_iKind == VGameVideoDataObject_cl::kEnded)
    {
        m_infoMovie.OnVideoEnded();
        if (!video.m_bFullScreen) return;
        if (IsInGamePanelCurrent()) HideInGameUIForCutScene(false);
        VGamePlugInSceneManager::GetInstance().SetVisibleFakeHDR(true);
    }
}
