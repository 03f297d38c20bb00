// The action triggers' state changes as the trigger kinds and the character's frame ask; and the delayed actions
// that action-data triggers bring: each entry points at its trigger, whose fields say what to do, and carries few
// or no arguments of its own.
#include "GameClient/GameObject/Character/CharacterActionTriggers.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

// Turns queued action entries into effects on a character and keeps the small states some of them
// start. ProcessTriggerAction picks a handler from a table by the entry's kind; the handler casts
// the entry's trigger to its own type, reads the fields and drives the character's parts. Three
// handlers come back to this class to start a hold, a link-skill window or a sight check, which
// later calls then advance or end. Handlers depend on the entry's kind and its trigger's type
// matching, since nothing checks the cast. Several act only in the local simulation.
void CharacterActionTriggers::Hold(float endTime)
{
    m_holding = true;
    // The end is a time on the animation's clock, not a duration. A negative end is never passed
    // in UpdateTriggerHold, so such a hold lasts until ReleaseHold is called directly.
    m_holdEnd = endTime;
}

void CharacterActionTriggers::UpdateTriggerHold(float animationTime)
{
    // The comparison is strict: with an end of 1.5 the hold still stands at 1.5 and falls at the
    // first frame past it. A frame that jumps well past the end releases it just the same.
    if (m_holdEnd >= 0.0f && animationTime > m_holdEnd) ReleaseHold();
}

void CharacterActionTriggers::ReleaseHold()
{
    m_holding = false;
    // The end goes back to zero, not to a negative value, so later updates simply release again,
    // which changes nothing.
    m_holdEnd = 0.0f;
}

// Starts the window with the trigger's length and decides at once whether a hit is still needed. A
// trigger whose first value is 0 asks for no hit, so the hit counts as landed from the start; any
// other value leaves it open until LandLinkSkillHit.
void CharacterActionTriggers::OpenLinkSkillWindow(const LinkSkillTrigger& trigger)
{
    m_linkSkillWindow = trigger.m_fValue;
    // Only the address is kept, so the trigger must live for as long as the window is used. The
    // same holds for the sight trigger below.
    m_linkSkillTrigger = &trigger;
    m_linkSkillHit = trigger.m_aValue[0] == 0;
}

void CharacterActionTriggers::LandLinkSkillHit()
{
    // A hit outside an open window is dropped, so it can't count for a window opened later.
    if (m_linkSkillWindow > 0.0f) m_linkSkillHit = true;
}

void CharacterActionTriggers::ArmSightTrigger(const CheckAttackSkillTrigger& trigger)
{
    m_sightTriggerTime = trigger.m_fValue;
    m_sightTrigger = &trigger;
    // Arming again clears an earlier sighting, so each arming needs a sighting of its own.
    m_sightTriggered = false;
}

// Decides whether a target at this distance and this angle from the character's facing sets off
// the watched trigger. The trigger gives the angle first, then the nearest and the farthest
// distance, both ends included. Nothing changes when no trigger is being watched.
void CharacterActionTriggers::SeeTarget(int32_t distance, float yawDifference)
{
    if (!IsWatching()) return;
    const int32_t angle = m_sightTrigger->m_aValue[0];
    if (distance < m_sightTrigger->m_aValue[1] || distance > m_sightTrigger->m_aValue[2]) return;
    // For these two angles distance alone decides. No wrapped difference can exceed 180, so
    // without this case an angle of 180 could never be met.
    if (angle == 0 || angle == 180)
    {
        m_sightTriggered = true;
        return;
    }
    // Brings the difference of two yaws back to the short way round: 350 becomes -10 and -270
    // becomes 90. One step is enough for differences within 540 degrees either way.
    if (yawDifference > 180.0f)
        yawDifference -= 360.0f;
    else if (yawDifference < -180.0f)
        yawDifference += 360.0f;
    // The fraction is cut off before comparing, so with an angle of 45 a difference of 45.9 still
    // lies inside the cone and 46 is the first that triggers.
    if (static_cast<int32_t>(std::fabs(yawDifference)) > angle) m_sightTriggered = true;
}

// Arms the sight trigger once the target stands in its distance band outside the front cone.
void CharacterActionTriggers::CheckSightTrigger(const CMover& self, const CMover& target)
{
    // Tested here as well as in SeeTarget, to spare the distance and yaw work in frames when
    // nothing is watched.
    if (!IsWatching()) return;
    const hkvVec3 offset = target.GetPosition() - self.GetPosition();
    // Height is left out, so a target straight above or below counts as distance 0. The fraction
    // is cut off: an offset of 3 by 4 gives 5, and 99.9 gives 99.
    const auto distance = static_cast<int32_t>(std::sqrt(offset.x * offset.x + offset.y * offset.y));
    SeeTarget(distance, CMover::GetYawFromVector(offset) - self.GetOrientationYaw());
}

namespace
{
constexpr int32_t kImmunityStatus = 2;
constexpr int32_t kHitEffectStatusImmune = 4;
// The remainder by this number runs from 0 to 10000, so a chance is given in ten-thousandths and
// 10000 always succeeds.
constexpr int32_t kSummonChanceRange = 10001;
// One past the 0 to 6 that ordinary armour is mapped to in HitSound, so a strong hit has a
// material value of its own.
constexpr int32_t kStrongHitArmour = 7;

using KindHandler = int32_t (*)(CMoverEx&, tagACTION_BUFFER&);

// Gives the entry's trigger as the type its kind stands for. The cast isn't checked at run time,
// so a handler must sit in the table row of the kind whose triggers have this type. A null trigger
// stays null, which is what the handlers test for.
template <class Trigger> const Trigger* TriggerOf(const tagACTION_BUFFER& entry)
{
    return static_cast<const Trigger*>(entry.pTrigger);
}

bool IsInvisible(const CMoverEx& mover)
{
    return mover.IsStatus(OBJ_STATUS_INVISIBLE) != 0;
}

// The entry's skill is the character's current one while the entry runs, and so is its yaw unless -1000; the
// turn the character was making goes on afterwards.
class ScopedSkillAndYaw
{
public:
    // The old skill, action, yaw and destination yaw are all read in the initialiser list, before
    // the body changes any of them.
    ScopedSkillAndYaw(CMoverEx& mover, int32_t skillId, float yaw)
        : m_mover(mover), m_skillId(mover.GetCurSkillTableIdx()), m_action(mover.CurrentAction().GetCurAction()),
          m_yaw(mover.GetYaw()), m_destYaw(mover.Turn().GetDestYaw())
    {
        // An id below 1 means the entry brings no skill and the character keeps its own. If the
        // table has no row for the id, the id changes but the current action stays as it was.
        if (skillId >= 1)
        {
            mover.SetCurSkillTableIdx(skillId);
            if (const tb_Skill* row = GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId)))
                mover.CurrentAction().SetCurAction(row);
        }
        if (yaw != CharacterTurn::kKeepYaw) mover.SetDestYawMode(yaw, 1);
    }
    ~ScopedSkillAndYaw()
    {
        // The yaw goes back first and the destination yaw second, so the saved destination is the
        // value that stands and the interrupted turn can continue. All four values are written
        // back even when the entry changed none of them.
        m_mover.SetDestYawMode(m_yaw, 1);
        m_mover.Turn().SetDestYaw(m_destYaw);
        m_mover.SetCurSkillTableIdx(m_skillId);
        m_mover.CurrentAction().SetCurAction(m_action);
    }
    // A copy would write the saved values back a second time, at a moment when they may be out of
    // date.
    ScopedSkillAndYaw(const ScopedSkillAndYaw&) = delete;
    ScopedSkillAndYaw& operator=(const ScopedSkillAndYaw&) = delete;

private:
    CMoverEx& m_mover;
    int32_t m_skillId;
    const tb_Skill* m_action;
    float m_yaw;
    float m_destYaw;
};

// The first four parts of a ";"-separated list; missing parts are empty.
std::array<std::string, 4> SplitParameters(const std::string& list)
{
    // For example, "a;b" gives "a", "b" and two empty parts, while "a;b;c;d;e" gives the first
    // four and drops "e".
    std::array<std::string, 4> parts;
    size_t begin = 0;
    for (std::string& part : parts)
    {
        if (begin > list.size()) break;
        const size_t end = list.find(';', begin);
        part = list.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (end == std::string::npos) break;
        // After a trailing separator this equals the list's size, where substr still answers an
        // empty string; only a start beyond the size would throw.
        begin = end + 1;
    }
    return parts;
}

int32_t JumpAttack(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<JumpAttackTrigger>(entry);
    if (!trigger) return 1;
    const float power = trigger->m_fValue[0];
    const float vertical = trigger->m_fValue[1];
    // The sign of the second value chooses the movement: below zero the character falls steadily
    // at that value and the power isn't used; otherwise it starts a vertical move with the power.
    // Both hang times are set in either case.
    if (vertical < 0.0f)
    {
        mover.Jump().FallSteadily(vertical);
    }
    else
    {
        mover.Jump().StartVerticalMove(power, 1, mover.IsFlying());
        mover.Jump().SetCurveHeight(0.0f);
    }
    mover.Jump().SetHangTime(trigger->m_fValue[2]);
    mover.Jump().SetApexHangTime(trigger->m_fValue[3]);
    mover.SendMoverMessage(1, 0.0f);
    return 1;
}

int32_t CreateEffect(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<CreateEffectTrigger>(entry);
    // An invisible character shows no effect unless its invisibility carries the flag that lets
    // effects through.
    if (!trigger || (IsInvisible(mover) && !(mover.Fade().GetInvisibleFlags() & CharacterFade::kInvisibleEffectsShown)))
        return 1;
    // The starting values are those for which the scope below changes nothing: no skill and the
    // kept yaw. The skill is read before the yaw, the order in which the entry carries them.
    int32_t skillId = 0;
    float yaw = CharacterTurn::kKeepYaw;
    entry.ReadInt32(skillId);
    entry.ReadFloat(yaw);
    // Has to stay alive until CreateConditionEffect has returned, so that the effect is made with
    // the entry's skill and yaw.
    ScopedSkillAndYaw scope(mover, skillId, yaw);
    CMover::VSequenceConditionParticle_t effect;
    effect.effect = trigger->m_aText[0].c_str();
    effect.bone = trigger->m_aText[1].c_str();
    effect.parameters = SplitParameters(trigger->m_aText[2].c_str());
    // The name of the running sequence takes the place of the list's fourth part, which counts
    // only when the character has no such name.
    if (const std::string* sequence = mover.GetAnimSeq(mover.GetCurrentAnimKey())) effect.parameters[3] = *sequence;
    effect.furtherName = trigger->m_aText[3].c_str();
    effect.offset = {trigger->m_fValue[0], trigger->m_fValue[1], trigger->m_fValue[2]};
    effect.rotation = {trigger->m_fValue[3], trigger->m_fValue[4], trigger->m_fValue[5]};
    effect.flag = trigger->m_aByte[0];
    effect.value = trigger->m_fValue[6];
    mover.CreateConditionEffect(effect);
    return 1;
}

// The sound of what struck the character, by the attack's battle material and the body's armour.
int32_t HitSound(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    int32_t materialKey = 0;
    int32_t unused = 0;
    uint8_t strong = 0;
    entry.ReadInt32(materialKey);
    // Read only to get past it to the strong-hit byte that follows.
    entry.ReadInt32(unused);
    entry.ReadByte(strong);
    // Both must hold to silence the hit: an invincible defence type and the immune hit-effect
    // status.
    if (mover.GetDefenseType() == CMoverEx::kDefenceTypeInvincible && mover.IsHitEffectStatus(kHitEffectStatusImmune))
        return 1;
    GameTableManager& tables = *GameTableManager::GetInstance();
    // Only the low byte of the key names the material: 0x0203 looks up 3. The link row leads to
    // the sound row, and a gap in either table means no sound.
    const tb_FX_BattleMaterial_Link* link = tables.FindFXBattleMaterialLink(static_cast<uint8_t>(materialKey & 0xFF));
    const tb_SFX_BattleMaterial* sound = link ? tables.FindSFXBattleMaterial(link->sfxId) : nullptr;
    if (!sound) return 1;
    const std::string event = OS::Utf16ToUtf8(std::u16string(sound->soundEvent));
    // The table writes "0" where a material has no sound event.
    if (event == "0") return 1;
    const int32_t armour = mover.GetBattleMaterialType();
    // A negative armour means the body has no material, so the event plays without one. Otherwise
    // the armour is held to 1 to 7 and counted from zero: 0 and 1 both give 0, 5 gives 4 and 9
    // gives 6. A strong hit ignores the armour.
    if (armour < 0)
        GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, event.c_str(), mover.GetPosition());
    else
        GameSoundSystem::GetInstance().PlayMaterialSound(GameSoundSystem::kProject, event.c_str(),
                                                         strong ? kStrongHitArmour : std::clamp(armour, 1, 7) - 1,
                                                         -1.0f, mover.GetPosition(), -1.0f);
    return 1;
}

// The value after "name=" in the surface's parameter text becomes the trigger's, the rest kept.
std::string ReplaceParameter(const std::string& parameters, const std::string& search, float value)
{
    // With "Glow=0.5;Size=2", the search "Glow=" and the value 3, the result is
    // "Glow=3.000000;Size=2". Text without the search string comes back unchanged, and a value at
    // the end of the text needs no semicolon after it.
    const size_t at = parameters.find(search);
    if (at == std::string::npos) return parameters;
    const size_t valueStart = at + search.size();
    const size_t valueEnd = parameters.find(';', valueStart);
    return parameters.substr(0, valueStart) + OS::Format("%f", value) +
           (valueEnd == std::string::npos ? std::string() : parameters.substr(valueEnd));
}

int32_t ShaderChange(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<ShaderChangeTrigger>(entry);
    VDynamicMesh* mesh = mover.GetMesh();
    if (!trigger || IsInvisible(mover) || !mesh) return 1;
    const char* library = trigger->m_aText[0].c_str();
    const char* effect = trigger->m_aText[1].c_str();
    // The equals sign belongs to the search, so that ReplaceParameter finds the value right behind
    // the match.
    const std::string search = std::string(trigger->m_aText[2].c_str()) + "=";
    const auto value = static_cast<float>(trigger->m_aValue[0]);
    for (int i = 0; i < mesh->GetSurfaceCount(); ++i)
    {
        const VDynamicMesh::Surface& surface = mesh->GetSurface(i);
        // Only surfaces already drawn with the named effect are changed, and only if their
        // parameters have the searched name; the rest keep their technique.
        if (surface.effectName.CompareNoCase(effect) != 0) continue;
        const std::string parameters = surface.parameters.AsChar();
        if (parameters.find(search) == std::string::npos) continue;
        if (!Vision::Shaders.LoadShaderLibrary(library))
        {
            // A missing library is the data's fault: the character keeps its look and the program goes on.
            CDebugLog::GetInstance()->ShowLog(0, "Not Found ShaderLib: %s", library);
            return 0;
        }
        // The technique is built anew from the surface's own parameters with one value replaced,
        // so its other settings carry over.
        VSmartPtr<VCompiledTechnique> technique =
            Vision::Shaders.CreateTechnique(effect, ReplaceParameter(parameters, search, value).c_str());
        // Stops at the first failure; surfaces handled earlier in the loop keep their new
        // technique.
        if (!technique) return 0;
        mesh->SetTechnique(i, technique.GetPtr());
    }
    return 1;
}

int32_t Death(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<DeathTrigger>(entry);
    // Outside the local simulation the trigger kills only if its first byte is set. The named
    // animation is turned into a key and then into the motion that RealDie plays.
    if (trigger && (IsLocalSimulation() || trigger->m_aByte[0]))
        mover.RealDie(mover.AnimKeyToMotion(mover.GetAnimIndex(trigger->m_aText[0].c_str())));
    return 1;
}

int32_t WarpToPoint(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<WarpToPointTrigger>(entry);
    if (trigger && IsLocalSimulation())
        mover.EventBoxes().MoveToPositionBox(trigger->m_aValue[0], trigger->m_aValue[1], trigger->m_fValue);
    return 1;
}

// The fields of a summon trigger that the queue reads beyond those of the summon itself.
struct QueuedSummonFields
{
    // A view of the trigger, not a copy, so it may be used only while the trigger lives.
    const SummonMonsterTrigger& t;
    hkvVec3 Offset() const { return {t.m_fValue[0], t.m_fValue[1], t.m_fValue[2]}; }
    int32_t Mode() const { return t.m_aValue[0]; }
    int32_t Chance() const { return t.m_aValue[1]; }
    int32_t SpawnValue() const { return t.m_aValue[2]; }
    int32_t EventBoxId() const { return t.m_aValue[3]; }
    int32_t Flags() const
    {
        // Bytes 0, 1 and 3 become flags. Byte 2 is handed to SummonAtPosition separately and byte
        // 5 is read by CreateLocally.
        return (t.m_aByte[0] ? CharacterSummons::kSummonTurnWithOwner : 0) |
               (t.m_aByte[1] ? CharacterSummons::kSummonDropToGround : 0) |
               (t.m_aByte[3] ? CharacterSummons::kSummonRememberOwner : 0);
    }
    bool CreateLocally() const { return t.m_aByte[5] != 0; }
};

// A monster of the trigger made by the client itself at the character (or at the spawn box the trigger names).
void SummonLocally(CMoverEx& mover, const SummonMonsterTrigger& trigger)
{
    const QueuedSummonFields fields{trigger};
    // The offset is given relative to the character's facing, so it is turned by the yaw before
    // being added.
    hkvVec3 position = mover.GetPosition() + RotatedAboutUp(fields.Offset(), mover.GetYaw());
    float yaw = mover.Turn().GetDestYaw();
    int32_t waypoint = 0;
    // A box id below 1 means none. If the box isn't found or its first type isn't 0, the monster
    // still appears, at the character's offset position.
    if (fields.EventBoxId() >= 1)
        if (const VMonsterSpawnBox* box =
                VGamePlugInSceneManager::GetInstance().SearchMonsterSpawnBoxID(fields.EventBoxId());
            box && box->GetMonsterBoxType1() == 0)
        {
            position = box->GetPosition();
            yaw = box->GetRotation().x;
            waypoint = box->GetWaypoint();
        }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // The shared counter moves on with each attempt, so an id isn't used again even if the
    // creation fails.
    const auto id = static_cast<uint32_t>(CMover::m_sCreateMonsterID++);
    CMonster* monster =
        objects->CreateMonster(position, id, static_cast<uint32_t>(trigger.m_nMonsterId), nullptr, nullptr);
    if (!monster) return;
    monster->SetDestYawMode(yaw, 2);
    monster->Summons().SetOwnerID(mover.GetID());
    if (waypoint >= 1) monster->m_iWaypointID = waypoint;
    // The monster takes over the summoner's current action, divergence and weapon set, each of the
    // first two only if the summoner has one.
    if (mover.CurrentAction().GetCurAction())
        monster->CurrentAction().SetCurAction(mover.CurrentAction().GetCurAction());
    if (mover.Divergence().GetSkillID() >= 1) monster->Divergence() = mover.Divergence();
    monster->Stance().SetWeaponSetIndex(mover.GetWeaponSetIndex());
    // The animation name is looked up on the new monster, because keys belong to the character
    // that plays them.
    monster->PlaySequence(monster->GetAnimIndex(trigger.m_aText[0].c_str()), 1);
}

int32_t SummonMonster(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<SummonMonsterTrigger>(entry);
    if (!trigger) return 1;
    const QueuedSummonFields fields{*trigger};
    switch (fields.Mode())
    {
    case 0:
        mover.SummonByTrigger(*trigger, fields.Flags());
        break;
    case 2:
        if (IsLocalSimulation())
            mover.SummonAtPosition(mover.GetPosition() + RotatedAboutUp(fields.Offset(), mover.GetYaw()),
                                   fields.SpawnValue(), trigger->m_nMonsterId, trigger->m_aValue[0],
                                   trigger->m_aValue[1], trigger->m_aText[0].c_str(), trigger->m_aByte[2]);
        break;
    case 1:
    {
        // The local player's position is sent before the draw, so it goes out even when the chance
        // then fails.
        if (mover.IsMyPlayer()) CPacketParser::GetInstance().GetSocket().SendMovePositionSync(mover);
        const int32_t draw = OS::Rand() % kSummonChanceRange;
        // The draw succeeds up to and including the chance: with 2500, the draws 0 to 2500 summon
        // and 2501 doesn't.
        if (fields.Chance() < draw) break;
        // A monster made by the client itself needs no local simulation; the other way only queues
        // a summon, and only in the local simulation.
        if (fields.CreateLocally())
            SummonLocally(mover, *trigger);
        else if (IsLocalSimulation())
            CMySkillList::GetInstance().QueueSummon(mover, *trigger);
        break;
    }
    default:
        break;
    }
    return 1;
}

// The script's function with this character and its current skill; a monster, a player or the local player only.
int32_t LuaFunctionCall(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<LuaFunctionCallTrigger>(entry);
    if (!trigger) return 0;
    // The script file stands in m_szFunction and the function to call in m_szArgument.
    const std::string file = trigger->m_szFunction.c_str();
    const char* function = trigger->m_szArgument.c_str();
    IVScriptManager* scripts = Vision::GetScriptManager();
    VScriptInstance* instance = nullptr;
    // A file name of at most one character stands for no file, and the function is looked for in
    // the scene's script.
    if (scripts && file.size() <= 1)
        instance = scripts->GetSceneScript();
    else if (scripts)
    {
        // One instance per script file, made when an action first calls into it.
        static std::map<std::string, VSmartPtr<VScriptInstance>> instances;
        // The entry is created empty on first use and holds a reference, so characters calling
        // into the same file share one instance and its script state. A dead instance is replaced
        // at the next call.
        VSmartPtr<VScriptInstance>& held = instances[file];
        if (!held || held->IsDead()) held = scripts->CreateScriptInstanceFromFile(file.c_str());
        instance = held.GetPtr();
    }
    if (!instance || !instance->HasFunction(function))
    {
        CDebugLog::GetInstance()->ShowLog(0, "Debugging(ActionBuffer) : '%s' has not LuaFunction", function);
        return 0;
    }
    const uint8_t type = mover.GetType();
    if (type != TYPE_OBJ_MONSTER && type != TYPE_OBJ_PLAYER) return 0;
    // The format string announces an object and an integer, so the arguments must stay in that
    // order and the character must be passed as its VTypedObject base.
    return instance->ExecuteFunctionArg(function, "oi",
                                        {static_cast<VTypedObject*>(&mover), mover.GetCurSkillTableIdx()})
               ? 1
               : 0;
}

int32_t SubordinationCombo(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<SubordinationComboTrigger>(entry);
    if (!trigger) return 0;
    mover.ExtraInput().SetExtraInputData(trigger);
    // The window is counted from the game time at which the entry runs, not from when it was
    // queued.
    mover.ExtraInput().OpenWindow(trigger->m_fValue, trigger->m_aValue[0], FrameClock::GameTime());
    return 0;
}

int32_t AttachToAttacker(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    if (const auto* trigger = TriggerOf<AttachToAttackerTrigger>(entry))
        mover.ActionArea().SetActionArea(true, trigger->m_fValue[0], trigger->m_fValue[1], trigger->m_fValue[2],
                                         hkvVec3(trigger->m_fValue[3], trigger->m_fValue[4], trigger->m_fValue[5]),
                                         trigger->m_aValue[0]);
    return 0;
}

int32_t AnimSpeed(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<AnimSpeedTrigger>(entry);
    if (!trigger) return 0;
    float length = trigger->m_fEnd - trigger->m_fStart;
    const float rate = trigger->m_fSpeed;
    // The trigger's span is in animation time, and playing it at another rate changes how long it
    // lasts: a span of 2 at rate 0.5 takes 4. A rate of zero or less leaves the span undivided,
    // which also avoids a division by zero.
    if (rate > 0.0f) length /= rate;
    mover.SetSlowTime(length, rate);
    mover.SlowTime().SetByAction(true);
    return 0;
}

int32_t DefenseType(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<DefenseTypeTrigger>(entry);
    // Once the defence has left the unbroken state, a trigger can't put a new defence type over
    // it.
    if (!trigger || mover.m_byDefenseTypeState != CMoverEx::kDefenceStateUnbroken) return 0;
    mover.SetDefenseType(static_cast<uint8_t>(trigger->m_nDefenseType & 0xFF), trigger->m_fEnd - trigger->m_fStart);
    if (trigger->m_bImmune) mover.SetImmunityStatus(kImmunityStatus);
    mover.SetHitEffectStatus(1, trigger->m_nHitEffect);
    return 0;
}

// Only in the local simulation, and not over an invisibility that ends by itself (end mode 4).
int32_t Invisible(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<InvisibleTrigger>(entry);
    if (!trigger || !IsLocalSimulation() || mover.Fade().IsInvisibleMode4(mover)) return 1;
    // Each set byte becomes the bit of its position: bytes 1, 0, 1 give 5.
    int32_t switches = 0;
    for (size_t bit = 0; bit < trigger->m_aByte.size(); ++bit)
        if (trigger->m_aByte[bit]) switches |= 1 << bit;
    mover.Fade().SetInvisible(1, switches, trigger->m_aValue[0], trigger->m_aValue[1]);
    return 1;
}

// The record-card object of the character's card data, in the local simulation.
int32_t Akashic(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<AkashicTrigger>(entry);
    if (!trigger || !mover.Summons().GetRecordCard() || !IsLocalSimulation()) return 0;
    hkvVec3 offset(trigger->m_fValue[2], trigger->m_fValue[3], trigger->m_fValue[4]);
    mover.SummonAkashicObject(trigger->m_fValue[0], trigger->m_fValue[1], offset, mover.Turn().GetDestYaw(),
                              trigger->m_aByte[0], 0);
    return 1;
}

// A mesh on a bone, or the model of the weapon in the left hand there; the weapon of a character that shows it
// apart (display kind 3) is only shown or hidden.
int32_t AttachMeshToBone(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    constexpr int32_t kWeaponShownApart = 3;
    const auto* trigger = TriggerOf<MeshAttachmentTrigger>(entry);
    if (!trigger || IsInvisible(mover) || mover.IsStatus(OBJ_STATUS_VIEW_LIMIT)) return 1;
    const bool attach = trigger->m_aByte[0] != 0;
    std::string meshFile = trigger->m_aText[1].c_str();
    std::string animationFile = trigger->m_aText[2].c_str();
    if (trigger->m_aByte[1])
    {
        CEquipItem* equipment = mover.GetEquip();
        CItem* weapon = equipment && equipment->IsEquip(CharacterEquipmentModels::kLeftHandSlot)
                            ? equipment->GetEquipItem(CharacterEquipmentModels::kLeftHandSlot)
                            : nullptr;
        // With nothing in the left hand there is no model to show, and the mesh names in the
        // trigger aren't used instead.
        if (!weapon) return 1;
        if (mover.GetWeaponDisplayKind() == kWeaponShownApart)
        {
            weapon->ShowEntity(attach, true);
            return 1;
        }
        // The weapon's model file serves as both mesh and animation file, replacing the two names
        // from the trigger.
        meshFile = animationFile = weapon->GetModelPath();
    }
    const int32_t id = trigger->m_aValue[0];
    // Mesh and character are matched by the id, so a detaching trigger must carry the id that the
    // attaching one used.
    if (!attach)
    {
        MeshAttachmentManager::GetInstance().DetachMesh(&mover, id);
        return 0;
    }
    // Nine numbers in three groups of three, passed on as three vectors.
    const auto& v = trigger->m_fValue;
    mover.Display().CreateAttachmentEntity(id, hkvVec3(v[0], v[1], v[2]), hkvVec3(v[3], v[4], v[5]),
                                           hkvVec3(v[6], v[7], v[8]), trigger->m_aText[0].c_str(), meshFile.c_str(),
                                           animationFile.c_str());
    return 0;
}

int32_t CounterAttack(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    if (const auto* trigger = TriggerOf<CounterAttackTrigger>(entry))
        mover.CounterStance().SetCounterStance(trigger->m_fValue[0], trigger->m_fValue[1], trigger->m_fValue[2],
                                               trigger->m_aText[0].c_str(), trigger->m_aValue[0],
                                               trigger->m_fEnd - trigger->m_fStart);
    return 0;
}

// The slow-motion window of a charging trigger: its rate, its largest bonus and its length.
int32_t SlowMotion(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    if (const auto* trigger = TriggerOf<ChargingInputTrigger>(entry))
        mover.SlowTime().StartSlowMotion(trigger->m_fValue[0], trigger->m_fValue[1],
                                         trigger->m_fEnd - trigger->m_fStart);
    return 0;
}

// The held character is thrown; the trigger names the attacker's follow-up once it has landed.
int32_t Detach(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<DetachTrigger>(entry);
    // The entry runs on the attacker; the victim is taken from its grab, and without one there is
    // nothing to throw.
    CMoverEx* victim = mover.Grab().GetAttachVictim();
    if (!trigger || !victim) return 0;
    const CharacterGrab::ThrowInfo info{trigger->m_fValue, trigger->m_aText[0].c_str(), trigger->m_aValue[0],
                                        trigger->m_aValue[1]};
    // The release is called on the victim's own grab part. The info is a local value, so its
    // address is good only during this call.
    victim->Grab().ReleaseFromAttacker(&info, trigger->m_fValue);
    return 0;
}

int32_t ShaderEffect(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    mover.Display().PlayShaderEffect(TriggerOf<ShaderEffectTrigger>(entry));
    return 0;
}

int32_t DeathShader(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<DeathShaderTrigger>(entry);
    if (!trigger) return 0;
    mover.AttachDeadEffect(trigger->m_aText[0].c_str(), trigger->m_fEnd - trigger->m_fStart);
    // The fade lasts as long as the sequence now playing, while the dead effect above lasts for
    // the trigger's span, so the two can end at different times.
    mover.m_fDieFadeTime = mover.GetCurrentSequenceLength();
    // Players are left out of the fade to zero alpha, though they still get the effect and the
    // fade time.
    if (mover.GetType() != TYPE_OBJ_PLAYER) mover.Fade().SetAlphaFade(mover.GetAlpha(), 0.0f, mover.m_fDieFadeTime, 1);
    mover.m_bKeepWhileFading = 1;
    return 0;
}

int32_t CharacterCameraLock(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    if (!entry.pTrigger) return 0;
    // The end is a field of the trigger's base type, so no cast is needed. The hold ends when
    // UpdateTriggerHold sees the animation pass it.
    mover.ActionTriggers().Hold(entry.pTrigger->m_fEnd);
    return 0;
}

int32_t CollisionChange(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    if (const auto* trigger = TriggerOf<CollisionChangeTrigger>(entry))
        mover.SetCollisionEnable(trigger->m_aValue[0] != 0 ? 1 : 0);
    return 0;
}

int32_t CameraFov(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<CameraFOVTrigger>(entry);
    // The second value is passed first. Only the local player's triggers may move the camera; on
    // other characters they do nothing.
    if (trigger && mover.IsMyPlayer()) mover.Display().ApplyCameraFov(trigger->m_fValue[1], trigger->m_fValue[0]);
    return 0;
}

int32_t AutoRotation(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    if (const auto* trigger = TriggerOf<AutoRotationTrigger>(entry))
        mover.Movement().StartSpin(trigger->m_fValue[0], trigger->m_fValue[1]);
    return 0;
}

int32_t LinkSkill(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<LinkSkillTrigger>(entry);
    if (!trigger || !IsLocalSimulation()) return 1;
    mover.ActionTriggers().OpenLinkSkillWindow(*trigger);
    return 0;
}

int32_t CheckAttackSkill(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<CheckAttackSkillTrigger>(entry);
    if (!trigger || !IsLocalSimulation()) return 1;
    mover.ActionTriggers().ArmSightTrigger(*trigger);
    return 0;
}

int32_t DelSummonMonster(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = TriggerOf<DelSummonMonsterTrigger>(entry);
    CObjectMng* objects = CObjectMng::GetInstance();
    // The last argument is true when this client doesn't run the local simulation.
    if (trigger && objects)
        objects->PlayMotionOnSummons(trigger->m_aValue[0], mover.GetID(), trigger->m_aText[0].c_str(),
                                     !IsLocalSimulation());
    return 0;
}

// Kinds 19 to 50; a null row is a kind this class leaves alone (answering 0).
constexpr KindHandler kTriggerHandlers[] = {
    JumpAttack,          // 19
    CreateEffect,        // 20
    HitSound,            // 21
    ShaderChange,        // 22
    Death,               // 23
    Invisible,           // 24
    WarpToPoint,         // 25
    SummonMonster,       // 26
    LuaFunctionCall,     // 27
    Akashic,             // 28
    AttachMeshToBone,    // 29
    nullptr,             // 30 the local player
    SubordinationCombo,  // 31
    AttachToAttacker,    // 32
    AnimSpeed,           // 33
    CounterAttack,       // 34
    SlowMotion,          // 35
    DefenseType,         // 36
    nullptr,             // 37 the local player
    nullptr,             // 38 the local player
    DeathShader,         // 39
    CharacterCameraLock, // 40
    Detach,              // 41
    ShaderEffect,        // 42
    nullptr,             // 43 the local player
    CollisionChange,     // 44
    CameraFov,           // 45
    AutoRotation,        // 46
    nullptr,             // 47
    LinkSkill,           // 48
    CheckAttackSkill,    // 49
    DelSummonMonster,    // 50
};
// Catches a missing or extra row, but not two rows swapped, so a new kind needs its handler at
// exactly its own place.
static_assert(std::size(kTriggerHandlers) == ACT_DEL_SUMMON_MONSTER - ACT_JUMP_ATTACK + 1);
} // namespace

// The kinds that action-data triggers bring (19 to 50).
int32_t CharacterActionTriggers::ProcessTriggerAction(tagACTION_BUFFER& entry)
{
    // Keeps the table index in range; kinds outside it are answered with 0, the same as a null
    // row.
    if (entry.nKind < ACT_JUMP_ATTACK || entry.nKind > ACT_DEL_SUMMON_MONSTER) return 0;
    // The first row is kind 19, so kind 26 takes row 7, SummonMonster.
    const KindHandler handler = kTriggerHandlers[entry.nKind - ACT_JUMP_ATTACK];
    return handler ? handler(m_owner, entry) : 0;
}
