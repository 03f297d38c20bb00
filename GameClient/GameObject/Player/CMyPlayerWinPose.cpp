// The victory pose after a cleared maze: the player stands still on the ground, strikes one of two poses while a
// class camera file circles it, and the world's clutter is hidden for the shot until the pose ends.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <cstdlib>

namespace
{
// A skill's camera flight plays at its own speed.
constexpr float kOwnCameraAnimationSpeed = 1.0f;
constexpr float kGroundSearchHeight = 200.0f;
// A last ground position this close to the origin is none yet: the player has not stood anywhere.
constexpr float kNoGroundYet = 1e-5f;

bool IsWinPoseMotion(int32_t motion) { return motion == eMotion_Win || motion == eMotion_Win02; }

// Everything but the posing player hidden for the shot, or shown again.
void ShowWorldDecorations(bool show)
{
    if (CObjectMng* objects = CObjectMng::GetInstance())
    {
        objects->SetMyPlayerParticlesVisible(show);
        objects->SetOthersParticlesVisible(show);
    }
    if (CutSceneManager_cl* cuts = g_Process.cutSceneManager.get()) cuts->SetOverheadDisplaysVisible(show);
    ContentsSnapshot::GetInstance().GetDropObjectHandler().SetDropObjectsVisible(show);
}

std::string ClassResourceName(uint8_t classId)
{
    const auto row = static_cast<uint16_t>(classId * tb_Character_Info::kClassRowStep);
    const tb_Character_Info* info = GameTableManager::GetInstance()->FindCharacterInfo(row);
    return info ? WideToStdString(info->resourceName.c_str()) : std::string();
}
} // namespace

// 1 when the pose started (or a dead player has nothing to do), 0 when the scene must try again later.
int32_t CMyPlayer::StartWinPose()
{
    if (IsStatus(OBJ_STATUS_DEATH)) return 1;
    // The pose is struck where the player last stood on the ground, not where a blow or a jump carried it.
    hkvVec3 ground = GetSafePos().isZero(kNoGroundYet) ? GetPosition() : GetSafePos();
    if (!GetHeight(ground, kGroundSearchHeight, nullptr, 0)) return 0;
    SetPosition_ForLua(ground);
    ResetMotionDelta();
    m_inputLock.SetEnableInputProcess(0);
    // Input stays off across the attempts that fail from here: the scene tries again on a later frame.
    if (IsFlying()) return 0;
    if (!IsBasicMotionType(m_sMotion))
    {
        StopMoving();
        ChangeMotion(eMotion_Stand, 1, 1);
        return 0;
    }
    BlendOutUpperBodyAnimation();
    UpdatePitchBlendWeight(0.0f);
    UpperDamageAnimationClear();
    ShowWorldDecorations(false);
    SetVisiblePlayer(1);

    m_winPose.Start(ground, GetOrientationYaw());
    const bool secondPose = std::rand() % 2 == 1;
    ChangeMotion(secondPose ? eMotion_Win02 : eMotion_Win, 1, 1);
    const std::string file = LocalPlayerWinPose::CameraFile(ClassResourceName(GetClassId()), secondPose);
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
        camera->PlayCameraAnimation(file.c_str(), m_winPose.GetPosition(), m_winPose.GetYaw(), 1.0f, 0.0f, nullptr,
                                    CAMERA_MODE_ANIMATION);
    CDebugLog::GetInstance()->ShowLog(1, "StartWinPose>> motion(%d) camera(%s)", m_sMotion, file.c_str());
    return 1;
}

// While the pose motion or its camera file still plays.
bool CMyPlayer::IsPlayingWinPose() const
{
    if (!IsWinPoseMotion(m_sMotion)) return false;
    if (m_fAnimTime < m_fAnimLength) return true;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const auto* animation =
        camera ? camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION) : nullptr;
    return animation && animation->IsPlaying();
}

void CMyPlayer::EndWinPose()
{
    if (IsStatus(OBJ_STATUS_DEATH)) return;
    m_winPose.End();
    if (IsWinPoseMotion(m_sMotion)) ChangeMotion(eMotion_Stand, 1, 1);
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetModifiers(false);
    m_inputLock.SetEnableInputProcess(1);
    ShowWorldDecorations(true);
    Summons().FadeOutSummons(true);
}

// A skill's camera flight of its action data, while the skill-direction option is on; an empty name stops the
// flight that plays.
void CMyPlayer::PlayOwnCameraAnimation(const tagACTION_BUFFER& entry, bool optionOn)
{
    const auto* trigger = static_cast<const CameraAnimTrigger*>(entry.pTrigger);
    if (!trigger || g_Process.IsCutScenePlaying()) return;
    const char* file = trigger->m_szCameraFile.c_str();
    if (std::char_traits<char>::length(file) < 2)
    {
        if (MaxCameraAnimationModifier* animation = MaxCameraAnimationModifier::OfMainCamera())
            animation->StopImmediately();
        return;
    }
    if (!optionOn) return;
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera || !camera->PlayCameraAnimation(file, GetPosition(), Turn().GetDestYaw(), kOwnCameraAnimationSpeed,
                                                0.0f, nullptr, 0))
    {
        CDebugLog::GetInstance()->ShowLog(1, "PlayOwnCameraAnimation>> mover(%u) no camera animation (%s)", GetID(),
                                          file);
        return;
    }
    CDebugLog::GetInstance()->ShowLog(2, "ActionBuffer>> mover(%u) skill(%u) kind(%d) camera(%s)", GetID(),
                                      CurrentAction().GetCurAction() ? CurrentAction().GetCurAction()->id : 0u,
                                      static_cast<int32_t>(entry.nKind), file);
}
