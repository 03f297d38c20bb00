// Portal directing: the scene script may give a portal a cut-scene that plays before its warp.
#include "GameClient/Manager/ContentsSnapshot.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/ScreenFadeRequest.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
constexpr const char* kDirectingHook = "OnPortalDirecting";
constexpr float kWarpFadeTime = 0.5f;

// The cut-scene the scene script names for the portal; empty without a script or a hook.
std::string AskSceneScriptForCutScene(int32_t portalId)
{
    IVScriptManager* host = Vision::GetScriptManager();
    VScriptInstance* scene = host ? host->GetSceneScript() : nullptr;
    std::string cutScene;
    if (scene && scene->HasFunction(kDirectingHook))
        scene->ExecuteFunctionArg(kDirectingHook, "i>s", {portalId, &cutScene});
    return cutScene;
}
} // namespace

void ContentsSnapshot::StartPortalDirecting(int32_t portalId, std::function<void()> warp)
{
    m_portalId = portalId;
    m_warpCallback = std::move(warp);
    const std::string cutScene = AskSceneScriptForCutScene(portalId);
    CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    if (!cutScene.empty() && cutScenes)
    {
        cutScenes->Start(cutScene.c_str());
        if (cutScenes->IsCutPlay(cutScene.c_str())) return;
    }
    // No cut-scene will end this directing, so nothing would ever run the warp: it runs now.
    std::function<void()> now = std::move(m_warpCallback);
    ResetPortalDirecting();
    if (now) now();
}

void ContentsSnapshot::EndPortalDirecting()
{
    if (auto* scene = dynamic_cast<PlayScene*>(SceneManager::GetInstance().GetCurrentScene()))
    {
        static const VColorRef kWhite(255, 255, 255, 255);
        scene->DoScreenFadeInOut(
            ScreenFadeRequest{kWarpFadeTime, ScreenFadeRequest::kHalfFade, &kWhite, false, m_warpCallback});
    }
    else
    {
        DropPortalDirecting("not in the play scene");
    }
    ResetPortalDirecting();
}

void ContentsSnapshot::DropPortalDirecting(const char* reason)
{
    if (!IsPortalDirecting()) return;
    CDebugLog::GetInstance()->ShowLog(0, "ContentsSnapshot::DropPortalDirecting>> warp of portal(%d) dropped: %s",
                                      m_portalId, reason);
    ResetPortalDirecting();
}

void ContentsSnapshot::ResetPortalDirecting()
{
    m_portalId = -1;
    m_warpCallback = nullptr;
}
