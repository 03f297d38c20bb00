#include "GameClient/UI/OutGame/LoginSceneAccess.h"

#include "GameClient/Scene/LoginScene.h"
#include "GameClient/System/SceneManager.h"

LoginScene* FindLoginScene()
{
    return dynamic_cast<LoginScene*>(SceneManager::GetInstance().GetScene(LoginScene::kName));
}

bool IsLoginSceneStep(VPanelStep step)
{
    const LoginScene* scene = FindLoginScene();
    return scene && scene->GetCurrentStep() == step;
}

bool RequestLoginPanelStep(VPanelStep step, bool effect)
{
    LoginScene* scene = FindLoginScene();
    if (!scene) return false;
    scene->SetLoginPanel(step, effect);
    return true;
}

void SetLoginSceneIntroPhase(int32_t phase)
{
    if (LoginScene* scene = FindLoginScene()) scene->SetIntroPhase(phase);
}

void NotifyLoginScenePanelOfStep()
{
    if (LoginScene* scene = FindLoginScene()) scene->NotifyPanelOfStep();
}
