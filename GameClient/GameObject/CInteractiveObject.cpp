/*
 * Drives an interactive world object from its table record and its box. SetupFromBox binds both
 * and leaves the object hidden; the visibility, start, run and end calls then move m_state and
 * choose the motion. PlayMotion only notes the motion's name and loop flag. Without a record the
 * getters answer 0 or an empty name, and an empty name leaves the current motion as it is.
 */
#include "GameClient/GameObject/CInteractiveObject.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/OS/TextConvert.h"

V_IMPLEMENT_DYNCREATE(CInteractiveObject, CMoverEx, &Vision::GetEngineModule())

namespace
{
constexpr uint8_t kOwnTraceBox = 1;
// Where the sight line starts above the local player's feet, and ends above the object's.
constexpr float kPlayerEyeHeight = 160.0f;
constexpr float kObjectSightHeight = 30.0f;
constexpr uint32_t kVisibleEverywhere = 0xFFFFFFFFu;

// A box's own mesh file as the plug-in stores it: a leading separator and the ".model" ending go, except for
// a network path.
std::string BoxMeshName(std::string file)
{
    // "\a\b.model" becomes "a\b", while "\\host\b.model" keeps both leading backslashes and loses
    // only the ending. The ending is matched with its case.
    if (file.size() > 1 && (file[0] == '\\' || file[0] == '/') && file[1] != '\\') file.erase(0, 1);
    const std::string ending = ".model";
    if (file.size() >= ending.size() && file.compare(file.size() - ending.size(), ending.size(), ending) == 0)
        file.erase(file.size() - ending.size());
    return file;
}
} // namespace

CInteractiveObject::CInteractiveObject()
{
    SetInteractionKind(InterActionManager::kKindInteractive);
}

void CInteractiveObject::SetupFromBox(VInterActionBox* box)
{
    m_pBox = box;
    m_state = kSetUp;
    m_distance = 0.0f;
    // Without a box only the state and the distance are reset; record, place and mesh stay as they
    // were.
    if (!box) return;
    m_pRecord = GameTableManager::GetInstance()->FindInteractionObject(box->GetInteractionID());
    SetPosition(box->GetPosition());
    // CMoverEx only stores the yaw in mode 3 and does not turn at once, even for an
    // instant-turning character. A box rotation of 90 gives a yaw of 0.
    SetDestYawMode(box->GetRotation().x - 90.0f, 3);
    // The box's own mesh file wins over the record's model, which is used unchanged. With neither,
    // no mesh is set.
    const std::string mesh =
        box->GetMeshFile().empty() ? (m_pRecord ? OS::Utf16ToUtf8(m_pRecord->f9) : std::string())
                                   : BoxMeshName(box->GetMeshFile());
    if (!mesh.empty()) SetMesh(mesh.c_str());
    // The box's trace box counts only when the record asks for it and the box really has one.
    if (m_pRecord && m_pRecord->f6_8[1] == kOwnTraceBox && box->HasCustomTraceBox())
        SetCustomTraceBBox(box->GetCustomTraceBox());
    // Starting from mask 0 lets the first SetVisiblePlayer(true) see a change and move the object
    // to kNear.
    SetVisibleBitmask(0);
    PlayMotion(GetMotionName(kMotionAppear), true);
}

// Columns of tb_Interaction_Object: 2 kind, 7 trace-box kind, 9 model, 18 required episode, 21 run limit,
// 22 time, 23 range, 24 motion, 32 to 39 the motions.
uint8_t CInteractiveObject::GetInteractionKind() const
{
    return m_pRecord ? m_pRecord->f2 : 0;
}

uint32_t CInteractiveObject::GetInteractionTimeMs() const
{
    // An array field spans the columns in its name, so the index is the column less the first one:
    // column 22 is index 0 and column 23 index 1.
    return m_pRecord ? m_pRecord->f22_23[0] : 0;
}

uint8_t CInteractiveObject::GetInteractionMotion() const
{
    return m_pRecord ? m_pRecord->f24 : 0;
}

uint32_t CInteractiveObject::GetInteractionRange() const
{
    return m_pRecord ? m_pRecord->f22_23[1] : 0;
}

int16_t CInteractiveObject::GetRunLimit() const
{
    return m_pRecord ? m_pRecord->f20_21[1] : 0;
}

uint32_t CInteractiveObject::GetRequiredEpisode() const
{
    // Column 18 less the first column 13 gives index 5.
    return m_pRecord ? m_pRecord->f13_19[5] : 0;
}

std::string CInteractiveObject::GetMotionName(int32_t motion) const
{
    if (!m_pRecord || motion < 0 || motion >= kMotionCount) return {};
    // The array begins at column 31 but the motions at 32, hence the added 1: motion 0 reads
    // column 32.
    std::string name = OS::Utf16ToUtf8(m_pRecord->f31_40[static_cast<size_t>(motion) + 1]);
    // A name of a single character counts as no motion.
    return name.size() > 1 ? name : std::string();
}

void CInteractiveObject::PlayMotion(const std::string& name, bool looping)
{
    // Asking again for the current motion does not restart it, and a different loop flag is
    // ignored too.
    if (name.empty() || name == m_currentMotion) return;
    m_currentMotion = name;
    m_looping = looping ? 1 : 0;
}

void CInteractiveObject::StartInteraction()
{
    // A running, disabled or hide-show object does not start again, so its state is not
    // overwritten.
    if (m_state == kInteracting || m_state == kDisabled || m_state == kRunHideShow) return;
    const std::string idleNear = GetMotionName(kMotionIdleNear);
    // An object whose current motion is its near idle does not start either.
    if (!idleNear.empty() && idleNear == m_currentMotion) return;
    m_state = kInteracting;
    PlayMotion(GetMotionName(kMotionStart), false);
}

void CInteractiveObject::EndInteraction()
{
    // Only a running interaction ends here, which leaves the disabled, hidden and hide-show states
    // alone.
    if (m_state != kInteracting) return;
    m_state = kNear;
    // A record without a near idle falls back to the away idle.
    const std::string idleNear = GetMotionName(kMotionIdleNear);
    PlayMotion(idleNear.empty() ? GetMotionName(kMotionIdleAway) : idleNear, true);
}

bool CInteractiveObject::RunInteraction(bool run)
{
    // Only a runnable object told to run enters kInteracting, looping its loop motion or else
    // playing the start motion once. Every other call, including run false on a runnable object,
    // goes to hide-show below.
    if (run && GetInteractionKind() == kKindRunnable)
    {
        m_state = kInteracting;
        const std::string loop = GetMotionName(kMotionLoop);
        if (!loop.empty())
            PlayMotion(loop, true);
        else
            PlayMotion(GetMotionName(kMotionStart), false);
        return true;
    }
    m_state = kRunHideShow;
    // Keeps which way the hide-show goes, since the run motion is the same for both.
    m_showFlag = run ? 1 : 0;
    PlayMotion(GetMotionName(kMotionRun), false);
    return true;
}

void CInteractiveObject::SetVisiblePlayer(bool visible)
{
    // State and motion change only when the visibility really flips, so repeated calls do not
    // throw a running interaction back to kNear.
    if (visible && GetVisibleBitmask() == 0)
    {
        m_state = kNear;
        PlayMotion(GetMotionName(kMotionIdleAway), true);
    }
    else if (!visible && GetVisibleBitmask() != 0)
    {
        m_state = kHidden;
    }
    // The box follows the object on each call, flipped or not.
    if (m_pBox) m_pBox->Show(visible);
    SetVisibleBitmask(visible ? kVisibleEverywhere : 0);
}

bool CInteractiveObject::IsVisibleFromMyPlayer() const
{
    // Without a local player there is no sight line, and the object counts as not visible.
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return false;
    const hkvVec3 eye = me->GetPosition() + hkvVec3(0.0f, 0.0f, kPlayerEyeHeight);
    const hkvVec3 target = GetPosition() + hkvVec3(0.0f, 0.0f, kObjectSightHeight);
    return VGamePlugInSceneManager::GetInstance().CheckMoverVisibleLastFrame(eye, target);
}
