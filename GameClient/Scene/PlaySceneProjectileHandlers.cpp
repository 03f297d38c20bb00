// The play scene's handlers of what the server launches for a mover's skill: projectiles (launched, homing,
// sticking to a character, ended), traps placed and moved, chains and the characters they link, and the targets a
// mover charges at. The entities are made by the skill code from the mover's judgment of the skill and filed by
// the server's session ids.
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/ProcessObjects.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/GameProjectile.h"

#include <string>
#include <vector>

namespace
{
// The judgment kinds that the server launches: flying projectiles, placed traps and chains.
constexpr int16_t kLaunchJudgmentProjectile = 1;
constexpr int16_t kLaunchJudgmentTrap = 2;
constexpr int16_t kLaunchJudgmentChain = 5;
// Handled exactly like kind 1 when a projectile is launched.
constexpr int16_t kLaunchJudgmentLaunchedProjectile = 6;
// The action type of the skills that shoot their marked targets one by one.
constexpr uint8_t kLaunchQueuedTargetsType = 6;

hkvVec3 LaunchPointOf(const std::array<float, 3>& xyz)
{
    return hkvVec3(xyz[0], xyz[1], xyz[2]);
}

// The owner's judgment of the number the server names: the judgments of an action are numbered from its first.
const AttackJudgmentTrigger* LaunchJudgmentOfNumber(CMoverEx& owner, int16_t number)
{
    // Turns the server's number into a position within the action. If the action's first judgment
    // has number 12, then 14 gives 14 - 12 = 2, the third event counted from 0. The event is
    // looked up in the owner's own action data, and the cast gives null if it is missing or is not
    // an attack judgment.
    const int32_t nth = number - CMySkillList::FirstJudgmentNumberOfAction(number);
    return dynamic_cast<const AttackJudgmentTrigger*>(owner.ActionData().GetAttackEvent(owner, nth));
}

// The skill row and the judgment of a launch; both or nothing, with the command's log line.
const AttackJudgmentTrigger* LaunchJudgment(CMoverEx& owner, int32_t skillId, int16_t number, const char* command)
{
    CDebugLog* log = CDebugLog::GetInstance();
    // The row is tested first because the launch code below looks the same skill up again and
    // passes the row on without another test. A caller that gets a judgment back may rely on the
    // row being there.
    if (!CMySkillList::FindSkillRow(skillId))
    {
        log->ShowLog(0, "%s : Wrong Skill ID>> %d %d", command, skillId, number);
        return nullptr;
    }
    const AttackJudgmentTrigger* judgment = LaunchJudgmentOfNumber(owner, number);
    if (!judgment) log->ShowLog(0, "Missiing ActionEvent>> %d %d", skillId, number);
    return judgment;
}

GameProjectile* FiledServerProjectile(uint32_t sessionId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    // Null covers three cases: no object manager, no object under this id, or an object that is
    // not a GameProjectile. The handlers that attach, retarget and end projectiles all look them
    // up here.
    return objects ? dynamic_cast<GameProjectile*>(objects->GetProjectionTile(sessionId)) : nullptr;
}

void LaunchServerProjectile(CMoverEx& owner, const STProjectileInfo& launch, const AttackJudgmentTrigger& judgment)
{
    // For this action type each launch takes one target off the owner's queue. It happens before
    // the projectile is made, so the queue moves on even when creation gives nothing.
    if (owner.GetActionType(CMySkillList::FindSkillRow(launch.skillId)) == kLaunchQueuedTargetsType)
        owner.PopChargeTarget();
    GameProjectile* projectile = CMySkillList::CreateProjectileEntity(LaunchPointOf(launch.position), LaunchPointOf(launch.direction),
                                                                      owner, judgment, launch.skillId);
    // Without an entity nothing is filed, and later messages for this session id find no
    // projectile and are ignored.
    if (!projectile) return;
    const auto sessionId = static_cast<uint32_t>(launch.projectileId);
    // The same number is set on the projectile and used as its key in the object manager. The two
    // must agree, since later messages name the projectile only by this id.
    projectile->SetSessionID(sessionId);
    CObjectMng::GetInstance()->AddProjectionTile(sessionId, projectile);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_PROJECTILE_BT>> %s of %u skill(%d) session(%u)",
                                      projectile->GetTypeId()->GetClassName(), owner.GetID(), launch.skillId,
                                      sessionId);
}

// A mover holds one placed trap at a time: a new launch moves the one it holds.
void PlaceServerTrap(CMoverEx& owner, const STProjectileInfo& launch, const AttackJudgmentTrigger& judgment)
{
    const hkvVec3 start = LaunchPointOf(launch.position);
    // A held trap is only moved: it keeps the session id, skill and judgment it was made with, and
    // the new launch's id is not used.
    if (owner.GroundTarget().HasTrap())
    {
        owner.GroundTarget().GetTrap()->SetPosition(start);
        return;
    }
    FlareHole_cl* trap = CMySkillList::CreateFlareHoleEntity(start, owner, judgment, launch.skillId);
    if (!trap) return;
    // Set for every new trap, but only an aimed skill's trap is then remembered by the mover. With
    // another action type HasTrap stays false, so the next launch makes a further trap and
    // BATTLE_SUB52 has none to move.
    trap->SetSessionID(static_cast<uint32_t>(launch.projectileId));
    // An aimed skill's trap is the mover's placed one.
    if (owner.GetActionType(CMySkillList::FindSkillRow(launch.skillId)) == CharacterAction::kActionTypeAimed)
        owner.GroundTarget().SetTrap(trap);
}

const CItem* LaunchWeaponItem(const CMoverEx& owner)
{
    // Null when the mover has no equipment object; the caller tests the item before it asks for a
    // model path.
    return owner.GetEquip() ? owner.GetEquip()->GetEquipItem(CharacterEquipmentModels::kLeftHandSlot) : nullptr;
}
} // namespace

void PlayScene::receive_eSUB_CMD_PROJECTILE_BT(XPacket& packet)
{
    STProjectileBroadcast launch;
    // Launches that arrive during a cutscene are dropped, not kept for later.
    if (!ReadRecord(packet, launch) || g_Process.IsCutScenePlaying()) return;
    CMoverEx* owner = CObjectMng::FindMover(launch.moverId);
    if (!owner) return;
    const AttackJudgmentTrigger* judgment =
        LaunchJudgment(*owner, launch.skillId, launch.triggerIndex, "eSUB_CMD_PROJECTILE_BT");
    if (!judgment) return;
    // Kinds 1 and 6 fly, kind 2 and the follow-up trap are placed. A chain has its own message, so
    // its kind falls to the default here and makes nothing.
    switch (judgment->m_nJudgmentType)
    {
    case kLaunchJudgmentProjectile:
    case kLaunchJudgmentLaunchedProjectile: LaunchServerProjectile(*owner, launch, *judgment); break;
    case kLaunchJudgmentTrap:
    case AttackJudgmentTrigger::kJudgmentFollowUpTrap: PlaceServerTrap(*owner, launch, *judgment); break;
    default: break;
    }
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB52(XPacket& packet)
{
    STSkillTriggerBroadcast move;
    if (!ReadRecord(packet, move)) return;
    CMoverEx* owner = CObjectMng::FindMover(move.moverId);
    // Moves only a trap that the mover already holds. This message never creates one, and it is
    // ignored for an unknown mover.
    if (owner && owner->GroundTarget().HasTrap())
        owner->GroundTarget().GetTrap()->SetPosition(LaunchPointOf(move.position));
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB53(XPacket& packet)
{
    // The statements follow the packet's layout and must keep this order. Reading inside one
    // call's argument list would leave the order of the reads to the compiler. The error test
    // after the last read covers them all.
    const auto sessionId = static_cast<uint32_t>(packet.ReadInt());
    const float x = packet.ReadFloat();
    const float y = packet.ReadFloat();
    const float z = packet.ReadFloat();
    const auto targetId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    GameProjectile* projectile = FiledServerProjectile(sessionId);
    if (!projectile) return;
    const CMoverEx* target = CObjectMng::FindMover(targetId);
    // The point only serves to choose the nearest bone. If the target is not known here, the
    // projectile still gets the target's id, with an empty bone name.
    projectile->SetAttachedInfo(targetId, target ? target->FindNearBone(hkvVec3(x, y, z)) : std::string());
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB54(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const uint8_t count = packet.ReadByte();
    std::vector<uint32_t> targets;
    // The count comes from the message, at most 255, and the loop also stops at the first failed
    // read. A count of 5 with three ids present therefore ends early, and the test below drops the
    // whole list.
    for (uint8_t i = 0; i < count && !packet.HasError(); ++i) targets.push_back(static_cast<uint32_t>(packet.ReadInt()));
    if (packet.HasError()) return;
    CMoverEx* mover = CObjectMng::FindMover(id);
    // The local player's mover does not take targets from this message; only other movers do.
    if (!mover || mover->IsMyPlayer()) return;
    mover->TargetMarks().AddChargeTargets(targets);
    // Called after the marks are added, so that the mover reacts to the new targets.
    mover->OnChargeTargets();
}

void PlayScene::receive_eSUB_CMD_CHAIN_BT(XPacket& packet)
{
    STChainBroadcast launch;
    if (!ReadRecord(packet, launch)) return;
    CMoverEx* owner = CObjectMng::FindMover(launch.moverId);
    if (!owner) return;
    const AttackJudgmentTrigger* judgment =
        LaunchJudgment(*owner, launch.skillId, launch.triggerIndex, "eSUB_CMD_CHAIN_BT");
    // Any kind other than a chain ends here without a log line, unlike a missing judgment, which
    // LaunchJudgment has already logged.
    if (!judgment || judgment->m_nJudgmentType != kLaunchJudgmentChain) return;
    const hkvVec3 start = LaunchPointOf(launch.position);
    const hkvVec3 direction = LaunchPointOf(launch.direction);
    const CMoverEx* first = CObjectMng::FindMover(launch.targetId);
    // Points from the start to the first target if that mover is known; otherwise the server's
    // direction is used. A start at (100, 0, 50) and a target at (300, 0, 50) give (200, 0, 0), so
    // the vector has the length of the distance and is not normalized.
    const hkvVec3 toward = first ? first->GetPosition() - start : direction;
    ChainLightning* chain = CMySkillList::CreateChainLightning(start, toward, *owner, *judgment, nullptr);
    if (!chain)
    {
        CDebugLog::GetInstance()->ShowLog(0,
                                          "=== CreateChainLightning is Failed!! (%s - Skill_ID:%d, TriggerIndex:%d, "
                                          "Pos(%.2f, %.2f, %.2f), Dir(%.2f, %.2f, %.2f))",
                                          owner->GetName().c_str(), launch.skillId, launch.triggerIndex, start.x,
                                          start.y, start.z, direction.x, direction.y, direction.z);
        return;
    }
    const auto sessionId = static_cast<uint32_t>(launch.chainValue);
    // The server judges what the chain strikes.
    chain->SetOwnerInfo(launch.skillId, judgment, 0);
    // The id that BATTLE_SUB57 later uses to add or remove targets; the chain is filed under the
    // same number below.
    chain->m_chainId = sessionId;
    // If the first target is not known on this client, the chain starts without one and gets
    // targets only from later messages.
    if (first) chain->AddTarget(launch.targetId);
    // The weapon's model replaces the chain's mesh only if the judgment asks for it and the owner
    // has an item in the left-hand slot.
    if (judgment->m_bUseWeaponModel)
        if (const CItem* weapon = LaunchWeaponItem(*owner)) chain->SetMeshInfo(weapon->GetModelPath().c_str());
    CObjectMng::GetInstance()->AddChain(sessionId, chain);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHAIN_BT>> chain of %u skill(%d) session(%u)",
                                      owner->GetID(), launch.skillId, sessionId);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB57(XPacket& packet)
{
    const auto sessionId = static_cast<uint32_t>(packet.ReadInt());
    const uint8_t add = packet.ReadByte();
    const auto targetId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    ChainLightning* chain = objects ? objects->GetChain(sessionId) : nullptr;
    // Changes for a chain that is not filed here are ignored, for example after its creation
    // failed.
    if (!chain) return;
    if (add)
        chain->AddTarget(targetId);
    else
        chain->RemoveTarget(targetId);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB58(XPacket& packet)
{
    const auto sessionId = static_cast<uint32_t>(packet.ReadInt());
    const auto targetId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    GameProjectile* projectile = FiledServerProjectile(sessionId);
    if (!projectile) return;
    // A target that is not known here becomes kNoTarget, so the projectile does not home on an id
    // without a mover. BATTLE_SUB53 differs: it keeps the id it was sent.
    projectile->SetTargetID(CObjectMng::FindMover(targetId) ? targetId : GameProjectile::kNoTarget);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB59(XPacket& packet)
{
    // What is left of the projectile's life: it ends on its next update.
    constexpr float kEndingLife = 0.0001f;
    const auto sessionId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    // The handler only shortens the life; it neither deletes the projectile nor takes it out of
    // the object manager.
    if (GameProjectile* projectile = FiledServerProjectile(sessionId)) projectile->SetRemainingLife(kEndingLife);
}
