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
    if (!cutScene.empty() && g_Process.cutSceneManager) g_Process.cutSceneManager->Start(cutScene.c_str());
}

void ContentsSnapshot::EndPortalDirecting()
{
    if (auto* scene = dynamic_cast<PlayScene*>(SceneManager::GetInstance().GetCurrentScene()))
    {
        static const VColorRef kWhite(255, 255, 255, 255);
        scene->DoScreenFadeInOut(
            ScreenFadeRequest{kWarpFadeTime, ScreenFadeRequest::kHalfFade, &kWhite, false, m_warpCallback});
    }
    ResetPortalDirecting();
}

void ContentsSnapshot::ResetPortalDirecting()
{
    m_portalId = -1;
    m_warpCallback = nullptr;
}
