// The helper's screen services: fades, the held mask and what the program asks of the fade, all on the play
// scene's screen fade and only while the play scene is current.
#include "GameClient/Script/VGameHelper.h"

#include "GameClient/Scene/GameCommonScene.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr const char* kFadeDoneHook = "OnHalfFadeInOut";

// The scene script hears that the fade has done its job; a script without the hook is left alone. The instance
// is held for the call: the hook may install another scene script.
void TellSceneScriptFadeDone()
{
    IVScriptManager* host = Vision::GetScriptManager();
    VSmartPtr<VScriptInstance> scene = host ? host->GetSceneScript() : nullptr;
    if (scene && scene->HasFunction(kFadeDoneHook)) scene->ExecuteFunctionArg(kFadeDoneHook, "", {});
}

void StartFade(GameCommonScene* play, int32_t kind, float time, const VColorRef& color, bool keep)
{
    if (play) play->DoScreenFadeInOut(ScreenFadeRequest{time, kind, &color, keep, TellSceneScriptFadeDone});
}
} // namespace

GameCommonScene* VGameHelper::CurrentPlayScene()
{
    SceneManager& scenes = SceneManager::GetInstance();
    auto* play = dynamic_cast<GameCommonScene*>(scenes.GetScene("PlayScene"));
    return play && scenes.GetCurrentScene() == play ? play : nullptr;
}

void VGameHelper::SetWaitResult(bool wait)
{
    if (auto* play = dynamic_cast<PlayScene*>(CurrentPlayScene())) play->SetWaitResult(wait);
}

void VGameHelper::DoScreenFadeInOut(float time)
{
    DoScreenFadeInOut(time, VColorRef(255, 255, 255, 255), false);
}

void VGameHelper::DoScreenFadeIn(float time, const VColorRef& color, bool keep)
{
    CDebugLog::GetInstance()->ShowLog(1, "DoScreenFadeIn : The fade in time is %f", static_cast<double>(time));
    StartFade(CurrentPlayScene(), ScreenFadeRequest::kFadeIn, time, color, keep);
}

void VGameHelper::DoScreenFadeOut(float time, const VColorRef& color, bool keep)
{
    CDebugLog::GetInstance()->ShowLog(1, "DoScreenFadeOut : The fade out time is %f", static_cast<double>(time));
    StartFade(CurrentPlayScene(), ScreenFadeRequest::kFadeOut, time, color, keep);
}

void VGameHelper::DoScreenFadeInOut(float time, const VColorRef& color, bool keep)
{
    CDebugLog::GetInstance()->ShowLog(1, "DoScreenFadeInOut : The fade in/out time is %f", static_cast<double>(time));
    StartFade(CurrentPlayScene(), ScreenFadeRequest::kHalfFade, time, color, keep);
}

void VGameHelper::DoScreenMask(const VColorRef& color)
{
    CDebugLog::GetInstance()->ShowLog(1, "DoScreenMask : The MaskColor is (%d,%d,%d,%d)", color.r, color.g, color.b,
                                      color.a);
    if (GameCommonScene* play = CurrentPlayScene()) play->SetScreenFadeMask(color);
}

int32_t VGameHelper::GetScreenFadeType() const
{
    const GameCommonScene* play = CurrentPlayScene();
    return play ? play->GetScreenFadeMode() : -1;
}

bool VGameHelper::GetScreenFadeFlag() const
{
    const GameCommonScene* play = CurrentPlayScene();
    return play && play->IsScreenFadeKept();
}

bool VGameHelper::IsScreenFadeActive() const
{
    const GameCommonScene* play = CurrentPlayScene();
    return play && play->GetScreenFadeState() != 0;
}

void VGameHelper::DoScreenFadeRecovery()
{
    CDebugLog::GetInstance()->ShowLog(1, "DoScreenFadeRecovery");
    if (GameCommonScene* play = CurrentPlayScene()) play->StopScreenFade();
}
