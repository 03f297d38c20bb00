/*
 * Turns an interaction box and its table row into a mover that plays motions as the local player
 * comes and goes. SetupFromBox comes first: it stores the box's id, the row and the converted
 * motion names that later steps read. UpdateInteraction then measures the distance, lets StepState
 * or StepRunHideShow move m_state on, and refreshes the pick area. The interaction calls change
 * m_state between steps, and the next step carries on from there. Motions go through PlayMotion,
 * whose m_currentMotion and m_looping tell the steps whether a one-shot still runs.
 */
#include "GameClient/GameObject/World/CInteractiveObject.h"

#include "GameClient/Core/TypedCast.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/OS/TextConvert.h"

V_IMPLEMENT_DYNCREATE(CInteractiveObject, CMoverEx, &Vision::GetEngineModule())

namespace
{
// Compared with the row's renderingType: such an object takes its pick area from the box alone,
// not from the mesh bounds.
constexpr uint8_t kOwnTraceBox = 1;
// Where the sight line starts above the local player's feet, and ends above the object's.
constexpr float kPlayerEyeHeight = 160.0f;
constexpr float kObjectSightHeight = 30.0f;

// A box's own mesh file as the plug-in stores it: a leading separator and the ".model" ending go, except for
// a network path.
std::string BoxMeshName(std::string file)
{
    // "\npc\door.model" loses its first character here and ends as "npc\door", while
    // "\\host\door.model" keeps both separators because its second character is a backslash.
    if (file.size() > 1 && (file[0] == '\\' || file[0] == '/') && file[1] != '\\') file.erase(0, 1);
    const std::string ending = ".model";
    // The size test has to come first, since the subtraction is unsigned and would wrap for a name
    // shorter than the ending. A file named just ".model" becomes empty, and SetupFromBox then
    // sets no mesh.
    if (file.size() >= ending.size() && file.compare(file.size() - ending.size(), ending.size(), ending) == 0)
        file.erase(file.size() - ending.size());
    return file;
}
} // namespace

CInteractiveObject::CInteractiveObject()
{
    Interaction().SetManagerKind(InterActionManager::kKindInteractive);
}

void CInteractiveObject::SetupFromBox(VInterActionBox* box)
{
    // The id is kept instead of the pointer, because the scene can drop the box while the object
    // lives on; GetBox finds it again by this id.
    m_boxId = box ? box->GetID() : kNoBox;
    m_state = kSetUp;
    m_distance = 0.0f;
    // The object stands where its box is, loaded zone or not.
    SetLocationState(LOCATION_LOCKED);
    if (!box) return;
    m_pRecord = GameTableManager::GetInstance()->FindInteractionObject(box->GetInteractionID());
    // Has to follow the row lookup and precede the PlayMotion below, which reads the converted
    // names. Without a row all names become empty and no motion is started.
    ReadMotionNames();
    SetPosition(box->GetPosition());
    SetDestYawMode(box->GetRotation().x - 90.0f, 3);
    const std::string mesh = box->GetMeshFile().empty()
                                 ? (m_pRecord ? OS::Utf16ToUtf8(m_pRecord->modelName) : std::string())
                                 : BoxMeshName(box->GetMeshFile());
    if (!mesh.empty()) SetMesh(mesh.c_str());
    if (m_pRecord && m_pRecord->renderingType == kOwnTraceBox && box->HasCustomTraceBox())
        SetCustomTraceBBox(box->GetCustomTraceBox());
    // SetVisiblePlayer takes a zero bitmask as the sign of a hidden object, so the first show puts
    // it in kNear. The state is kSetUp and not kHidden, so the steps already run while it can't be
    // seen.
    SetVisibleBitmask(0);
    const float visibility = SystemOption::GetInstance().GetObjectVisibilityValue();
    SetFarClipDistance(visibility);
    box->SetFarClipDistance(visibility);
    PlayMotion(GetMotionName(kMotionAppear), true);
}

// Columns of tb_Interaction_Object known by place: 2 kind, 24 motion.
uint8_t CInteractiveObject::GetInteractionKind() const
{
    return m_pRecord ? m_pRecord->f2 : 0;
}

uint32_t CInteractiveObject::GetInteractionTimeMs() const
{
    return m_pRecord ? m_pRecord->timeMs : 0;
}

uint8_t CInteractiveObject::GetInteractionMotion() const
{
    return m_pRecord ? m_pRecord->f24 : 0;
}

uint32_t CInteractiveObject::GetInteractionRange() const
{
    return m_pRecord ? m_pRecord->range : 0;
}

int16_t CInteractiveObject::GetRunLimit() const
{
    return m_pRecord ? m_pRecord->runLimit : 0;
}

uint32_t CInteractiveObject::GetRequiredEpisode() const
{
    return m_pRecord ? m_pRecord->requiredEpisode : 0;
}

void CInteractiveObject::ReadMotionNames()
{
    for (size_t motion = 0; motion < m_motionNames.size(); ++motion)
    {
        std::string name = m_pRecord ? OS::Utf16ToUtf8(m_pRecord->motionNames[motion]) : std::string();
        // A one-character name is stored as empty, so the rest of the code has to test for empty()
        // only.
        m_motionNames[motion] = name.size() > 1 ? std::move(name) : std::string();
    }
}

const std::string& CInteractiveObject::GetMotionName(int32_t motion) const
{
    // The result is a reference, so an index out of range needs a string that outlives the call.
    static const std::string kNoMotion;
    if (motion < 0 || motion >= kMotionCount) return kNoMotion;
    return m_motionNames[static_cast<size_t>(motion)];
}

void CInteractiveObject::PlayMotion(const std::string& name, bool looping)
{
    // The steps ask for their motion again and again; ignoring the current name keeps it from
    // restarting each time. The looping flag then stays as it was too. An empty name leaves the
    // old motion running while the caller's state still moves on: without a come-near motion,
    // kIdle goes to kComingNear with the away idle still looping, and the next step isn't held up.
    if (name.empty() || name == m_currentMotion) return;
    m_currentMotion = name;
    m_looping = looping ? 1 : 0;
    PlaySequenceByName(name, 1);
}

const std::string& CInteractiveObject::IdleNearMotion() const
{
    const std::string& near = GetMotionName(kMotionIdleNear);
    return near.empty() ? GetMotionName(kMotionIdleAway) : near;
}

bool CInteractiveObject::IsWaitingForOneShot() const
{
    // A looping motion holds nothing up, nor does a name without a running animation, so a motion
    // that failed to start can't block the state. A position of 1.0 counts as the end.
    return !m_looping && !m_currentMotion.empty() && GetCurrentAnimKey() != VAnimationEntity_cl::kNoAnimation &&
           GetCurrentSequencePosition() < 1.0f;
}

bool CInteractiveObject::IsPlayerNear() const
{
    // The distance is the one UpdateInteraction stored last. It is tested first, so the sight line
    // is checked only for a player in range.
    return m_distance <= static_cast<float>(GetInteractionRange()) && IsVisibleFromMyPlayer();
}

VInterActionBox* CInteractiveObject::GetBox() const
{
    if (m_boxId == kNoBox) return nullptr;
    return TypedCast<VInterActionBox>(VGamePlugInSceneManager::GetInstance().FindEventBox(m_boxId));
}

void CInteractiveObject::UpdateInteraction()
{
    if (const VInterActionBox* box = GetBox()) UpdateInteraction(*box);
}

void CInteractiveObject::UpdateInteraction(const VInterActionBox& box)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const uint32_t boxes = VGamePlugInSceneManager::GetBoxListChanges();
    // Without a local player, or while hidden, no step is made and m_distance keeps its last
    // value, but the pick area is still refreshed. StepRunHideShow needs no row; StepState does.
    if (me && m_state != kHidden)
    {
        m_distance = (me->GetPosition() - box.GetPosition()).getLength();
        if (m_state == kRunHideShow)
            StepRunHideShow();
        else if (m_pRecord)
            StepState();
    }
    // A step may let the box go (the scene's boxes are cleared): it is looked up again after a change of the list.
    if (VGamePlugInSceneManager::GetBoxListChanges() == boxes)
        UpdateTraceBox(box);
    else if (const VInterActionBox* kept = GetBox())
        UpdateTraceBox(*kept);
}

void CInteractiveObject::UpdateTraceBox(const VInterActionBox& box)
{
    if (m_pRecord && m_pRecord->renderingType == kOwnTraceBox)
    {
        if (box.HasCustomTraceBox()) SetCustomTraceBBox(box.GetCustomTraceBox());
        // Returns even when the box has no area of its own, so the last one set stays and the mesh
        // bounds don't replace it.
        return;
    }
    const hkvAlignedBBox bounds = GetMesh() ? GetCurrentVisBoundingBox() : hkvAlignedBBox();
    const hkvVec3& at = GetPosition();
    // The pick area is relative to the object: at x = 100, bounds from 90 to 120 become -10 to 20.
    if (bounds.isValid()) SetCustomTraceBBox(hkvAlignedBBox(bounds.m_vMin - at, bounds.m_vMax - at));
}

void CInteractiveObject::StepState()
{
    // A step makes at most one change of state. A player who walks up and leaves again takes the
    // object through kIdle, kComingNear, kNear, kGoingAway and back to kIdle.
    const bool near = IsPlayerNear();
    switch (m_state)
    {
    case kSetUp:
        PlayMotion(GetMotionName(kMotionAppear), true);
        m_state = kIdle;
        break;
    case kIdle:
        if (near)
        {
            PlayMotion(GetMotionName(kMotionComeNear), false);
            m_state = kComingNear;
        }
        else
            PlayMotion(GetMotionName(kMotionIdleAway), true);
        break;
    case kComingNear:
    case kNear:
        // A player who leaves during the come-near motion is noticed only after it has ended. In
        // kNear the idle normally loops, so this test lets the step through and the distance
        // counts at once.
        if (IsWaitingForOneShot()) break;
        if (near)
        {
            PlayMotion(IdleNearMotion(), true);
            m_state = kNear;
        }
        else
        {
            PlayMotion(GetMotionName(kMotionGoAway), false);
            m_state = kGoingAway;
        }
        break;
    case kGoingAway:
        if (IsWaitingForOneShot()) break;
        if (near)
        {
            PlayMotion(GetMotionName(kMotionComeNear), false);
            m_state = kComingNear;
        }
        else
        {
            PlayMotion(GetMotionName(kMotionIdleAway), true);
            m_state = kIdle;
        }
        break;
    case kInteracting:
        // The start motion plays out before the loop takes over. The player's distance is not
        // looked at here: walking away doesn't end an interaction, EndInteraction does.
        if (IsWaitingForOneShot()) break;
        if (!GetMotionName(kMotionLoop).empty()) PlayMotion(GetMotionName(kMotionLoop), true);
        break;
    // A disabled object ends up here and keeps its current motion.
    default: break;
    }
}

void CInteractiveObject::StepRunHideShow()
{
    // With the motion locked, the wanted visibility is applied at once instead of after the run
    // motion.
    if (m_bMotionLocked)
    {
        SetVisiblePlayer(m_showFlag != 0);
        return;
    }
    if (IsWaitingForOneShot()) return;
    const std::string& run = GetMotionName(kMotionRun);
    if (!run.empty() && run != m_currentMotion)
    {
        PlayMotion(run, false);
        return;
    }
    // Hiding a visible object sets kHidden here, which stops the steps.
    SetVisiblePlayer(m_showFlag != 0);
    const VInterActionBox* box = GetBox();
    // SetVisiblePlayer changes the state only when the visibility changes, so an object that was
    // visible all along leaves kRunHideShow here. If its box is finished, it stays in that state.
    if (m_showFlag && box && !box->CheckState(VInterActionBox::kEventStateFinished))
    {
        m_state = kNear;
        PlayMotion(IdleNearMotion(), true);
    }
}

void CInteractiveObject::StartInteraction()
{
    // A repeated start must not replay the start motion over the loop, and a disabled object or
    // one in its run motion is left alone.
    if (m_state == kInteracting || m_state == kDisabled || m_state == kRunHideShow) return;
    const std::string& idleNear = GetMotionName(kMotionIdleNear);
    if (!idleNear.empty() && idleNear == m_currentMotion) return;
    m_state = kInteracting;
    PlayMotion(GetMotionName(kMotionStart), false);
}

void CInteractiveObject::EndInteraction()
{
    // An end that arrives late must not bring a hidden or disabled object back to kNear. The
    // player may have left by now; the next step finds that out and starts the go-away motion.
    if (m_state != kInteracting) return;
    m_state = kNear;
    const std::string& idleNear = GetMotionName(kMotionIdleNear);
    PlayMotion(idleNear.empty() ? GetMotionName(kMotionIdleAway) : idleNear, true);
}

bool CInteractiveObject::RunInteraction(bool run)
{
    // A runnable object stays visible and goes straight to its loop, with the start motion as the
    // substitute. Any other kind, or run = false, only notes the wanted visibility;
    // StepRunHideShow applies it once the run motion has ended.
    if (run && GetInteractionKind() == kKindRunnable)
    {
        m_state = kInteracting;
        const std::string& loop = GetMotionName(kMotionLoop);
        if (!loop.empty())
            PlayMotion(loop, true);
        else
            PlayMotion(GetMotionName(kMotionStart), false);
        return true;
    }
    m_state = kRunHideShow;
    m_showFlag = run ? 1 : 0;
    PlayMotion(GetMotionName(kMotionRun), false);
    return true;
}

void CInteractiveObject::SetVisiblePlayer(int32_t show)
{
    // Only a real change of visibility touches the state, so repeating the call doesn't throw an
    // object out of an interaction.
    if (show && GetVisibleBitmask() == 0)
    {
        m_state = kNear;
        PlayMotion(GetMotionName(kMotionIdleAway), true);
    }
    else if (!show && GetVisibleBitmask() != 0)
    {
        m_state = kHidden;
    }
    // An object whose flag word is exactly this leaves its box as it is.
    constexpr uint32_t kBoxLeftAlone = 0x80;
    if (VInterActionBox* box = GetBox(); box && GetObjectFlags() != kBoxLeftAlone) box->Show(show != 0);
    CMoverEx::SetVisiblePlayer(show);
}

bool CInteractiveObject::IsVisibleFromMyPlayer() const
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Without a local player nothing is in sight, so IsPlayerNear fails as well.
    if (!me) return false;
    const hkvVec3 eye = me->GetPosition() + hkvVec3(0.0f, 0.0f, kPlayerEyeHeight);
    const hkvVec3 target = GetPosition() + hkvVec3(0.0f, 0.0f, kObjectSightHeight);
    return VGamePlugInSceneManager::GetInstance().CheckMoverVisibleLastFrame(eye, target);
}
