// The engine messages a character takes: fades, sounds and music, collision shapes, visibility of whole object
// groups, screen fades, the camera's vectors, the carrier, projection tiles and chains, the reports of hit scopes
// and entity hits, the safe height and the fly state. The plug-in's own handling runs first. Every pointer parameter is checked: a message that arrives without the data it needs
// does nothing.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/GameMessage.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/GameObject/Character/IScreenFadeHost.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/GameProjectile.h"
#include "Platform/GamePlugin/ScopeHitReport.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <bit>

namespace
{
constexpr float kSafeHeightMargin = 10.0f;
constexpr int32_t kDirectionStoppedByPerformance = 4;
// The directing a performance leaves pending while it holds the screen.
constexpr int32_t kPerformanceDirection = 3;
// The reason a performance's end gives when it asks the NPCs to refresh their quest marks.
constexpr int32_t kQuestIconAfterPerformance = 1;

template <class T> const T* As(intptr_t parameter)
{
    return reinterpret_cast<const T*>(parameter);
}

// A byte flag message without its byte does nothing.
bool ReadFlag(intptr_t parameter, uint8_t& flag)
{
    const auto* value = As<uint8_t>(parameter);
    if (!value) return false;
    flag = *value;
    return true;
}

const VisTypedEngineObject_cl* EngineObjectOf(intptr_t parameter)
{
    return reinterpret_cast<const VisTypedEngineObject_cl*>(parameter);
}

// Object ids of the carrying entity and other senders: 0xFFFFFFFF for an entity that is no game object.
uint32_t ObjectIdOf(intptr_t parameter)
{
    auto* object = reinterpret_cast<VisTypedEngineObject_cl*>(parameter);
    const auto* game = dynamic_cast<const CGameObject*>(object);
    return game ? game->GetID() : kNoObjectID;
}

bool AppendFloat(tagACTION_BUFFER& entry, float value)
{
    return entry.AppendInt32(std::bit_cast<int32_t>(value));
}

// Through the character's own show and hide, whatever a subclass names its other visibility setters.
void ShowCharacter(CMoverEx& character, int32_t show)
{
    character.SetVisiblePlayer(show);
}

// The character an entity of the plug-in fights for: a projectile's, a trap's or a chain's owner.
uint32_t OwnerIdOfEntity(const VisBaseEntity_cl& entity)
{
    if (const auto* projectile = dynamic_cast<const GameProjectile*>(&entity)) return projectile->GetOwnerID();
    if (const auto* trap = dynamic_cast<const FlareHole_cl*>(&entity)) return trap->GetOwnerID();
    if (const auto* chain = dynamic_cast<const ChainLightning*>(&entity)) return chain->GetOwnerID();
    return kNoObjectID;
}

// An alpha blend from one value to the other over the duration, after the delay, through the delayed actions.
void QueueAlphaBlend(CMoverEx& mover, intptr_t delay, intptr_t duration, float from, float to)
{
    const auto* delaySeconds = As<float>(delay);
    const auto* durationSeconds = As<float>(duration);
    if (!delaySeconds || !durationSeconds) return;
    tagACTION_BUFFER entry;
    entry.nKind = ACT_ALPHA_BLENDING;
    entry.fDelay = *delaySeconds;
    if (AppendFloat(entry, from) && AppendFloat(entry, to) && AppendFloat(entry, *durationSeconds))
        mover.AddActionBuffer(entry);
}

void ScreenFade(intptr_t time, intptr_t colour, int32_t kind)
{
    const auto* seconds = As<float>(time);
    const auto* rgba = As<uint32_t>(colour);
    IScreenFadeHost* host = IScreenFadeHost::Get();
    if (!seconds || !rgba || !host) return;
    const VColorRef copy = VColorRef::FromARGB(*rgba);
    switch (kind)
    {
    case IScreenFadeHost::kFadeOutAndIn: host->DoScreenFadeInOut(*seconds, copy, false); break;
    case IScreenFadeHost::kFadeIn: host->DoScreenFadeIn(*seconds, copy, false); break;
    case IScreenFadeHost::kFadeOut: host->DoScreenFadeOut(*seconds, copy, false); break;
    default: break;
    }
}

void ShowPlayers(uint8_t show)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const auto& [id, player] : objects->GetPlayers())
        ShowCharacter(*player, show);
    if (CPlayer* me = objects->GetMyPlayer()) ShowCharacter(*me, show);
}

void ShowMonsters(uint8_t show)
{
    if (CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [id, monster] : objects->GetMonsters())
            monster->SetVisiblePlayer(show);
}

// A performance that takes over the screen hides the game around it and locks the player's input; its end
// shows players and monsters again but leaves the NPCs faded out (only their quest marks are refreshed).
void SetPerformanceVisible(bool visible)
{
    IObjectPresentationHost* presentation = IObjectPresentationHost::Get();
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        panel->SetVisible(visible);
        if (presentation) presentation->ShowCrossHair(visible);
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    if (CPlayer* character = objects ? objects->GetMyPlayer() : nullptr; me && character)
    {
        character->StopMoving();
        CDebugLog::GetInstance()->ShowLog(
            1,
            "GetMyPlayer()->SetEnableInputProcess(bVisible) => from 'CMoverEx::MessageFunction( INT iID, INT_PTR "
            "iParamA, INT_PTR iParamB )' iID:GAME_MSG_PERFORMANCETRAVELER, bVisible:%s",
            visible ? "true" : "false");
        me->InputLock().SetEnableInputProcess(visible);
        ShowCharacter(*character, visible ? 1 : 0);
    }
    if (presentation) presentation->SetPerformanceRendering(!visible);
    ShowMonsters(visible ? 1 : 0);
    if (objects)
        for (const auto& [id, npc] : objects->GetNpcs())
        {
            if (visible)
            {
                npc->UpdateQuestIcon(kQuestIconAfterPerformance);
                continue;
            }
            npc->SetShow(false);
            npc->Fade().SetAlphaFade(1.0f, 0.0f, 0.5f, 0);
        }
    if (objects)
        for (const auto& [id, player] : objects->GetPlayers())
            ShowCharacter(*player, visible ? 1 : 0);
    if (g_Process.cutSceneManager) g_Process.cutSceneManager->SetUserLockFlag(!visible);
    if (visible)
        EventDirectionManager::GetInstance().StopDirection(kDirectionStoppedByPerformance);
    else
        EventDirectionManager::GetInstance().SetMessageDirection(kPerformanceDirection);
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->SetInputCameraEnabled(visible);
}

// A character high above its last safe floor stops colliding; a monster is put back onto that floor's height.
void CheckSafeHeight(CMoverEx& mover)
{
    const hkvVec3& safe = mover.GetSafePos();
    if (safe.x == 0.0f && safe.y == 0.0f && safe.z == 0.0f) return;
    const hkvVec3 position = mover.GetPosition();
    if (position.z - safe.z <= kSafeHeightMargin) return;
    mover.SetCollisionEnable(0);
    mover.m_bSafeHeightCollisionOff = 1;
    if (mover.GetType() == TYPE_OBJ_MONSTER) mover.SetPosition_ForLua(hkvVec3(position.x, position.y, safe.z));
}

// A character that is not placed yet only flies: it must not fall through a floor that is still loading.
void SetFlyState(CMoverEx& mover, int32_t fly, int32_t gravity)
{
    vHavokCharacterController* controller = mover.GetPhysicsControl();
    if (!controller) return;
    if (!mover.HasLocationState(CMoverEx::LOCATION_PLACED))
    {
        controller->SetFly(true);
        mover.SetFlying(true);
        return;
    }
    controller->SetFly(fly > 0);
    controller->m_fGravityScale = static_cast<float>(gravity);
    mover.SetFlying(fly > 0);
}

// A hit scope of this character touched something (messages 11 and 20): the skill list judges it.
void TakeScopeReport(CMoverEx& mover, intptr_t reportParameter, intptr_t ownerParameter)
{
    const auto* report = As<ScopeHitReport>(reportParameter);
    const auto* owner = As<ScopeOwnerInfo>(ownerParameter);
    if (!report || !owner || owner->skillId == 0) return;
    CMySkillList::GetInstance().ProcessMoverAttackJudgment(
        mover, report->start, report->end, owner->skillId, dynamic_cast<const AttackJudgmentTrigger*>(owner->trigger),
        dynamic_cast<CMoverEx*>(report->touched), report->value, report->hitKind, false, report->fromTrap != 0);
}

// An entity of another character (a projectile) hit this one (message 14).
void TakeEntityHit(CMoverEx& mover, intptr_t entityParameter, intptr_t ownerParameter)
{
    auto* entity = reinterpret_cast<VisBaseEntity_cl*>(entityParameter);
    const auto* owner = As<ScopeOwnerInfo>(ownerParameter);
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!entity || !owner || owner->skillId == 0 || !objects) return;
    auto* attacker = dynamic_cast<CMoverEx*>(objects->GetMoverObject(OwnerIdOfEntity(*entity)));
    // A record card's summon fights for its own owner.
    if (const auto* card = dynamic_cast<const CAkashicObject*>(attacker);
        card && card->Summons().GetRecordCardHolderID() != kNoObjectID)
        attacker = dynamic_cast<CMoverEx*>(objects->GetMoverObject(card->Summons().GetRecordCardHolderID()));
    CMySkillList::GetInstance().ProcessTargetHit(mover, attacker, owner->skillId,
                                                 dynamic_cast<const AttackJudgmentTrigger*>(owner->trigger),
                                                 entity->GetPosition(), owner->hitPart);
}

// A sound event at the sender's position.
void PlayMessageSound(intptr_t eventName, intptr_t position)
{
    constexpr int32_t kMessageSoundArmour = 8;
    const char* name = As<char>(eventName);
    const auto* where = As<hkvVec3>(position);
    if (!name || !where) return;
    GameSoundSystem::GetInstance().PlayMaterialSound("Sounds/QM_Project", name, kMessageSoundArmour, -1.0f, *where,
                                                     -1.0f);
}
} // namespace

// The fly message: the plug-in's fly state and gravity factor.
void CMoverEx::SendMoverMessage(int32_t fly, float gravity)
{
    Vision::Game.SendMsg(this, GAME_MSG_SET_FLY, fly, static_cast<intptr_t>(static_cast<int32_t>(gravity)));
}

void CMoverEx::MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB)
{
    CMover::MessageFunction(id, paramA, paramB);
    switch (id)
    {
    case GAME_MSG_ALPHA_IN: QueueAlphaBlend(*this, paramA, paramB, 0.0f, 1.0f); break;
    case GAME_MSG_ALPHA_OUT: QueueAlphaBlend(*this, paramA, paramB, 1.0f, 0.0f); break;
    case GAME_MSG_PROJECTION_TILE_END:
        if (CObjectMng* objects = CObjectMng::GetInstance(); objects && paramA)
            objects->RemoveProjectionTile(objects->FindProjectionTileID(EngineObjectOf(paramA)));
        break;
    case GAME_MSG_CARRIER_RELEASE:
        if (paramA) m_links.ReleaseCarrier(ObjectIdOf(paramA));
        OnCarrierRelease(paramA);
        break;
    case GAME_MSG_CARRIER_CLEAR:
        if (paramA) m_links.ReleaseCarrier(ObjectIdOf(paramA));
        break;
    case GAME_MSG_CHAIN_END:
        if (CObjectMng* objects = CObjectMng::GetInstance(); objects && paramA)
            objects->RemoveChain(objects->FindChainID(EngineObjectOf(paramA)));
        break;
    case GAME_MSG_SCREEN_FADE: ScreenFade(paramA, paramB, IScreenFadeHost::kFadeOutAndIn); break;
    case GAME_MSG_SCREEN_FADE_IN: ScreenFade(paramA, paramB, IScreenFadeHost::kFadeIn); break;
    case GAME_MSG_SCREEN_FADE_OUT: ScreenFade(paramA, paramB, IScreenFadeHost::kFadeOut); break;
    case GAME_MSG_SHOW_PLAYERS:
        if (uint8_t show = 0; ReadFlag(paramA, show)) ShowPlayers(show);
        break;
    case GAME_MSG_SHOW_MONSTERS:
        if (uint8_t show = 0; ReadFlag(paramA, show)) ShowMonsters(show);
        break;
    case GAME_MSG_PERFORMANCETRAVELER:
        if (uint8_t visible = 0; ReadFlag(paramA, visible)) SetPerformanceVisible(visible != 0);
        break;
    case GAME_MSG_CAMERA_VECTORS:
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera(); camera && paramA && paramB)
        {
            camera->m_vEyePos = *As<hkvVec3>(paramA);
            camera->m_vTargetPos = *As<hkvVec3>(paramB);
        }
        break;
    case GAME_MSG_ATTACK_JUDGMENT:
    case GAME_MSG_ATTACK_JUDGMENT_2: TakeScopeReport(*this, paramA, paramB); break;
    case GAME_MSG_ENTITY_HIT: TakeEntityHit(*this, paramA, paramB); break;
    case GAME_MSG_PLAY_SOUND: PlayMessageSound(paramA, paramB); break;
    case GAME_MSG_LOAD_COLLISION: SetupCollisionMesh(); break;
    case GAME_MSG_CREATE_RIGID_BODY:
        CreateCollisionBody(static_cast<float>((static_cast<uint32_t>(paramB) >> 16) & 0xFFFFu),
                            static_cast<float>(static_cast<uint32_t>(paramB) & 0xFFFFu));
        break;
    case GAME_MSG_CHANGE_BGM:
        if (const char* music = As<char>(paramA))
            GameSoundSystem::GetInstance().ChangeBGM(music, COptionManager::GetInstance().GetBGSoundVolume(), music, 1);
        break;
    case GAME_MSG_MUTE_BGM:
        if (uint8_t mute = 0; ReadFlag(paramA, mute)) GameSoundSystem::GetInstance().SetMuteBGM(mute != 0);
        break;
    case GAME_MSG_CHECK_SAFE_HEIGHT: CheckSafeHeight(*this); break;
    case GAME_MSG_SET_FLY: SetFlyState(*this, static_cast<int32_t>(paramA), static_cast<int32_t>(paramB)); break;
    default: break;
    }
}
