// The script classes of the characters: CNpc and CMonster, CPlayer and the local player's CMyPlayer. A
// script's Destroy asks the object manager, which owns the object, to destroy it with the next frame's
// deferred destruction, so that the script and the frame that runs it still find it.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"

#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/OS/WinFormat.h"

#include <string>

using VScript::For;
using VScript::Row;

namespace VScript
{
// A delayed action of the queue: scripts can only hand one on, and no command gives them one.
template <> Type& TypeOf<tagACTION_BUFFER>()
{
    return Opaque<"_p_LPACTION_BUFFER", "LPACTION_BUFFER *">();
}
// An item of the game plug-in: scripts only hold one the client gave them and hand it on.
template <> Type& TypeOf<CItem>()
{
    return Opaque<"_p_CItem", "CItem *">();
}
} // namespace VScript

namespace
{
void DestroyThroughManager(CGameObject* object)
{
    if (CObjectMng* manager = CObjectMng::GetInstance()) manager->AddDestoryObject(object->GetID());
}

std::string PositionText(const VisObject3D_cl& object)
{
    const hkvVec3& p = object.GetPosition();
    return OS::Format("[%1.2f,%1.2f,%1.2f]", p.x, p.y, p.z);
}

// ---- CNpc ----
void DestroyNpc(CNpc* npc)
{
    DestroyThroughManager(npc);
}
bool GetSwitchEnable(CNpc* npc)
{
    return npc->GetSwitchEnable() != 0;
}
bool GetSwitchStatus(CNpc* npc)
{
    return npc->GetSwitchStatus() != 0;
}
void SetSwitchEnable(CNpc* npc, bool enable)
{
    npc->SetSwitchEnable(enable ? 1 : 0);
}
void SetSwitchStatus(CNpc* npc, bool on)
{
    npc->SetSwitchStatus(on);
}

using N = For<CNpc>;
const Row kNpcConstructor = N::Constructor("CNpc::CNpc");
const Row kNpcMethods[] = {
    N::Method<&DestroyNpc>("Destroy"),
    N::Method<&GetSwitchEnable>("GetSwitchEnable"),
    N::Method<&GetSwitchStatus>("GetSwitchStatus"),
    N::Method<&CNpc::GetHighlightStatus>("GetHighlightStatus"),
    N::Method<&SetSwitchEnable>("SetSwitchEnable", "bool"),
    N::Method<&SetSwitchStatus>("SetSwitchStatus", "bool"),
    N::Method<&CNpc::SetHighlightStatus>("SetHighlightStatus", "bool"),
};
const char* const kMoverBase[] = {"CMover *"};
const auto kNpcUpcasts = N::Upcasts<CMover, VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl, VTypedObject,
                                    VisObjectKey_cl, CGameObject>();

// ---- CMonster ----
void DestroyMonster(CMonster* monster)
{
    DestroyThroughManager(monster);
}
int32_t GetMonsterHP(CMonster* monster)
{
    return static_cast<int32_t>(monster->GetHP());
}
int32_t DamageProcessHP(CMonster* monster, uint32_t attacker, int32_t damage, uint8_t flags, uint8_t part)
{
    return monster->DamageProcessHP(attacker, damage, flags, part);
}
int32_t GetDamageCalc(CMonster* monster, int32_t damage, uint8_t kind, float factor)
{
    return monster->GetDamageCalc(damage, kind, factor);
}
int32_t GetMaxHP(CMonster* monster)
{
    return static_cast<int32_t>(monster->GetMaxHP());
}
int32_t IsBoss(CMonster* monster)
{
    return monster->IsBossMonster() ? 1 : 0;
}
void SetNotifyToLua(CMonster* monster, bool notify)
{
    monster->SetNotifyToLua(notify);
}
void ClearMonsterMotion(CMonster* monster)
{
    monster->ClearMotion();
}
void ChangeMonsterMotion(CMonster* monster, int16_t motion)
{
    monster->ChangeMotion(motion, 1, 1);
}
int32_t IsCanMove(CMonster* monster)
{
    return monster->IsCanMove() ? 1 : 0;
}
int32_t IsCanAI(CMonster* monster)
{
    return monster->IsCanAI() ? 1 : 0;
}
int32_t IsCanAttack(CMonster* monster)
{
    return monster->IsCanAttack() ? 1 : 0;
}
void ActionAttack(CMonster* monster)
{
    monster->ActionAttack();
}
bool MonsterMoveTick(CMonster* monster)
{
    return monster->MoveTick();
}
int32_t MonsterIsCanHit(CMonster* monster, int32_t reachKind, int32_t value)
{
    return monster->IsCanHit(reachKind, value) ? 1 : 0;
}
int32_t MonsterIsDamageMotionDisplay(CMonster*, uint8_t hitGrade)
{
    return CMover::IsDamageMotionDisplay(hitGrade) ? 1 : 0;
}
void StopMonsterMoving(CMonster* monster)
{
    monster->StopMoving();
}
int16_t GetNextMonsterMotion(CMonster* monster)
{
    return monster->GetNextMotion();
}
// The last flag marks the server's final hit of a skill, which the client's damage frame does not read.
void MonsterApplySkillDamageFrame(CMonster* monster, int32_t skillId, int16_t eventIndex, uint8_t count,
                                  const hkvVec3& position, float yaw, int32_t combo, bool)
{
    monster->ApplySkillDamageFrame(skillId, eventIndex, count, position, yaw, combo);
}
void SetHide(CMonster* monster, bool hide)
{
    monster->SetHide(hide);
}
void MonsterActionBufferProcess(CMonster* monster, tagACTION_BUFFER* entry)
{
    if (entry) monster->ActionBufferProcess(*entry);
}
void MonsterCalcAbility(CMonster* monster)
{
    monster->CalcAbility();
}
// 1 when the event of the current skill was judged (or its projectile launched); 0 otherwise.
int32_t MonsterActionProcess(CMonster* monster, int16_t step)
{
    return monster->ProcessAttackEvent(step) ? 1 : 0;
}
void MonsterLoadDefaultItems(CMonster* monster)
{
    monster->LoadDefaultItems();
}
CAi* GetAi(CMonster* monster)
{
    return monster->GetAi();
}
std::string MonsterText(CMonster& monster)
{
    return OS::Format("CMonster: '%s' ", monster.GetObjectKey()) + PositionText(monster);
}
std::string MonsterConcatText(CMonster& monster)
{
    return PositionText(monster);
}

using Mo = For<CMonster>;
const Row kMonsterMethods[] = {
    Mo::Method<&DestroyMonster>("Destroy"),
    Mo::Method<&MonsterMoveTick>("MoveTick"),
    Mo::Method<&MonsterActionBufferProcess>("ActionBufferProcess", "LPACTION_BUFFER"),
    Mo::Method<&MonsterCalcAbility>("CalcAbility"),
    Mo::Method<&MonsterIsCanHit>("IsCanHit", "INT,INT"),
    Mo::Method<&MonsterIsDamageMotionDisplay>("IsDamageMotionDisplay", "BYTE"),
    Mo::Method<&GetDamageCalc>("GetDamageCalc", "INT,BYTE,float"),
    Mo::Method<&DamageProcessHP>("DamageProcessHP", "DWORD,INT,BYTE,BYTE"),
    Mo::Method<&ClearMonsterMotion>("ClearMotion"),
    Mo::Method<&ChangeMonsterMotion>("ChangeMotion", "SHORT"),
    Mo::Method<&MonsterApplySkillDamageFrame>("ApplySkillDamageFrame", "INT,SHORT,BYTE,hkvVec3 &,FLOAT,int,bool"),
    Mo::Method<&MonsterActionProcess>("ActionProcess", "SHORT"),
    Mo::Method<&GetMonsterHP>("GetHP"),
    Mo::Method<&GetMaxHP>("GetMaxHP"),
    Mo::Method<&MonsterLoadDefaultItems>("LoadDefaultItems"),
    Mo::Method<&IsCanMove>("IsCanMove"),
    Mo::Method<&IsCanAI>("IsCanAI"),
    Mo::Method<&IsCanAttack>("IsCanAttack"),
    Mo::Method<&IsBoss>("IsBoss"),
    Mo::Method<&StopMonsterMoving>("StopMoving"),
    Mo::Method<&GetNextMonsterMotion>("GetNextMotion"),
    Mo::Method<&ActionAttack>("ActionAttack"),
    Mo::Method<&SetHide>("SetHide", "bool"),
    Mo::Method<&GetAi>("GetAi"),
    Mo::Method<&SetNotifyToLua>("SetNotifyToLua", "bool"),
    VScript::ToStringRow(),
    VScript::ConcatRow(),
};
const auto kMonsterUpcasts = Mo::Upcasts<CMover, VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl,
                                         VTypedObject, VisObjectKey_cl, CGameObject>();

// ---- CPlayer ----
void DestroyPlayer(CPlayer* player)
{
    DestroyThroughManager(player);
}
void ChangeMotionByType(CPlayer* player, int16_t motion)
{
    player->ChangeMotion(motion, 1, 1);
}
void ChangeMotionByName(CPlayer* player, const char* name)
{
    if (name) player->PlayAnimationByName(name, 1, 1);
}
int16_t GetNextPlayerMotion(CPlayer* player)
{
    return player->GetNextMotion();
}
void LoadDefaultItems(CPlayer* player)
{
    player->LoadDefaultItems();
}
void JumpStart(CPlayer* player, bool fly)
{
    player->JumpStart(fly ? 1 : 0);
}
void CheckIdleTime(CPlayer* player)
{
    player->CheckIdleTime();
}
void ChangeEyeTexture(CPlayer* player, uint8_t eye)
{
    player->ChangeEyeTexture(eye);
}
void ChangeSocks(CPlayer* player, uint32_t itemId, int32_t index)
{
    player->ChangeSocks(static_cast<int32_t>(itemId), index);
}
void ChangeUnderwear(CPlayer* player, uint32_t itemId, int32_t index)
{
    player->ChangeUnderwear(static_cast<int32_t>(itemId), index);
}
void ChangeHairColor(CPlayer* player, uint8_t colour)
{
    player->ChangeHairColor(colour, 1);
}
void ChangeBodyColor(CPlayer* player, uint8_t colour)
{
    player->ChangeBodyColor(colour);
}
int16_t GetMotionClass(CPlayer* player)
{
    return static_cast<int16_t>(player->GetMotionClass());
}
uint8_t GetClass(CPlayer* player)
{
    return player->GetClassId();
}
void CalcPlayerAbility(CPlayer* player)
{
    player->CalcAbility();
}
int32_t PlayerIsCanHit(CPlayer* player, int32_t reachKind, int32_t value)
{
    return player->IsCanHit(reachKind, value) ? 1 : 0;
}
int32_t PlayerIsDamageMotionDisplay(CPlayer*, uint8_t hitGrade)
{
    return CMover::IsDamageMotionDisplay(hitGrade) ? 1 : 0;
}
int32_t PlayerGetDamageCalc(CPlayer* player, int32_t damage, uint8_t kind, float factor)
{
    return player->GetDamageCalc(damage, kind, factor);
}
int32_t PlayerDamageProcessHP(CPlayer* player, uint32_t attacker, int32_t damage, uint8_t flags, uint8_t part)
{
    return player->DamageProcessHP(attacker, damage, flags, part);
}
void ClearPlayerMotion(CPlayer* player)
{
    player->ClearMotion();
}
// As for monsters, the final-hit flag is not read.
void PlayerApplySkillDamageFrame(CPlayer* player, int32_t skillId, int16_t eventIndex, uint8_t count,
                                 const hkvVec3& position, float yaw, int32_t combo, bool)
{
    player->ApplySkillDamageFrame(skillId, eventIndex, count, position, yaw, combo);
}
void EventStartedClearValue(CPlayer* player)
{
    player->EventStartedClearValue();
}
void StopPlayerMoving(CPlayer* player)
{
    player->StopMoving();
}
int32_t GetExp(CPlayer* player)
{
    return static_cast<int32_t>(player->GetExp());
}
void SetExp(CPlayer* player, int32_t exp)
{
    player->SetExp(static_cast<uint32_t>(exp));
}
// Scripts see the low half of the gold; setting it clears the high half.
uint32_t GetGold(CPlayer* player)
{
    return static_cast<uint32_t>(player->GetGold());
}
void SetGold(CPlayer* player, uint32_t gold)
{
    player->SetGold(gold);
}
float GetAttackSpeed(CPlayer* player)
{
    return player->GetAttackSpeed();
}
void SetAttackSpeed(CPlayer* player, float speed)
{
    player->SetAttackSpeed(speed);
}
uint8_t GetTeam(CPlayer* player)
{
    return player->GetTeam();
}
void SetTeam(CPlayer* player, uint8_t team)
{
    player->SetTeam(team);
}
uint8_t GetReady(CPlayer* player)
{
    return player->GetReady();
}
void SetReady(CPlayer* player, uint8_t ready)
{
    player->SetReady(ready);
}
uint8_t GetGender(CPlayer* player)
{
    return player->GetGender();
}
// No item clears the slot of the type; an item of a type past the equipment slots is refused with 0.
int32_t PlayerEquipChange(CPlayer* player, CItem* item, int32_t subModelIndex, uint8_t type)
{
    return player->EquipChange(item, subModelIndex, type) ? 1 : 0;
}
void PlayerLoadItem(CPlayer* player, CItem* item)
{
    player->LoadItem(item, 0);
}
void SetGender(CPlayer* player, uint8_t gender)
{
    player->SetGender(gender);
}
void SetClass(CPlayer* player, uint8_t classId)
{
    player->SetClassId(classId);
}
std::string PlayerText(CPlayer& player)
{
    return OS::Format("CPlayer: '%s' ", player.GetObjectKey()) + PositionText(player);
}
std::string PlayerConcatText(CPlayer& player)
{
    return PositionText(player);
}

using P = For<CPlayer>;
const Row kPlayerConstructor = P::Constructor("CPlayer::CPlayer");
const Row kPlayerMethods[] = {
    P::Method<&DestroyPlayer>("Destroy"),
    P::Method<&CalcPlayerAbility>("CalcAbility"),
    P::Method<&PlayerIsCanHit>("IsCanHit", "INT,INT"),
    P::Method<&PlayerIsDamageMotionDisplay>("IsDamageMotionDisplay", "BYTE"),
    P::Method<&PlayerGetDamageCalc>("GetDamageCalc", "INT,BYTE,float"),
    P::Method<&PlayerDamageProcessHP>("DamageProcessHP", "DWORD,INT,BYTE,BYTE"),
    P::Method<&ClearPlayerMotion>("ClearMotion"),
    P::Method<&ChangeMotionByType>("ChangeMotion", "SHORT"),
    P::Method<&ChangeMotionByName>("ChangeMotion", "TCHAR const *"),
    P::Method<&PlayerApplySkillDamageFrame>("ApplySkillDamageFrame", "INT,SHORT,BYTE,hkvVec3 &,FLOAT,int,bool"),
    P::Method<&EventStartedClearValue>("EventStartedClearValue"),
    P::Method<&GetNextPlayerMotion>("GetNextMotion"),
    P::Method<&PlayerEquipChange>("EquipChange", "CItem *,int,BYTE"),
    P::Method<&PlayerLoadItem>("LoadItem", "CItem *"),
    P::Method<&LoadDefaultItems>("LoadDefaultItems"),
    P::Method<&StopPlayerMoving>("StopMoving"),
    P::Method<&JumpStart>("JumpStart", "bool"),
    P::Method<&CheckIdleTime>("CheckIdleTime"),
    P::Method<&ChangeHairColor>("ChangeHairColor", "BYTE"),
    P::Method<&ChangeBodyColor>("ChangeBodyColor", "BYTE"),
    P::Method<&ChangeEyeTexture>("ChangeEyeTexture", "BYTE"),
    P::Method<&ChangeSocks>("ChangeSocks", "DWORD,int"),
    P::Method<&ChangeUnderwear>("ChangeUnderwear", "DWORD,int"),
    P::Method<&GetExp>("GetExp"),
    P::Method<&GetGold>("GetGold"),
    P::Method<&GetAttackSpeed>("GetAttackSpeed"),
    P::Method<&GetTeam>("GetTeam"),
    P::Method<&GetReady>("GetReady"),
    P::Method<&GetMotionClass>("GetMotionClass"),
    P::Method<&GetGender>("GetGender"),
    P::Method<&GetClass>("GetClass"),
    P::Method<&SetExp>("SetExp", "INT"),
    P::Method<&SetGold>("SetGold", "UINT"),
    P::Method<&SetAttackSpeed>("SetAttackSpeed", "FLOAT"),
    P::Method<&SetReady>("SetReady", "BYTE"),
    P::Method<&SetTeam>("SetTeam", "BYTE"),
    P::Method<&SetGender>("SetGender", "BYTE"),
    P::Method<&SetClass>("SetClass", "BYTE"),
    P::Method<&CPlayer::SetVisiblePlayer>("SetVisiblePlayer", "bool"),
    VScript::ToStringRow(),
    VScript::ConcatRow(),
};
const auto kPlayerUpcasts = P::Upcasts<CMover, VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl,
                                       VTypedObject, VisObjectKey_cl, CGameObject>();

// ---- CMyPlayer ----
void DestroyMyPlayer(CMyPlayer* player)
{
    DestroyThroughManager(player);
}
// 1 when the step of the current skill ran; 0 without a current skill, its attack event, or when dead.
int32_t MyActionProcess(CMyPlayer* player, int16_t step)
{
    return player->ProcessAttackEvent(step) ? 1 : 0;
}
void AddAlphaObject(CMyPlayer* player, VisBaseEntity_cl* entity)
{
    player->AddAlphaObject(entity);
}
void RemoveAlphaObject(CMyPlayer* player, VisBaseEntity_cl* entity)
{
    player->RemoveAlphaObject(entity);
}
void SetMyVisiblePlayer(CMyPlayer* player, bool show)
{
    player->SetVisiblePlayer(show);
}
hkvVec3 GetMyPosition(CMyPlayer* player)
{
    return player->GetPosition();
}
uint8_t GetUserClass(CMyPlayer* player)
{
    return player->GetClassId();
}
void MoveKeyCheck(CMyPlayer* player)
{
    player->MoveKeyCheck();
}
void CheckSendMovePacket(CMyPlayer* player)
{
    player->CheckSendMovePacket(0);
}
int32_t MyIsCanMove(CMyPlayer* player)
{
    return player->IsCanMove() ? 1 : 0;
}
int32_t MyIsCanAttack(CMyPlayer* player)
{
    return player->IsCanAttack() ? 1 : 0;
}
int32_t MyIsCanJump(CMyPlayer* player)
{
    return player->IsCanJump() ? 1 : 0;
}
// A script's attack is a press of that attack key, never a forced one.
void MyActionAttack(CMyPlayer* player, int32_t keyCode, bool chain)
{
    player->ActionAttack(keyCode, chain ? 1 : 0, 0);
}
void MySetTutorialLock(CMyPlayer* player, bool locked)
{
    player->SetTutorialLock(locked ? 1 : 0);
}
void ChangeMyBattlePose(CMyPlayer* player, bool battle, bool withMotion)
{
    player->ChangeBattlePose(battle ? 1 : 0, withMotion ? 1 : 0);
}
// The flag is required of the script but, as the sequence change always resets, not passed on.
void PlayAnimation(CMyPlayer* player, const char* sequence, bool)
{
    const int32_t key = sequence ? player->GetAnimIndex(std::string(sequence)) : -1;
    if (key >= 0) player->ChangeSequence(player->GetCurrentAnimKey(), key, 1, 1);
}
void SetVisibleEquipedWeapon(CMyPlayer* player, bool show)
{
    CEquipItem* equip = player->GetEquip();
    if (equip && equip->IsEquip(CPlayer::kWeaponSlot)) equip->GetEquipItem(CPlayer::kWeaponSlot)->ShowEntity(show, true);
}

using My = For<CMyPlayer>;
const Row kMyPlayerConstructor = My::Constructor("CMyPlayer::CMyPlayer");
const Row kMyPlayerMethods[] = {
    My::Method<&DestroyMyPlayer>("Destroy"),
    My::Method<&MyActionProcess>("ActionProcess", "SHORT"),
    My::Method<&CMyPlayer::InputProcess>("InputProcess", "int,int"),
    My::Method<&MoveKeyCheck>("MoveKeyCheck"),
    My::Method<&CheckSendMovePacket>("CheckSendMovePacket"),
    My::Method<&MyIsCanMove>("IsCanMove"),
    My::Method<&MyIsCanAttack>("IsCanAttack"),
    My::Method<&MyIsCanJump>("IsCanJump"),
    My::Method<&CMyPlayer::ActionJump>("ActionJump"),
    My::Method<&CMyPlayer::ActionRun>("ActionRun"),
    My::Method<&CMyPlayer::ActionTargetChange>("ActionTargetChange"),
    My::Method<&MyActionAttack>("ActionAttack", "int,bool"),
    My::Method<&CMyPlayer::ActionSkill>("ActionSkill", "int"),
    My::Method<&CMyPlayer::CheckPreAttackKey>("CheckPreAttackKey"),
    My::Method<&ChangeMyBattlePose>("ChangeBattlePose", "bool,bool"),
    My::Method<&MySetTutorialLock>("SetTutorialLock", "bool"),
    My::Method<&CMyPlayer::ResetTutorialActionList>("ResetTutorialActionList"),
    My::Method<&CMyPlayer::AddTutorialActionSkill>("AddTutorialActionSkill", "BYTE"),
    My::Method<&CMyPlayer::WarpToPortal>("WarpToPortal", "int"),
    My::Method<&AddAlphaObject>("AddAlphaObject", "VisBaseEntity_cl *"),
    My::Method<&RemoveAlphaObject>("RemoveAlphaObject", "VisBaseEntity_cl *"),
    My::Method<&GetUserClass>("GetUserClass"),
    My::Method<&CMyPlayer::LearnSkill>("LearnSkill", "TCHAR const *"),
    My::Method<&CMyPlayer::IsLearn>("IsLearn", "TCHAR const *"),
    My::Method<&GetMyPosition>("GetPosition"),
    My::Method<&PlayAnimation>("PlayAnimation", "TCHAR const *,bool"),
    My::Method<&SetVisibleEquipedWeapon>("SetVisibleEquipedWeapon", "bool"),
    My::Method<&SetMyVisiblePlayer>("SetVisiblePlayer", "bool"),
};
const char* const kPlayerBase[] = {"CPlayer *"};
const auto kMyPlayerUpcasts = My::Upcasts<CPlayer, CMover, VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl,
                                          VTypedObject, VisObjectKey_cl, CGameObject>();
} // namespace

namespace ScriptClasses
{
const VScript::Class kNpc{.name = "CNpc",
                          .type = &VScript::TypeOf<CNpc>,
                          .constructor = &kNpcConstructor,
                          .destructor = N::Destructor,
                          .methods = kNpcMethods,
                          .bases = kMoverBase,
                          .upcasts = kNpcUpcasts};
const VScript::Class kMonster{.name = "CMonster",
                              .type = &VScript::TypeOf<CMonster>,
                              .methods = kMonsterMethods,
                              .bases = kMoverBase,
                              .upcasts = kMonsterUpcasts,
                              .text = Mo::Text<&MonsterText>,
                              .concatText = Mo::Text<&MonsterConcatText>};
const VScript::Class kPlayer{.name = "CPlayer",
                             .type = &VScript::TypeOf<CPlayer>,
                             .constructor = &kPlayerConstructor,
                             .destructor = P::Destructor,
                             .methods = kPlayerMethods,
                             .bases = kMoverBase,
                             .upcasts = kPlayerUpcasts,
                             .text = P::Text<&PlayerText>,
                             .concatText = P::Text<&PlayerConcatText>};
const VScript::Class kMyPlayer{.name = "CMyPlayer",
                               .type = &VScript::TypeOf<CMyPlayer>,
                               .constructor = &kMyPlayerConstructor,
                               .destructor = My::Destructor,
                               .methods = kMyPlayerMethods,
                               .bases = kPlayerBase,
                               .upcasts = kMyPlayerUpcasts};
} // namespace ScriptClasses
