// The script classes of the characters: CNpc and CMonster, CPlayer and the local player's CMyPlayer. A
// script's Destroy asks the object manager, which owns the object, to destroy it with the next frame's
// deferred destruction, so that the script and the frame that runs it still find it.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/ItemTableRows.h"

#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/OS/WinFormat.h"

#include <string>

using VScript::For;

namespace VScript
{
// A delayed action of the queue: scripts can only hand one on, and no command gives them one.
template <> Type& TypeOf<tagACTION_BUFFER>()
{
    // An explicit specialization has to be declared before the first use that would instantiate
    // the template, so this one stands above the tables. The monster's ActionBufferProcess row
    // below takes this type and names it LPACTION_BUFFER in its signature text.
    return Opaque<"_p_LPACTION_BUFFER", "LPACTION_BUFFER *">();
}
// An item of the game plug-in: scripts only hold one the client gave them and hand it on.
template <> Type& TypeOf<CItem>()
{
    // The player's EquipChange and LoadItem rows take this type. Like the one above, the
    // specialization has to come before them.
    return Opaque<"_p_CItem", "CItem *">();
}
} // namespace VScript

namespace
{
// The four Destroy wrappers below meet here. Each exists for its own class because a method row
// binds a function whose first parameter is a pointer to that class; the pointer then converts to
// CGameObject by itself.
void DestroyThroughManager(CGameObject* object)
{
    // Only the object's ID is handed over, not the pointer. Without a manager the request is
    // dropped and the script is told nothing.
    if (CObjectMng* manager = CObjectMng::GetInstance()) manager->AddDestoryObject(object->GetID());
}

// Shared by the texts of monsters and players. Each coordinate is rounded to two decimals, so a
// position of 1.5, -2, 10.256 gives "[1.50,-2.00,10.26]".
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
// Any value other than 0 reads as true. The setter below writes only 1 or 0, so a script that
// reads the flag and writes it back reduces another non-zero value to 1.
bool GetSwitchEnable(CNpc* npc)
{
    return npc->GetSwitchEnable() != 0;
}
bool GetSwitchStatus(CNpc* npc)
{
    return npc->GetSwitchStatus() != 0;
}
// The flag is read from the NPC's display part, while the row for setting it binds the method of
// CNpc directly and needs no wrapper.
bool GetHighlightStatus(CNpc* npc)
{
    return npc->Display().GetHighlightStatus();
}
void SetSwitchEnable(CNpc* npc, bool enable)
{
    npc->SetSwitchEnable(enable ? 1 : 0);
}
void SetSwitchStatus(CNpc* npc, bool on)
{
    npc->SetSwitchStatus(on);
}

using NpcRows = For<CNpc>;
// With this row and the destructor in kNpc, scripts can create an NPC themselves. CMonster has
// neither.
const VScript::Row kNpcConstructor = NpcRows::Constructor("CNpc::CNpc");
// Each row joins a function, the name scripts call it by and the text of its parameter types. The
// text leaves out the object itself, and a row without it takes no arguments. When a wrapper's
// parameters change, its text has to change with them. A member function can stand here directly
// when its own parameters suit the script, as SetHighlightStatus does.
const VScript::Row kNpcMethods[] = {
    NpcRows::Method<&DestroyNpc>("Destroy"),
    NpcRows::Method<&GetSwitchEnable>("GetSwitchEnable"),
    NpcRows::Method<&GetSwitchStatus>("GetSwitchStatus"),
    NpcRows::Method<&GetHighlightStatus>("GetHighlightStatus"),
    NpcRows::Method<&SetSwitchEnable>("SetSwitchEnable", "bool"),
    NpcRows::Method<&SetSwitchStatus>("SetSwitchStatus", "bool"),
    NpcRows::Method<&CNpc::SetHighlightStatus>("SetHighlightStatus", "bool"),
};
// Names the direct base only. CNpc, CMonster and CPlayer share this array, so a change here
// reaches all three classes.
const char* const kMoverBase[] = {"CMover *"};
// Unlike the base name above, this lists the more distant bases too. With multiple inheritance a
// base can lie at another address than the object itself, so a pointer has to be converted for the
// base that is wanted and cannot simply be reinterpreted.
const auto kNpcUpcasts = NpcRows::Upcasts<CMover, VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl,
                                          VTypedObject, VisObjectKey_cl, CGameObject>();

// ---- CMonster ----
void DestroyMonster(CMonster* monster)
{
    DestroyThroughManager(monster);
}
// The cast fixes the script's result at a signed 32-bit number, whatever type the class returns.
// GetMaxHP does the same, so a script compares two values of one type.
int32_t GetMonsterHP(CMonster* monster)
{
    return static_cast<int32_t>(monster->GetHP());
}
// The arguments keep the order of the row's text "DWORD,INT,BYTE,BYTE": attacker, damage, flags,
// part. The last two share a type, so swapping them would still compile.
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
// Yes-or-no answers of this kind go out as the numbers 1 and 0, not as booleans. In Lua the number
// 0 counts as true, so a script has to compare the result, as in IsBoss() == 1. Changing the
// return type to bool would break such comparisons. The NPC's switch getters and MoveTick do
// return booleans and can be tested directly.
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
// The script chooses only the motion; the other two arguments are fixed at 1, as in both
// ChangeMotion forms of the player.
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
// The monster is unnamed because the answer depends on the hit grade alone and comes from a static
// function of CMover. The parameter has to stay, since it is what binds the function to the class;
// the script passes only the grade.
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
// The last flag marks the server's final hit of a skill.
void MonsterApplySkillDamageFrame(CMonster* monster, int32_t skillId, int16_t eventIndex, uint8_t count,
                                  const hkvVec3& position, float yaw, int32_t combo, bool finalHit)
{
    // The class takes the final flag as a number, hence the 1 or 0. The player's wrapper passes
    // the same arguments in the same order, so the two should be changed together.
    monster->ApplySkillDamageFrame(skillId, eventIndex, count, position, yaw, combo, finalHit ? 1 : 0);
}
void SetHide(CMonster* monster, bool hide)
{
    monster->SetHide(hide);
}
// The entry is taken by value, as the class declares it: nil is refused.
void MonsterActionBufferProcess(CMonster* monster, tagACTION_BUFFER& entry)
{
    monster->ActionBufferProcess(entry);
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
// The script gets the monster's own AI pointer, not a copy, so what it does through the pointer
// acts on that monster.
CAi* GetAi(CMonster* monster)
{
    return monster->GetAi();
}
// A monster with the key Orc at 1, 2, 3 gives "CMonster: 'Orc' [1.00,2.00,3.00]". The space after
// the closing quote belongs to the first part and separates it from the position.
std::string MonsterText(CMonster& monster)
{
    return OS::Format("CMonster: '%s' ", monster.GetObjectKey()) + PositionText(monster);
}
// The text for concatenation leaves out the class name and the key and gives the position alone,
// so it differs from the text above for the same monster.
std::string MonsterConcatText(CMonster& monster)
{
    return PositionText(monster);
}

using MonsterRows = For<CMonster>;
// The last two rows carry no function of their own. The texts that go with them are the text and
// concatText entries of kMonster, so the rows and those entries belong together. The NPC has
// neither.
const VScript::Row kMonsterMethods[] = {
    MonsterRows::Method<&DestroyMonster>("Destroy"),
    MonsterRows::Method<&MonsterMoveTick>("MoveTick"),
    MonsterRows::Method<&MonsterActionBufferProcess>("ActionBufferProcess", "LPACTION_BUFFER"),
    MonsterRows::Method<&MonsterCalcAbility>("CalcAbility"),
    MonsterRows::Method<&MonsterIsCanHit>("IsCanHit", "INT,INT"),
    MonsterRows::Method<&MonsterIsDamageMotionDisplay>("IsDamageMotionDisplay", "BYTE"),
    MonsterRows::Method<&GetDamageCalc>("GetDamageCalc", "INT,BYTE,float"),
    MonsterRows::Method<&DamageProcessHP>("DamageProcessHP", "DWORD,INT,BYTE,BYTE"),
    MonsterRows::Method<&ClearMonsterMotion>("ClearMotion"),
    MonsterRows::Method<&ChangeMonsterMotion>("ChangeMotion", "SHORT"),
    MonsterRows::Method<&MonsterApplySkillDamageFrame>("ApplySkillDamageFrame",
                                                       "INT,SHORT,BYTE,hkvVec3 &,FLOAT,int,bool"),
    MonsterRows::Method<&MonsterActionProcess>("ActionProcess", "SHORT"),
    MonsterRows::Method<&GetMonsterHP>("GetHP"),
    MonsterRows::Method<&GetMaxHP>("GetMaxHP"),
    MonsterRows::Method<&MonsterLoadDefaultItems>("LoadDefaultItems"),
    MonsterRows::Method<&IsCanMove>("IsCanMove"),
    MonsterRows::Method<&IsCanAI>("IsCanAI"),
    MonsterRows::Method<&IsCanAttack>("IsCanAttack"),
    MonsterRows::Method<&IsBoss>("IsBoss"),
    MonsterRows::Method<&StopMonsterMoving>("StopMoving"),
    MonsterRows::Method<&GetNextMonsterMotion>("GetNextMotion"),
    MonsterRows::Method<&ActionAttack>("ActionAttack"),
    MonsterRows::Method<&SetHide>("SetHide", "bool"),
    MonsterRows::Method<&GetAi>("GetAi"),
    MonsterRows::Method<&SetNotifyToLua>("SetNotifyToLua", "bool"),
    VScript::ToStringRow(),
    VScript::ConcatRow(),
};
const auto kMonsterUpcasts = MonsterRows::Upcasts<CMover, VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl,
                                                  VTypedObject, VisObjectKey_cl, CGameObject>();

// ---- CPlayer ----
void DestroyPlayer(CPlayer* player)
{
    DestroyThroughManager(player);
}
// Bound as ChangeMotion, the same script name as the function below. The two rows differ in their
// parameter text, SHORT here and a string there, so a script can give either a motion number or an
// animation name.
void ChangeMotionByType(CPlayer* player, int16_t motion)
{
    player->ChangeMotion(motion, 1, 1);
}
void ChangeMotionByName(CPlayer* player, const char* name)
{
    // A null name leaves the current motion as it is.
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
// Scripts give the item ID as an unsigned number, but the class takes a signed one. IDs up to
// 2147483647 pass unchanged; larger ones turn negative, so 4294967295 arrives as -1.
// ChangeUnderwear converts in the same way.
void ChangeSocks(CPlayer* player, uint32_t itemId, int32_t index)
{
    player->ChangeSocks(static_cast<int32_t>(itemId), index);
}
void ChangeUnderwear(CPlayer* player, uint32_t itemId, int32_t index)
{
    player->ChangeUnderwear(static_cast<int32_t>(itemId), index);
}
// The second argument is fixed at 1 and is not offered to scripts. The body colour below has no
// such argument.
void ChangeHairColor(CPlayer* player, uint8_t colour)
{
    player->ChangeHairColor(colour, 1);
}
void ChangeBodyColor(CPlayer* player, uint8_t colour)
{
    player->ChangeBodyColor(colour);
}
// Only 16 bits reach the script: a value up to 32767 is kept, a larger one would lose its upper
// bits.
int16_t GetMotionClass(CPlayer* player)
{
    return static_cast<int16_t>(player->GetMotionClass());
}
// Reads the same class ID that CMyPlayer also offers as GetUserClass, so for the local player both
// names give one value.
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
// As with the monster, the player only binds the function to its class; the hit grade alone
// decides.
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
void PlayerApplySkillDamageFrame(CPlayer* player, int32_t skillId, int16_t eventIndex, uint8_t count,
                                 const hkvVec3& position, float yaw, int32_t combo, bool finalHit)
{
    player->ApplySkillDamageFrame(skillId, eventIndex, count, position, yaw, combo, finalHit ? 1 : 0);
}
void EventStartedClearValue(CPlayer* player)
{
    player->EventStartedClearValue();
}
void StopPlayerMoving(CPlayer* player)
{
    player->StopMoving();
}
// Experience is written as an unsigned number but shown to scripts as a signed one. A value of
// 3000000000 reads as -1294967296, and SetExp turns exactly that number back into 3000000000, so
// reading and writing back loses nothing within 32 bits.
int32_t GetExp(CPlayer* player)
{
    return static_cast<int32_t>(player->ScriptValues().GetExp());
}
void SetExp(CPlayer* player, int32_t exp)
{
    player->ScriptValues().SetExp(static_cast<uint32_t>(exp));
}
// Scripts see the low half of the gold; setting it clears the high half.
uint32_t GetGold(CPlayer* player)
{
    // With 4294967301 gold, which is 2 to the power of 32 plus 5, a script reads 5. If it then
    // writes that 5 back, the player's total becomes 5. A script that adds to the gold by reading
    // and setting it is therefore exact only below 4294967296.
    return static_cast<uint32_t>(player->ScriptValues().GetGold());
}
void SetGold(CPlayer* player, uint32_t gold)
{
    player->ScriptValues().SetGold(gold);
}
float GetAttackSpeed(CPlayer* player)
{
    return player->ScriptValues().GetAttackSpeed();
}
void SetAttackSpeed(CPlayer* player, float speed)
{
    // Of the setters that go through ScriptValues, this is the only one that is also given the
    // player's stats, so it needs more than the stored value.
    player->ScriptValues().SetAttackSpeed(speed, player->Stats());
}
uint8_t GetTeam(CPlayer* player)
{
    return player->ScriptValues().GetTeam();
}
void SetTeam(CPlayer* player, uint8_t team)
{
    player->ScriptValues().SetTeam(team);
}
uint8_t GetReady(CPlayer* player)
{
    return player->ScriptValues().GetReady();
}
void SetReady(CPlayer* player, uint8_t ready)
{
    player->ScriptValues().SetReady(ready);
}
uint8_t GetGender(CPlayer* player)
{
    return player->ScriptValues().GetGender();
}
// No item clears the slot of the type; an item of a type past the equipment slots is refused with 0.
int32_t PlayerEquipChange(CPlayer* player, CItem* item, int32_t subModelIndex, uint8_t type)
{
    return player->EquipChange(item, subModelIndex, type) ? 1 : 0;
}
void PlayerLoadItem(CPlayer* player, CItem* item)
{
    // The table rows are set up first, so that LoadItem receives an item that has them. A null
    // item skips only this step, because the call dereferences it; LoadItem is still called with
    // null.
    if (item) SetupItemTableRows(*item);
    player->LoadItem(item, 0);
}
void SetGender(CPlayer* player, uint8_t gender)
{
    player->ScriptValues().SetGender(gender);
}
// The class ID is set on the player itself and not through ScriptValues, unlike gender, team and
// the ready state. GetClass reads it from the same place.
void SetClass(CPlayer* player, uint8_t classId)
{
    player->SetClassId(classId);
}
// Built like the monster's text, with its own class name in front: "CPlayer: 'key' [x,y,z]".
std::string PlayerText(CPlayer& player)
{
    return OS::Format("CPlayer: '%s' ", player.GetObjectKey()) + PositionText(player);
}
std::string PlayerConcatText(CPlayer& player)
{
    return PositionText(player);
}

using PlayerRows = For<CPlayer>;
// Scripts can create a CPlayer through this row; the matching destructor is set in kPlayer.
const VScript::Row kPlayerConstructor = PlayerRows::Constructor("CPlayer::CPlayer");
// ChangeMotion stands here twice on purpose, once for a number and once for a name, and the
// parameter text tells the rows apart. As for the monster, the two rows at the end need the text
// entries, here those of kPlayer.
const VScript::Row kPlayerMethods[] = {
    PlayerRows::Method<&DestroyPlayer>("Destroy"),
    PlayerRows::Method<&CalcPlayerAbility>("CalcAbility"),
    PlayerRows::Method<&PlayerIsCanHit>("IsCanHit", "INT,INT"),
    PlayerRows::Method<&PlayerIsDamageMotionDisplay>("IsDamageMotionDisplay", "BYTE"),
    PlayerRows::Method<&PlayerGetDamageCalc>("GetDamageCalc", "INT,BYTE,float"),
    PlayerRows::Method<&PlayerDamageProcessHP>("DamageProcessHP", "DWORD,INT,BYTE,BYTE"),
    PlayerRows::Method<&ClearPlayerMotion>("ClearMotion"),
    PlayerRows::Method<&ChangeMotionByType>("ChangeMotion", "SHORT"),
    PlayerRows::Method<&ChangeMotionByName>("ChangeMotion", "TCHAR const *"),
    PlayerRows::Method<&PlayerApplySkillDamageFrame>("ApplySkillDamageFrame",
                                                     "INT,SHORT,BYTE,hkvVec3 &,FLOAT,int,bool"),
    PlayerRows::Method<&EventStartedClearValue>("EventStartedClearValue"),
    PlayerRows::Method<&GetNextPlayerMotion>("GetNextMotion"),
    PlayerRows::Method<&PlayerEquipChange>("EquipChange", "CItem *,int,BYTE"),
    PlayerRows::Method<&PlayerLoadItem>("LoadItem", "CItem *"),
    PlayerRows::Method<&LoadDefaultItems>("LoadDefaultItems"),
    PlayerRows::Method<&StopPlayerMoving>("StopMoving"),
    PlayerRows::Method<&JumpStart>("JumpStart", "bool"),
    PlayerRows::Method<&CheckIdleTime>("CheckIdleTime"),
    PlayerRows::Method<&ChangeHairColor>("ChangeHairColor", "BYTE"),
    PlayerRows::Method<&ChangeBodyColor>("ChangeBodyColor", "BYTE"),
    PlayerRows::Method<&ChangeEyeTexture>("ChangeEyeTexture", "BYTE"),
    PlayerRows::Method<&ChangeSocks>("ChangeSocks", "DWORD,int"),
    PlayerRows::Method<&ChangeUnderwear>("ChangeUnderwear", "DWORD,int"),
    PlayerRows::Method<&GetExp>("GetExp"),
    PlayerRows::Method<&GetGold>("GetGold"),
    PlayerRows::Method<&GetAttackSpeed>("GetAttackSpeed"),
    PlayerRows::Method<&GetTeam>("GetTeam"),
    PlayerRows::Method<&GetReady>("GetReady"),
    PlayerRows::Method<&GetMotionClass>("GetMotionClass"),
    PlayerRows::Method<&GetGender>("GetGender"),
    PlayerRows::Method<&GetClass>("GetClass"),
    PlayerRows::Method<&SetExp>("SetExp", "INT"),
    PlayerRows::Method<&SetGold>("SetGold", "UINT"),
    PlayerRows::Method<&SetAttackSpeed>("SetAttackSpeed", "FLOAT"),
    PlayerRows::Method<&SetReady>("SetReady", "BYTE"),
    PlayerRows::Method<&SetTeam>("SetTeam", "BYTE"),
    PlayerRows::Method<&SetGender>("SetGender", "BYTE"),
    PlayerRows::Method<&SetClass>("SetClass", "BYTE"),
    PlayerRows::Method<&CPlayer::SetVisiblePlayer>("SetVisiblePlayer", "bool"),
    VScript::ToStringRow(),
    VScript::ConcatRow(),
};
const auto kPlayerUpcasts = PlayerRows::Upcasts<CMover, VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl,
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
// The call starts from CMyPlayer, whereas the row of the same name in the CPlayer table binds that
// class's method. The local player therefore has a row of its own for this name.
void SetMyVisiblePlayer(CMyPlayer* player, bool show)
{
    player->SetVisiblePlayer(show);
}
// The position is returned by value. A script that changes the vector it got does not move the
// player.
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
// The result is passed on as the class returns it and is not reduced to 1 or 0 as in the IsCan
// functions below.
int32_t MyInputProcess(CMyPlayer* player, int32_t keyCode, int32_t state)
{
    return player->InputProcess(keyCode, state);
}
void MyActionSkill(CMyPlayer* player, int32_t slot)
{
    player->ActionSkill(slot);
}
void MyCheckPreAttackKey(CMyPlayer* player)
{
    player->CheckPreAttackKey();
}
void CheckSendMovePacket(CMyPlayer* player)
{
    // The argument is fixed at 0, so a script can ask for the check but cannot choose how it is
    // made.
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
    player->AttackInput().ActionAttack(keyCode, chain ? 1 : 0, 0);
}
// The script hears nothing of the request; the answer comes from the server.
void MyLearnSkill(CMyPlayer* player, const char* skillText)
{
    player->ScriptServices().LearnSkill(skillText);
}
// Returns a real boolean, which a script can test directly. LearnSkill gives no result, so this is
// the call that tells a script whether a skill is learnt.
bool MyIsLearn(CMyPlayer* player, const char* skillText)
{
    return player->ScriptServices().IsLearn(skillText);
}
void MyResetTutorialActionList(CMyPlayer* player)
{
    player->ScriptServices().ResetTutorialActionList();
}
void MyAddTutorialActionSkill(CMyPlayer* player, uint8_t actionCode)
{
    player->ScriptServices().AddTutorialActionSkill(actionCode);
}
void MyWarpToPortal(CMyPlayer* player, int32_t portalId)
{
    player->ScriptServices().WarpToPortal(portalId);
}
void MySetTutorialLock(CMyPlayer* player, bool locked)
{
    player->SetTutorialLock(locked ? 1 : 0);
}
// Both flags reach the class as 1 or 0: the first chooses the pose, the second is passed on for
// the motion.
void ChangeMyBattlePose(CMyPlayer* player, bool battle, bool withMotion)
{
    player->ChangeBattlePose(battle ? 1 : 0, withMotion ? 1 : 0);
}
// The flag is required of the script but, as the sequence change always resets, not passed on.
void PlayAnimation(CMyPlayer* player, const char* sequence, bool)
{
    // Building a std::string from a null pointer is undefined, so a missing name becomes -1
    // without a lookup. The test below then treats it like a negative key from the lookup, and the
    // current sequence goes on.
    const int32_t key = sequence ? player->GetAnimIndex(std::string(sequence)) : -1;
    // The change is given both the key that is playing now and the new one, so the current key has
    // to be read before the change, as it is here.
    if (key >= 0) player->ChangeSequence(player->GetCurrentAnimKey(), key, 1, 1);
}
void SetVisibleEquipedWeapon(CMyPlayer* player, bool show)
{
    CEquipItem* equip = player->GetEquip();
    // Both tests have to come before the item is used: the player may have no equipment object,
    // and the weapon slot may be empty. In either case nothing happens, and the wish is not kept
    // here for a weapon equipped later.
    if (equip && equip->IsEquip(CharacterEquipmentModels::kWeaponSlot))
        equip->GetEquipItem(CharacterEquipmentModels::kWeaponSlot)->ShowEntity(show, true);
}

using MyPlayerRows = For<CMyPlayer>;
const VScript::Row kMyPlayerConstructor = MyPlayerRows::Constructor("CMyPlayer::CMyPlayer");
// These rows cover what the local player adds or does in its own way. Destroy and SetVisiblePlayer
// appear in the CPlayer table as well, while names such as GetGold or EquipChange stand only there
// and belong to the base class named in kPlayerBase.
const VScript::Row kMyPlayerMethods[] = {
    MyPlayerRows::Method<&DestroyMyPlayer>("Destroy"),
    MyPlayerRows::Method<&MyActionProcess>("ActionProcess", "SHORT"),
    MyPlayerRows::Method<&MyInputProcess>("InputProcess", "INT,INT"),
    MyPlayerRows::Method<&MoveKeyCheck>("MoveKeyCheck"),
    MyPlayerRows::Method<&CheckSendMovePacket>("CheckSendMovePacket"),
    MyPlayerRows::Method<&MyIsCanMove>("IsCanMove"),
    MyPlayerRows::Method<&MyIsCanAttack>("IsCanAttack"),
    MyPlayerRows::Method<&MyIsCanJump>("IsCanJump"),
    MyPlayerRows::Method<&CMyPlayer::ActionJump>("ActionJump"),
    MyPlayerRows::Method<&CMyPlayer::ActionRun>("ActionRun"),
    MyPlayerRows::Method<&CMyPlayer::ActionTargetChange>("ActionTargetChange"),
    MyPlayerRows::Method<&MyActionAttack>("ActionAttack", "INT,bool"),
    MyPlayerRows::Method<&MyActionSkill>("ActionSkill", "INT"),
    MyPlayerRows::Method<&MyCheckPreAttackKey>("CheckPreAttackKey"),
    MyPlayerRows::Method<&ChangeMyBattlePose>("ChangeBattlePose", "bool,bool"),
    MyPlayerRows::Method<&MySetTutorialLock>("SetTutorialLock", "bool"),
    MyPlayerRows::Method<&MyResetTutorialActionList>("ResetTutorialActionList"),
    MyPlayerRows::Method<&MyAddTutorialActionSkill>("AddTutorialActionSkill", "BYTE"),
    MyPlayerRows::Method<&MyWarpToPortal>("WarpToPortal", "int"),
    MyPlayerRows::Method<&AddAlphaObject>("AddAlphaObject", "VisBaseEntity_cl *"),
    MyPlayerRows::Method<&RemoveAlphaObject>("RemoveAlphaObject", "VisBaseEntity_cl *"),
    MyPlayerRows::Method<&GetUserClass>("GetUserClass"),
    MyPlayerRows::Method<&MyLearnSkill>("LearnSkill", "char const *"),
    MyPlayerRows::Method<&MyIsLearn>("IsLearn", "char const *"),
    MyPlayerRows::Method<&GetMyPosition>("GetPosition"),
    MyPlayerRows::Method<&PlayAnimation>("PlayAnimation", "TCHAR const *,bool"),
    MyPlayerRows::Method<&SetVisibleEquipedWeapon>("SetVisibleEquipedWeapon", "bool"),
    MyPlayerRows::Method<&SetMyVisiblePlayer>("SetVisiblePlayer", "bool"),
};
// CMyPlayer names CPlayer as its direct base, not CMover as the other three classes do.
const char* const kPlayerBase[] = {"CPlayer *"};
// CPlayer comes in addition to the bases the other classes list, so that a CMyPlayer can also be
// given where a CPlayer is expected.
const auto kMyPlayerUpcasts =
    MyPlayerRows::Upcasts<CPlayer, CMover, VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl, VTypedObject,
                          VisObjectKey_cl, CGameObject>();
} // namespace

namespace ScriptClasses
{
// The entry refers to the rows and upcasts above, which therefore have to be defined before it.
// The type is given as the address of a function, so defining the entry does not yet call it.
// Designated initializers have to keep the order in which the struct declares its members; those
// left out take their defaults, as the two texts do here.
const VScript::Class kNpc{.name = "CNpc",
                          .type = &VScript::TypeOf<CNpc>,
                          .constructor = &kNpcConstructor,
                          .destructor = NpcRows::Destructor,
                          .methods = kNpcMethods,
                          .bases = kMoverBase,
                          .upcasts = kNpcUpcasts};
// Without a constructor and a destructor entry, scripts cannot create a monster; they work with
// monsters they are given.
const VScript::Class kMonster{.name = "CMonster",
                              .type = &VScript::TypeOf<CMonster>,
                              .methods = kMonsterMethods,
                              .bases = kMoverBase,
                              .upcasts = kMonsterUpcasts,
                              .text = MonsterRows::Text<&MonsterText>,
                              .concatText = MonsterRows::Text<&MonsterConcatText>};
// Uses all the entries found in this group: it can be created by scripts like the NPC and has
// texts like the monster.
const VScript::Class kPlayer{.name = "CPlayer",
                             .type = &VScript::TypeOf<CPlayer>,
                             .constructor = &kPlayerConstructor,
                             .destructor = PlayerRows::Destructor,
                             .methods = kPlayerMethods,
                             .bases = kMoverBase,
                             .upcasts = kPlayerUpcasts,
                             .text = PlayerRows::Text<&PlayerText>,
                             .concatText = PlayerRows::Text<&PlayerConcatText>};
// Has no text entries, and its table has no rows for them. The texts written for players are those
// of CPlayer, which print CPlayer as the class name.
const VScript::Class kMyPlayer{.name = "CMyPlayer",
                               .type = &VScript::TypeOf<CMyPlayer>,
                               .constructor = &kMyPlayerConstructor,
                               .destructor = MyPlayerRows::Destructor,
                               .methods = kMyPlayerMethods,
                               .bases = kPlayerBase,
                               .upcasts = kMyPlayerUpcasts};
} // namespace ScriptClasses
