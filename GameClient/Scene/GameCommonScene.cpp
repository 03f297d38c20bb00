#include "GameClient/Scene/GameCommonScene.h"

#include "GameClient/System/CGeneral.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/SceneEnvironment.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <memory>

GameCommonScene::GameCommonScene(const char* name, int32_t key) : AbstractScene(name, key)
{
    m_pickingListener.SetEnabled(false);
}

int32_t GameCommonScene::ActivateScene()
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(0, "GameCommon Scene ActivateScene >> begin");
    AbstractScene::ActivateScene();
    log->ShowLog(0, "GameCommon Scene ActivateScene >> AbstractScene::ActivateScene");
    SceneEnvironment::Call(GetSceneEnvironment().runMainScript);
    log->ShowLog(0, "GameCommon Scene ActivateScene >> RunGameScript");
    m_pickingListener.SetEnabled(true);
    SetInputMap(std::make_unique<VInputMap>(kInputTriggerCount, kInputAlternativeCount));
    log->ShowLog(0, "GameCommon Scene ActivateScene >> new VInputMap");
    m_hoveredId = -1;
    m_hoveredKind = 0;
    m_pressedObjectId = -1;
    log->ShowLog(0, "GameCommon Scene ActivateScene >> End");
    return 0;
}

int32_t GameCommonScene::DeactivateScene()
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(0, "GameCommon Scene DeactivateScene >> begin");
    AbstractScene::DeactivateScene();
    log->ShowLog(0, "GameCommon Scene DeactivateScene >> AbstractScene::DeactivateScene");
    m_pickingListener.SetEnabled(false);
    log->ShowLog(0, "GameCommon Scene DeactivateScene >> end");
    return 0;
}

void GameCommonScene::DoUpdateScene(float dt)
{
    AbstractScene::DoUpdateScene(dt);
    if (GetSceneEnvironment().UsesGamePad())
    {
        const auto& uiMode = GetSceneEnvironment().isInGameUIMode;
        if (uiMode && uiMode())
            ProcessGamePadCursor();
        else
            ProcessGamePadInput();
    }
    UpdateObjectPicking();
    if (!CGeneral::GetInstance()->IsMouseInWindow())
    {
        if (CKeyboardBuffer* keys = CKeyboardBuffer::Get()) keys->ClearKeyHistory();
    }
}

void GameCommonScene::SetHoveredObject(int32_t kind, int32_t id)
{
    m_hoveredKind = kind;
    m_hoveredId = id;
}
