#include "GameClient/System/PlayerScriptReports.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneInterface.h"
#include "GameClient/System/SceneManager.h"

namespace PlayerScriptReports
{
PlayerScript::SceneReport ReportScene()
{
    PlayerScript::SceneReport report;
    if (const SceneInterface* scene = SceneManager::GetInstance().GetCurrentScene())
    {
        report.scene = scene->GetName().AsChar();
        report.active = scene->IsActive();
    }
    // No world has been loaded while the id is still 0.
    if (GameWorldManager::s_currentWorldId != 0)
    {
        report.worldKind = GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze ? "maze" : "district";
        report.worldId = GameWorldManager::s_currentWorldId;
    }
    report.worldReady = CGeneral::GetInstance()->m_iWorldReady != 0;
    return report;
}

std::optional<PlayerScript::PlayerReport> ReportPlayer()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    if (!player) return std::nullopt;
    PlayerScript::PlayerReport report;
    report.id = player->GetID();
    const hkvVec3& position = player->GetPosition();
    report.x = position.x;
    report.y = position.y;
    report.z = position.z;
    report.yaw = player->GetOrientationYaw();
    report.hp = player->GetHP();
    report.maxHp = player->GetMaxHP();
    if (player->GetTargetID() != kNoObjectID) report.target = player->GetTargetID();
    return report;
}
} // namespace PlayerScriptReports
