// The monster's frame: before the engine moves it, a monster that follows its owner takes the owner's place and
// a corrected position goes back to the server; after, the AI decides, the outline follows the defence, the
// foreground state ends once the monster is opaque again, the timed steps run and its effects show only near
// the local player.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/Physics/vHavokCharacterController.h"

namespace
{
struct OutlineLook
{
    hkvVec3 colour;
    float thickness;
};
// By outline level: none, super armour, invincible.
constexpr OutlineLook kOutlineLooks[] = {
    {hkvVec3(0.0f, 0.0f, 0.0f), 0.012f},
    {hkvVec3(1.0f, 0.0f, 0.0f), 0.035f},
    {hkvVec3(1.0f, 1.0f, 0.0f), 0.035f},
};

// How far a monster's effects show from the local player, by the particle option.
float ParticleDistanceByOption(int32_t option)
{
    switch (option)
    {
    case 0: return 5000.0f;
    case 2: return 100000.0f;
    default: return 10000.0f;
    }
}

// The world the monster stands in, as the server knows it: the maze's id, else the district's; 0 for neither.
int32_t CurrentWorldId()
{
    // A maze row whose id is 0 counts as no maze and falls through to the district, whose id is
    // widened as an unsigned 16-bit value.
    const GameWorldManager& worlds = GameWorldManager::GetInstance();
    if (const tb_Maze_Info* maze = worlds.GetMazeRow(); maze && maze->id != 0) return maze->id;
    if (const tb_district* district = worlds.GetDistrictRow()) return static_cast<uint16_t>(district->id);
    return 0;
}
} // namespace

void CMonster::SetupCollision()
{
    constexpr int32_t kMonsterGroup = 2;
    constexpr int32_t kKind12Layer = 23;
    constexpr int32_t kKind12Group = 4;
    constexpr int32_t kUndyingLayer = 15;
    constexpr int32_t kEventBoxEntityMonster = 2;
    if (!m_pRow) return;
    int32_t layer = 20;
    switch (m_pRow->collisionClass)
    {
    case 1: layer = 21; break;
    case 2: layer = 24; break;
    case 3: layer = 25; break;
    default: break;
    }
    // Later tests override earlier ones, so their order is the priority: an undying monster of
    // kind 12 with collision class 2 goes through layers 24, 23 and 15, ends on 15 and still keeps
    // group 4.
    int32_t group = kMonsterGroup;
    if (IsKind12()) layer = kKind12Layer, group = kKind12Group;
    if (IsUndying()) layer = kUndyingLayer;
    SetCollisionLayer(layer, group);
    // A monster that neither turns nor moves on its own is not moved by its controller.
    const bool standsFixed = Movement().GetType() == 2 || Movement().GetType() == 3;
    if (vHavokCharacterController* controller = GetPhysicsControl(); controller && standsFixed)
        controller->NoUpdateOwner();
    EventBoxes().CollectEventBoxes(kEventBoxEntityMonster, GetTableID());
}

void CMonster::UpdatePhysicsStepping()
{
    constexpr float kStill = 0.00001f;
    vHavokCharacterController* controller = GetPhysicsControl();
    if (!controller) return;
    // The controller's own velocity and a user motion delta are not kept apart here: a body that neither moves nor
    // is moved stands still.
    if (!IsMoving() && GetMotionDelta().isZero(kStill) && !IsExtraMoving())
        controller->StepDisable();
    else
        controller->StepEnable();
}

void CMonster::PreThinkFunction()
{
    // Stepping is settled ahead of the base pre-think and also while the scene is loading;
    // following and reporting wait for the loaded scene.
    UpdatePhysicsStepping();
    CMoverEx::PreThinkFunction();
    if (!GameWorldManager::GetInstance().IsSceneLoaded()) return;
    FollowOwner();
    ReportWrongPosition();
}

void CMonster::FollowOwner()
{
    if (!IsFollowingOwner()) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    const auto* owner =
        objects ? dynamic_cast<const CMoverEx*>(objects->GetMoverObject(Summons().GetOwnerID())) : nullptr;
    // When the owner cannot be found or is no CMoverEx, the monster keeps its place and its
    // earlier link.
    if (!owner) return;
    Links().SetLinkedEntityID(owner->GetID());
    SetPosition(owner->GetPosition());
}

// Hands out the oldest correction first; on an empty queue it returns false and leaves position
// untouched.
bool CMonster::PopWrongPosInfo(hkvVec3& position)
{
    if (m_wrongPositions.empty()) return false;
    position = m_wrongPositions.front();
    m_wrongPositions.erase(m_wrongPositions.begin());
    return true;
}

void CMonster::ReportWrongPosition()
{
    hkvVec3 position;
    // One correction leaves per frame, so three queued ones take three frames. The world id sent
    // is the one valid at sending, not at queueing.
    if (!PopWrongPosInfo(position)) return;
    STWrongPositionInfo info;
    info.monsterId = static_cast<int32_t>(GetID());
    info.worldValue = CurrentWorldId();
    info.position = {position.x, position.y, position.z};
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MONSTER_WRONG_POSITION(info);
}

void CMonster::ThinkFunction()
{
    CMoverEx::ThinkFunction();
    const float dt = FrameClock::FrameTime();
    if (!GameWorldManager::GetInstance().IsSceneLoaded()) return;
    // The AI goes first, so the steps below already see what it changed in this frame.
    if (m_pAi && IsCanAI()) m_pAi->Update(dt);
    UpdateOutline();
    UpdateForegroundReset();
    UpdateTimedSteps(dt);
    UpdateParticleVisibility();
    UpdateZombieCheck(dt);
}

void CMonster::OnChangeGroundState(int32_t groundState)
{
    // What lies under the monster, not its own height, is the ground it stands on.
    constexpr float kGroundSearch = 2000.0f;
    const hkvVec3 position = GetPosition();
    bool found = false;
    float height = 0.0f;
    // The probe remembers the last answer for a position, a miss included, so the ground search
    // runs only when Recall has nothing for this place.
    if (!m_groundProbe.Recall(position, found, height))
    {
        // The search writes the height it finds into z, so it works on a copy and the monster's
        // own position stays as the key for Remember.
        hkvVec3 ground = position;
        found = GameWorldManager::GetInstance().GetGroundHeight(ground, kGroundSearch);
        height = ground.z;
        m_groundProbe.Remember(position, found, height);
    }
    if (!found)
    {
        CMoverEx::OnChangeGroundState(groundState);
        return;
    }
    SetGroundState(groundState != 0, height);
}

// Puts a monster that hangs in the air back on the ground, but not during a jump or a motion
// outside the basic ones, which may lift it on purpose. With the ground at 100, a height of 110 is
// left alone and 111 becomes 100; a monster below the ground is not raised.
void CMonster::SnapToGround()
{
    constexpr float kSnapAbove = 10.0f;
    if (Jump().GetJumping() || Jump().GetGained() != 0.0f || !IsBasicMotionType(m_sMotion)) return;
    hkvVec3 position = GetPosition();
    if (position.z - GetGroundHeight() <= kSnapAbove) return;
    position.z = GetGroundHeight();
    SetPosition_ForLua(position);
}

void CMonster::UpdateZombieCheck(float dt)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    if (me && m_pRow)
    {
        const uint8_t kind = GetMonsterKind();
        // Other kinds leave the whole method here, so they are not snapped to the ground either;
        // without a local player or a row, the snap is all that runs.
        if (kind != 0 && kind != 3 && kind != 4) return;
        m_fZombieCheckTime -= dt;
        if (m_fZombieCheckTime <= 0.0f)
        {
            // The timer restarts at a full second instead of carrying the overshoot, so a frame of
            // three seconds still gives one check.
            m_fZombieCheckTime = 1.0f;
            if (me->OutOfView().IsInOutList(GetID()) && m_sMotion == eMotion_Stand && !IsStatus(OBJ_STATUS_DEATH))
                me->OutOfView().AddToZombieList(GetID());
        }
    }
    SnapToGround();
}

// The result indexes kOutlineLooks, so it must stay within 0 to 2; a new level needs its own entry
// there.
uint8_t CMonster::GetOutlineLevel() const
{
    if (!m_pRow || m_pRow->outlineAllowed == 0) return 0;
    const uint8_t defense = GetDefenseType();
    if (defense == kDefenceTypeSuperArmour || defense == kDefenceTypeEndure) return 1;
    return defense == kDefenceTypeInvincible ? 2 : 0;
}

void CMonster::UpdateOutline()
{
    const uint8_t level = GetOutlineLevel();
    // Colour and thickness are written only when the level changes, so a value set elsewhere stays
    // until then.
    if (level == m_byOutlineLevel) return;
    m_byOutlineLevel = level;
    const OutlineLook& look = kOutlineLooks[level];
    m_vOutlineColour = look.colour;
    m_fOutlineThickness = look.thickness;
}

void CMonster::UpdateForegroundReset()
{
    // The request is dropped together with the foreground state, so the reset happens once per
    // request.
    if (!m_bForegroundResetPending || GetAlpha() < 1.0f) return;
    m_bAlwaysInForeground = 0;
    m_bForegroundResetPending = 0;
}

// Decides by distance, except that a preview model, or a scene without a local player, shows its
// effects regardless.
bool CMonster::AreParticlesShown() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    if (!me || Display().IsPreviewModel()) return true;
    float distance = ParticleDistanceByOption(SystemOption::GetInstance().GetParticleVisibility());
    // A forced clip distance replaces the option's distance whether it is shorter or longer; 0
    // means none is set.
    if (GetForcedMoverFarClipDist() != 0.0f) distance = GetForcedMoverFarClipDist();
    if (m_iLifetimeMode == kLifetimeFade && GetVisibleBitmask() != EntityVisibility::kAllContexts) return false;
    // Squares are compared to spare the root, and the limit itself is outside: with option 0, a
    // monster offset by 3000 and 4000 is exactly 5000 away and shows no effects.
    return (GetPosition() - me->GetPosition()).getLengthSquared() < distance * distance;
}

void CMonster::UpdateParticleVisibility()
{
    // A dying or dead monster keeps the visibility its effects last had.
    if (IsStatus(OBJ_STATUS_DEATH) || IsStatus(OBJ_STATUS_DIE)) return;
    if (auto* particles = GetComponentOfType<VCharacterParticleComponent>())
        particles->SetVisible(!m_bParticlesHidden && AreParticlesShown());
}

void CMonster::SetHide(bool hide)
{
    // The flag is kept because UpdateParticleVisibility sets the visibility again in later frames
    // and would otherwise undo the hiding. After an unhide the effects show at once, and the
    // distance rule applies again from the next such update.
    m_bParticlesHidden = hide ? 1 : 0;
    if (auto* particles = GetComponentOfType<VCharacterParticleComponent>()) particles->SetVisible(!hide);
    SetVisiblePlayer(1);
}
