// The script classes CGameObject and CMover: the identity part of every game object and the character base
// that every NPC, monster and player value also answers.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/Character/CMoverEx.h"

#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/OS/WinFormat.h"

#include <cstdlib>
#include <string>

using VScript::For;

namespace
{
// ---- CGameObject ----
std::string GameObjectText(CGameObject& object)
{
    // The id goes through int32_t to match %d, so one of 0x80000000 or more prints as a negative
    // number: 0xFFFFFFFF shows as -1. c_str() is read within the same statement, so the pointer
    // stays valid even if GetName hands back a temporary.
    return OS::Format("CGameObject: [%s:%d]", object.GetName().c_str(), static_cast<int32_t>(object.GetID()));
}
// The shorter form for joining into a longer text: an object named Bob with id 7 gives "[Bob:7]"
// here, where GameObjectText gives "CGameObject: [Bob:7]".
std::string GameObjectConcatText(CGameObject& object)
{
    return OS::Format("[%s:%d]", object.GetName().c_str(), static_cast<int32_t>(object.GetID()));
}

using GameObjectRows = For<CGameObject>;
const VScript::Row kGameObjectConstructor = GameObjectRows::Constructor("CGameObject::CGameObject");
// The text after a name spells the parameter types; a row without one takes nothing besides the
// object itself. The two closing rows go with the text and concatText entries of kGameObject.
const VScript::Row kGameObjectMethods[] = {
    GameObjectRows::Method<&CGameObject::GetName>("GetName"),
    GameObjectRows::Method<&CGameObject::GetStatus>("GetStatus"),
    GameObjectRows::Method<&CGameObject::IsStatus>("IsStatus", "DWORD"),
    GameObjectRows::Method<&CGameObject::GetType>("GetType"),
    GameObjectRows::Method<&CGameObject::GetID>("GetID"),
    GameObjectRows::Method<&CGameObject::GetSector>("GetSector"),
    GameObjectRows::Method<&CGameObject::SetName>("SetName", "TCHAR *"),
    GameObjectRows::Method<&CGameObject::SetID>("SetID", "DWORD"),
    GameObjectRows::Method<&CGameObject::SetSector>("SetSector", "SHORT"),
    GameObjectRows::Method<&CGameObject::ResetStatus>("ResetStatus"),
    GameObjectRows::Method<&CGameObject::SetStatus>("SetStatus", "DWORD"),
    GameObjectRows::Method<&CGameObject::ClearStatus>("ClearStatus", "DWORD"),
    VScript::ToStringRow(),
    VScript::ConcatRow(),
};

// ---- CMover ----
std::string MoverPosition(const CMover& mover)
{
    const hkvVec3& p = mover.GetPosition();
    // Two decimals per axis are for reading only: (100, -25.5, 3.14159) becomes
    // "[100.00,-25.50,3.14]", so a position cannot be restored exactly from this text.
    return OS::Format("[%1.2f,%1.2f,%1.2f]", p.x, p.y, p.z);
}
// The key is quoted and a space follows it, so a mover with the key guard at the origin reads
// "CMover: 'guard' [0.00,0.00,0.00]".
std::string MoverText(CMover& mover)
{
    return OS::Format("CMover: '%s' ", mover.GetObjectKey()) + MoverPosition(mover);
}
// When joined to other text a mover gives its position alone, without key or class name, unlike a
// plain game object, which gives its name and id.
std::string MoverConcatText(CMover& mover)
{
    return MoverPosition(mover);
}

void InitialObjectInfo(CMover* mover, uint32_t objectId, uint32_t tableId, const char* name)
{
    // The table id arrives unsigned and is passed on signed. The bits are kept, so 0xFFFFFFFF
    // becomes -1, and the opposite cast in GetObjectIndex turns -1 back into 0xFFFFFFFF.
    mover->InitialObjectInfo(objectId, static_cast<int32_t>(tableId), name);
}
void SetSlowTime(CMover* mover, float time, float rate)
{
    mover->SetSlowTime(time, rate);
}
// The one-argument form of SetSlowTime; it shares the script name with the function above and
// fills in the rate.
void SetSlowTimeAtFullRate(CMover* mover, float time)
{
    mover->SetSlowTime(time, 1.0f);
}
// The answer is the number 1 or 0, not a bool. Lua treats the number 0 as true, so a script has to
// compare the result instead of testing it directly. IsMoving, IsTableID and CheckMoveTick answer
// the same way.
int32_t IsFlying(CMover* mover)
{
    return mover->IsFlying() ? 1 : 0;
}
void SetDieFadeTime(CMover* mover, float time)
{
    mover->m_fDieFadeTime = time;
}
int32_t IsMoving(CMover* mover)
{
    return mover->IsMoving() ? 1 : 0;
}
std::string GetTableIDString(CMover* mover)
{
    // The cast makes the text unsigned decimal, in line with GetObjectIndex: a table id of -1
    // reads "4294967295".
    return std::to_string(static_cast<uint32_t>(mover->GetTableID()));
}
// Bound under two script names, GetObjectIndex and GetTableID, and also the value IsTableID
// compares with; a change here shows in all three.
uint32_t GetObjectIndex(CMover* mover)
{
    return static_cast<uint32_t>(mover->GetTableID());
}
int32_t GetHP(CMover* mover)
{
    // Hit points are read through CMoverEx, so a mover of another kind answers 0. A script
    // therefore cannot take 0 alone as proof that a character has died.
    auto* character = dynamic_cast<CMoverEx*>(mover);
    return character ? static_cast<int32_t>(character->GetHP()) : 0;
}
// Returned by value: a script that changes the vector it got does not move the mover and has to
// call SetPosition for that.
hkvVec3 GetPosition(CMover* mover)
{
    return mover->GetPosition();
}
// The character controller moves too, or the next ground snap would take the character back.
void SetPosition(CMover* mover, float x, float y, float z)
{
    mover->SetPosition_ForLua(hkvVec3(x, y, z));
}
uint32_t GetObjectID(CMover* mover)
{
    // CMover has an engine entity among its bases as well as CGameObject. The cast starts the
    // lookup of GetID in CGameObject, so the game's object id is meant; GetObjectName does the
    // same for the name.
    return static_cast<CGameObject*>(mover)->GetID();
}
std::string GetObjectName(CMover* mover)
{
    return static_cast<CGameObject*>(mover)->GetName();
}
// A text without a leading number compares with 0, as the standard conversion gives.
int32_t IsTableID(CMover* mover, const char* tableId)
{
    // A null text is read as an empty one and so compares with 0 too. Characters after the number
    // are ignored, so "1200abc" matches table id 1200, and "-1" matches 4294967295 because both
    // sides are compared unsigned.
    return GetObjectIndex(mover) == static_cast<uint32_t>(std::atoi(tableId ? tableId : "")) ? 1 : 0;
}

int32_t CheckMoveTick(CMover* mover, int16_t value)
{
    return mover->CheckMoveTick(value) ? 1 : 0;
}
void SetExtraMoving(CMover* mover, float x, float y, float speed, uint8_t mode)
{
    // x and y name a place in the world, not a distance; AddExtraMoving is the form that takes an
    // offset.
    mover->SetExtraMoving(x, y, speed, mode);
}
// The plug-in moves an extra move by the frame's time.
void ProcessExtraMoving(CMover* mover)
{
    // The time difference belongs to the current frame, so a second call within one frame passes
    // the same amount again.
    mover->ProcessExtraMoving(Vision::GetTimer()->GetTimeDifference());
}

// An extra move by the offset from where the mover stands.
void AddExtraMoving(CMover* mover, float x, float y, float speed)
{
    const hkvVec3& position = mover->GetPosition();
    // From (100, 50), an offset of (10, -5) gives the target (110, 45). The height plays no part,
    // and the mode is fixed at 0.
    mover->SetExtraMoving(position.x + x, position.y + y, speed, 0);
}
void MoveingClientStop(CMover* mover)
{
    mover->StopMoving();
}
// A named sequence of the mover's animations; a name it has no animation of (or none) plays nothing.
void ChangeSequenceFlagged(CMover* mover, const char* sequence, int32_t reset)
{
    if (!sequence) return;
    const int32_t key = mover->GetAnimIndex(sequence);
    // A negative key means the name was not found, and the current animation then runs on
    // untouched. The reset flag is passed through as the script gave it, while the last argument
    // is fixed at 1.
    if (key >= 0) mover->ChangeSequence(mover->GetCurrentAnimKey(), key, reset, 1);
}
void ChangeSequence(CMover* mover, const char* sequence)
{
    ChangeSequenceFlagged(mover, sequence, 1);
}

// The link effects of a character, with the defaults of the shorter forms: attached, rotation-update mode 7,
// no times and no offset. A mover that is not a character makes none.
uint32_t CreateLinkEffectFull(CMover* mover, const char* effect, const char* bone, int32_t attach, int32_t rotation,
                              float timeA, float timeB, const hkvVec3& offset)
{
    // kNoEffect takes the same unsigned cast as a real handle, so a script gets one kind of number
    // in both cases. RemoveLinkEffect casts the handle back to signed before passing it on.
    auto* character = dynamic_cast<CMoverEx*>(mover);
    if (!character) return static_cast<uint32_t>(CMoverEx::kNoEffect);
    return static_cast<uint32_t>(character->CreateLinkEffect(effect, bone, attach, rotation, timeA, timeB, offset));
}
// The digit in these names counts the parameters including the mover, so this form takes six
// values from the script. Each shorter form drops the last remaining one and puts its default in
// the full call.
uint32_t CreateLinkEffect7(CMover* m, const char* e, const char* b, int32_t a, int32_t r, float ta, float tb)
{
    return CreateLinkEffectFull(m, e, b, a, r, ta, tb, hkvVec3());
}
uint32_t CreateLinkEffect6(CMover* m, const char* e, const char* b, int32_t a, int32_t r, float ta)
{
    return CreateLinkEffectFull(m, e, b, a, r, ta, 0.0f, hkvVec3());
}
uint32_t CreateLinkEffect5(CMover* m, const char* e, const char* b, int32_t a, int32_t r)
{
    return CreateLinkEffectFull(m, e, b, a, r, 0.0f, 0.0f, hkvVec3());
}
uint32_t CreateLinkEffect4(CMover* m, const char* e, const char* b, int32_t a)
{
    return CreateLinkEffectFull(m, e, b, a, 7, 0.0f, 0.0f, hkvVec3());
}
// The shortest form: effect and bone come from the script, attach is 1, rotation 7, both times 0
// and the offset a default-built vector.
uint32_t CreateLinkEffect3(CMover* m, const char* e, const char* b)
{
    return CreateLinkEffectFull(m, e, b, 1, 7, 0.0f, 0.0f, hkvVec3());
}
void RemoveLinkEffect(CMover* mover, uint32_t handle)
{
    // A mover that is not a character can hold no handle from CreateLinkEffectFull, so the call
    // does nothing for it.
    if (auto* character = dynamic_cast<CMoverEx*>(mover)) character->RemoveLinkEffect(static_cast<int32_t>(handle));
}
using MoverRows = For<CMover>;
// Several rows may share one script name. Here such rows differ in their number of arguments:
// CreateLinkEffect takes two to seven, ChangeSequence and SetSlowTime one or two. A new form with
// a count already in use would have to be told apart by type.
const VScript::Row kMoverMethods[] = {
    MoverRows::Method<&InitialObjectInfo>("InitialObjectInfo", "DWORD,DWORD,TCHAR *"),
    MoverRows::Method<&AddExtraMoving>("AddExtraMoving", "FLOAT,FLOAT,FLOAT"),
    MoverRows::Method<&MoveingClientStop>("MoveingClientStop"),
    MoverRows::Method<&SetSlowTime>("SetSlowTime", "FLOAT,FLOAT"),
    MoverRows::Method<&SetSlowTimeAtFullRate>("SetSlowTime", "FLOAT"),
    MoverRows::Method<&IsFlying>("IsFlying"),
    MoverRows::Method<&GetTableIDString>("GetTableIDString"),
    MoverRows::Method<&ChangeSequenceFlagged>("ChangeSequence", "char const *,BOOL"),
    MoverRows::Method<&ChangeSequence>("ChangeSequence", "char const *"),
    MoverRows::Method<&SetDieFadeTime>("SetDieFadeTime", "FLOAT"),
    MoverRows::Method<&CMover::GetChatPosX>("GetChatPosX"),
    MoverRows::Method<&CMover::GetChatPosY>("GetChatPosY"),
    MoverRows::Method<&CMover::GetNamePosX>("GetNamePosX"),
    MoverRows::Method<&CMover::GetNamePosY>("GetNamePosY"),
    MoverRows::Method<&CMover::GetLevel>("GetLevel"),
    MoverRows::Method<&GetHP>("GetHP"),
    MoverRows::Method<&CMover::GetHitID>("GetHitID"),
    MoverRows::Method<&CMover::GetTargetID>("GetTargetID"),
    MoverRows::Method<&CMover::GetMoveSpeed>("GetMoveSpeed"),
    MoverRows::Method<&IsMoving>("IsMoving"),
    MoverRows::Method<&GetObjectIndex>("GetObjectIndex"),
    MoverRows::Method<&GetPosition>("GetPosition"),
    MoverRows::Method<&SetPosition>("SetPosition", "float,float,float"),
    MoverRows::Method<&GetObjectID>("GetObjectID"),
    MoverRows::Method<&GetObjectName>("GetObjectName"),
    MoverRows::Method<&GetObjectIndex>("GetTableID"),
    MoverRows::Method<&IsTableID>("IsTableID", "char const *"),
    MoverRows::Method<&CMover::SetMovePosition>("SetMovePosition", "FLOAT,FLOAT"),
    MoverRows::Method<&CMover::SetDirectionTo>("SetDirectionTo", "hkvVec3 const &"),
    MoverRows::Method<&CheckMoveTick>("CheckMoveTick", "SHORT"),
    MoverRows::Method<&SetExtraMoving>("SetExtraMoving", "FLOAT,FLOAT,FLOAT,BYTE"),
    MoverRows::Method<&ProcessExtraMoving>("ProcessExtraMoving"),
    MoverRows::Method<&CreateLinkEffectFull>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL,int,FLOAT,FLOAT,hkvVec3"),
    MoverRows::Method<&CreateLinkEffect7>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL,int,FLOAT,FLOAT"),
    MoverRows::Method<&CreateLinkEffect6>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL,int,FLOAT"),
    MoverRows::Method<&CreateLinkEffect5>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL,int"),
    MoverRows::Method<&CreateLinkEffect4>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL"),
    MoverRows::Method<&CreateLinkEffect3>("CreateLinkEffect", "TCHAR *,TCHAR *"),
    MoverRows::Method<&RemoveLinkEffect>("RemoveLinkEffect", "UINT"),
    VScript::ToStringRow(),
    VScript::ConcatRow(),
};
const char* const kMoverBases[] = {"VisBaseEntity_cl *", "CGameObject *"};
// With several base classes, a base part can lie at another address than the mover itself, so a
// pointer has to be converted by a real cast for each target type. The list reaches beyond the two
// names in kMoverBases to further engine bases.
const auto kMoverUpcasts = MoverRows::Upcasts<VisBaseEntity_cl, VisObject3D_cl, VisTypedEngineObject_cl, VTypedObject,
                                              VisObjectKey_cl, CGameObject>();
} // namespace

namespace ScriptClasses
{
const VScript::Class kGameObject{.name = "CGameObject",
                                 .type = &VScript::TypeOf<CGameObject>,
                                 .constructor = &kGameObjectConstructor,
                                 .destructor = GameObjectRows::Destructor,
                                 .methods = kGameObjectMethods,
                                 .text = GameObjectRows::Text<&GameObjectText>,
                                 .concatText = GameObjectRows::Text<&GameObjectConcatText>};
// Unlike kGameObject, this entry has neither constructor nor destructor: scripts work on movers
// made elsewhere and do not own them.
const VScript::Class kMover{.name = "CMover",
                            .type = &VScript::TypeOf<CMover>,
                            .methods = kMoverMethods,
                            .bases = kMoverBases,
                            .upcasts = kMoverUpcasts,
                            .text = MoverRows::Text<&MoverText>,
                            .concatText = MoverRows::Text<&MoverConcatText>};
} // namespace ScriptClasses
