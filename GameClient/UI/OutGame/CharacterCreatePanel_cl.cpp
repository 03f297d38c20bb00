/*
 * Runs class selection for a new character as a chain of scenes: list, info, confirm. Activation
 * fills the list, and a click stores the class and asks the login scene for the next step. The
 * info scene builds a preview character and starts a camera flight; the per-frame update moves on
 * to the confirm scene when the flight's time is over. From there the class goes to the
 * customizing panel. The scenes read m_selectedClass, so it must be set before the info scene
 * starts. Leaving the panel releases the preview and the video.
 */
#include "GameClient/UI/OutGame/CharacterCreatePanel_cl.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"
#include "GameClient/UI/OutGame/LoginSceneAccess.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "GameClient/UI/OutGame/OutGameEnvironment.h"
#include "GameClient/UI/OutGame/OutGamePreview.h"
#include "GameClient/UI/OutGame/OutGameText.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
using CreatePanelRow = MovieCallback<CharacterCreatePanel_cl>;

constexpr const char* kAnchorKey = "PC_Position0";
// Added to the class id to form the preview's object id: class 3 gets id 102.
constexpr int32_t kPreviewIdOffset = 99;
// The display order, in which class 5 stands before class 4. Positions in the list are therefore
// not class ids and have to be translated through m_classList.
constexpr int32_t kClassOrder[CharacterCreatePanel_cl::kClassCount] = {1, 2, 3, 5, 4, 6};
constexpr int32_t kInfoCamera = 6;
constexpr int32_t kConfirmCamera = 7;
constexpr int32_t kPreviewPose = 6;
constexpr int32_t kClassVideoPhase = 7;
constexpr const char* kVideoImage = "test_video";
constexpr int32_t kVideoWidth = 320;
constexpr int32_t kVideoHeight = 240;
constexpr size_t kMaxVideoNameBytes = 259;
constexpr float kOutlineThickness = 0.008f;
// Fixed labels of the info scene. SetSceneType picks them by index, so their order here matters.
constexpr uint16_t kInfoTexts[] = {5408, 5405, 5406, 5407, 5409, 5410, 5411};

// The range is tested before the id is narrowed to eight bits; otherwise 257 would become 1 and
// find the wrong class. Class 0, meaning none selected, gives null.
const tb_ClassSelect_Info* ClassRow(int32_t classId)
{
    return classId > 0 && classId <= UINT8_MAX
               ? GameTableManager::GetInstance()->FindClassSelectInfo(static_cast<uint8_t>(classId))
               : nullptr;
}
} // namespace

// The names are matched as text against the movie, so their spelling has to stay as it is.
const MovieCallbackRows<CharacterCreatePanel_cl> CharacterCreatePanel_cl::kCallbacks = {
    CreatePanelRow::Load("onLoadClassSelectScene"),
    {"onClickClassInfoScenePrveButton", CreatePanelRow::kAnyArgs, &CharacterCreatePanel_cl::OnClickInfoPrevButton},
    {"onClickClassInfoSceneNextButton", CreatePanelRow::kAnyArgs, &CharacterCreatePanel_cl::OnClickInfoNextButton},
    {"onChangeVidioBtn", 1, &CharacterCreatePanel_cl::OnChangeVideoBtn},
    {"onClickClassSelectedButton", 1, &CharacterCreatePanel_cl::OnClickClassSelectedButton},
    {"onClickClassSelectScenePrveButton", CreatePanelRow::kAnyArgs, &CharacterCreatePanel_cl::OnClickSelectPrevButton},
    CreatePanelRow::Load("onLoadUISound", "UISound"),
    {"UISoundCall", 2, &CharacterCreatePanel_cl::OnUISoundCall},
    CreatePanelRow::Ignored("ClassSelectScenePadPosition"),
};

CharacterCreatePanel_cl::CharacterCreatePanel_cl(const std::string& movieFileName)
    : UIObjectOf(movieFileName)
{
    SetPanelType(kPanelType);
}

CharacterCreatePanel_cl::~CharacterCreatePanel_cl() = default;

void CharacterCreatePanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetRootClipName(kRootClip);
    m_selectedClass = 0;
    m_previewId = 0;
    m_classList.fill(0);
    m_spPreview = nullptr;
}

void CharacterCreatePanel_cl::Deinitialize()
{
    QuillmarshPanelBase_cl::Deinitialize();
    StopVideo();
}

// -1 means there is no preview; a new preview starts at 0.
int32_t CharacterCreatePanel_cl::GetPreviewFrameCount()
{
    return m_spPreview ? m_spPreview->Preview().GetThinkFrameCount() : -1;
}

void CharacterCreatePanel_cl::OnActivate()
{
    QuillmarshPanelBase_cl::OnActivate();
    GetOutGameEnvironment().appEngineFlag = true;
    m_navigationEnabled = true;
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->m_bSuspended = 1;
    DestroyPreview();
    m_selectedClass = 0;
    SetSceneType(kSceneClassList);
    // The movie's list holds only the classes with a creation row and a name, in the class order; a click names
    // a position in that list, so the list kept here is the one sent.
    m_classList.fill(0);
    size_t listIndex = 0;
    for (const int32_t classId : kClassOrder)
    {
        const tb_Character_Info* creation = FindCreationCharacterInfo(classId);
        if (!creation || !HasUIString(static_cast<uint16_t>(creation->nameTextId))) continue;
        // A closed class still takes a place in the list, but with an empty name and marked as not
        // open, so the positions after it do not shift.
        const bool open = CGeneral::GetInstance()->IsClassOpen(classId);
        InvokeRoot("SetSelectedList", VScaleformValueArg{static_cast<int32_t>(listIndex), classId,
                                                         open ? GetUIString(static_cast<uint16_t>(creation->nameTextId))
                                                              : std::u16string(),
                                                         open});
        // The index moves only for classes that were sent. If class 2 has no creation row, the
        // list reads 1, 3, 5, 4, 6, 0, and a click on position 1 means class 3.
        m_classList[listIndex++] = classId;
    }
    InvokeRoot("SetButtonText", VScaleformValueArg{GetUIString(5402), GetUIString(5401)});
}

void CharacterCreatePanel_cl::OnDeactivate()
{
    StopVideo();
    QuillmarshPanelBase_cl::OnDeactivate();
    m_navigationEnabled = true;
    m_selectedClass = 0;
    // Leaving the scene type at none matters for the next activation: SetSceneType ignores a
    // repeated type, so a panel left on the list scene would skip its setup.
    SetSceneType(kSceneNone);
    m_classList.fill(0);
    DestroyPreview();
}

void CharacterCreatePanel_cl::OnPanelUpdate()
{
    // A negative end time means that no change of scene is pending. It is set back to -1 before
    // the switch, so one flight leads to one change.
    if (m_sceneType != kSceneClassInfo || m_infoEndTime < 0.0f) return;
    if (Vision::GetTimer()->GetTime() < m_infoEndTime) return;
    m_infoEndTime = -1.0f;
    SetSceneType(kSceneClassConfirm);
}

// The manager removes the player by id, so the id may be cleared only after that call. Calling
// this without a preview is harmless, which lets several paths use it freely.
void CharacterCreatePanel_cl::DestroyPreview()
{
    if (m_spPreview)
    {
        if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DestroyPlayer(m_previewId);
    }
    m_spPreview = nullptr;
    m_previewId = 0;
}

// Dropping the video object also lets the confirm scene start its first video again, since it does
// so only while there is none.
void CharacterCreatePanel_cl::StopVideo()
{
    if (m_video) m_video->Stop();
    m_video.reset();
    m_playingVideo.clear();
}

// Stops a running camera animation before suspending the camera again; the animation modifier is
// fetched only in animation mode.
void CharacterCreatePanel_cl::ResetCamera()
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return;
    if (camera->m_iCameraMode == CAMERA_MODE_ANIMATION)
        camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION)->Stop();
    camera->m_bSuspended = 1;
}

// The one place where scenes change. Asking for the current scene does nothing, so a repeated
// request neither rebuilds the preview nor restarts the camera.
void CharacterCreatePanel_cl::SetSceneType(int32_t type)
{
    if (type == m_sceneType) return;
    m_previousSceneType = m_sceneType;
    m_sceneType = type;
    switch (type)
    {
    case kSceneClassList:
        m_selectedClass = 0;
        InvokeRoot("SetClassSelectedSceneType", VScaleformValueArg{type});
        ResetCamera();
        StopVideo();
        return;
    case kSceneClassInfo:
    {
        InvokeRoot("SetClassSelectedSceneType", VScaleformValueArg{type});
        const tb_ClassSelect_Info* row = ClassRow(m_selectedClass);
        if (!row || !HasUIString(row->nameTextId)) return;
        CreatePreviewCharacter(m_selectedClass);
        PlayClassCamera(kInfoCamera, kAnchorKey);
        CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
        const MaxCameraAnimationModifier* modifier =
            camera ? camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION) : nullptr;
        // The camera must already be started here, because the length is read from its animation.
        // At time 100 with a flight of 4, the confirm scene is due at 104; if no animation is
        // playing, the default time is used instead.
        m_infoEndTime = Vision::GetTimer()->GetTime() +
                        (modifier && modifier->IsPlaying() ? modifier->GetLength() : kDefaultInfoTime);
        // Labels and class values alternate in fixed slots that the movie reads by position. Slot
        // 7 carries f19 as a plain number, while f18 and f20 are text ids and are looked up first.
        VScaleformValueArg content(11);
        content.Set(0, GetUIString(row->nameTextId));
        content.Set(1, GetUIString(kInfoTexts[0]));
        content.Set(2, GetUIString(kInfoTexts[1]));
        content.Set(3, GetUIString(row->f18));
        content.Set(4, GetUIString(kInfoTexts[2]));
        content.Set(5, GetUIString(kInfoTexts[3]));
        content.Set(6, GetUIString(row->f20));
        content.Set(7, row->f19);
        content.Set(8, GetUIString(kInfoTexts[4]));
        content.Set(9, GetUIString(kInfoTexts[5]));
        content.Set(10, GetUIString(kInfoTexts[6]));
        InvokeRoot("SetClassInfoContent", content);
        return;
    }
    case kSceneClassConfirm:
    {
        InvokeRoot("SetClassSelectedSceneType", VScaleformValueArg{type});
        PlayClassCamera(kConfirmCamera, kAnchorKey);
        const tb_ClassSelect_Info* row = ClassRow(m_selectedClass);
        // The first video starts by itself only if none exists yet and the row names one.
        if (row && !m_video && !row->movieNames[0].empty())
            PlayClassVideo(std::u16string(row->movieNames[0]));
        return;
    }
    default:
        ResetCamera();
        return;
    }
}

// A closed class returns before the old preview is destroyed, so that one stays. Failures after
// that point leave no preview, with the id back at 0.
void CharacterCreatePanel_cl::CreatePreviewCharacter(int32_t classId)
{
    if (!CGeneral::GetInstance()->IsClassOpen(classId)) return;
    DestroyPreview();
    const tb_Character_Info* creation = FindCreationCharacterInfo(classId);
    const tb_ClassSelect_Info* row = ClassRow(classId);
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!creation || !row || !HasUIString(row->nameTextId) || !objects) return;
    m_previewId = classId + kPreviewIdOffset;
    const std::u16string name = GetUIString(row->nameTextId);
    m_spPreview =
        objects->CreateOutGamePlayer(hkvVec3(0, 0, 0), name.c_str(), static_cast<uint8_t>(classId), m_previewId);
    CPlayer* preview = m_spPreview.GetPtr();
    if (!preview)
    {
        m_previewId = 0;
        return;
    }
    preview->Preview().SetThinkFrameCount(0);
    preview->Preview().InitOutline(kOutlineThickness, kOutlineThickness, 0, 0);
    preview->Preview().SetRandomIdleVoiceOff(true);
    preview->Preview().SetLanded(true);
    // The creation row keeps the default body and hair colours where a class row keeps its bounds.
    preview->ChangeBodyColor(static_cast<int32_t>(creation->boundHeight));
    preview->ChangeHairColor(static_cast<int32_t>(creation->boundRadius), 1);
    hkvVec3 position(0, 0, 0);
    hkvVec3 orientation(0, 0, 0);
    // If the anchor is not found, position and orientation both go back to zero, so no half-filled
    // values are used.
    if (!FindLobbyAnchor(kAnchorKey, position, &orientation)) position = orientation = hkvVec3(0, 0, 0);
    preview->SetPosition(position);
    preview->SetOrientation(orientation);
    // Render effects are taken off while the equipment changes and put back once the character is
    // fully dressed.
    preview->DetachRenderEffects();
    UndressPreview(*preview);
    preview->ChangePartsBaseEquip(static_cast<int32_t>(creation->defaultParts[0]), 1, PlayerEquipment::kHairSlot);
    preview->Stance().SetBattlePose(1);
    // An id of 0 marks an unused entry and is skipped.
    for (const uint32_t itemId : row->f4_16)
        if (itemId != 0) EquipPreviewItem(*preview, static_cast<int32_t>(itemId), 0, true);
    preview->ReattachRenderEffects();
    preview->SetVisiblePlayer(true);
    SetPreviewPose(kPreviewPose);
    preview->SyncEquipAnimation();
}

void CharacterCreatePanel_cl::SetPreviewPose(int32_t pose)
{
    if (m_spPreview) m_spPreview->SetLobbyPose(pose);
}

// Picks the first camera file for the info scene and the second for the confirm scene, and adds
// ".CAM" to the name from the row. The camera is released from suspension only if the animation
// started; a missing anchor falls back to the origin.
bool CharacterCreatePanel_cl::PlayClassCamera(int32_t kind, const char* anchorKey)
{
    const tb_ClassSelect_Info* row = ClassRow(m_selectedClass);
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!row || !camera) return false;
    const std::string file = WideToStdString(row->f2_3[kind == kInfoCamera ? 0 : 1].c_str()) + ".CAM";
    hkvVec3 anchor(0, 0, 0);
    if (!FindLobbyAnchor(anchorKey, anchor)) anchor = hkvVec3(0, 0, 0);
    const bool started =
        camera->PlayCameraAnimation(file.c_str(), anchor, 0.0f, 1.0f, 0.0f, nullptr, kind == kInfoCamera ? 1 : 2);
    if (started) camera->m_bSuspended = 0;
    return started;
}

bool CharacterCreatePanel_cl::PlayClassVideo(const std::u16string& fileName)
{
    VScaleformMovieInstance* movie = GetMovieInstance();
    if (!movie) return false;
    // One video object is reused while the player switches between videos; StopVideo is what
    // releases it.
    if (!m_video) m_video = std::make_unique<VUserInterfaceMovie>(movie);
    // The text "0" in the table counts as no video, just like an empty name.
    if (fileName.empty() || fileName == u"0") return false;
    const std::string file = WideToStdString(fileName.c_str());
    // The limit applies to the converted name: 259 bytes pass, 260 are logged and refused.
    if (file.size() > kMaxVideoNameBytes)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CharacterCreatePanel_cl::PlayClassVideo>> Name too long(%s)", file.c_str());
        return false;
    }
    if (!m_video->Play(kVideoImage, file.c_str(), kVideoWidth, kVideoHeight, true)) return false;
    CDebugLog::GetInstance()->ShowLog(1, "CharacterCreatePanel_cl::PlayClassVideo>> %s", file.c_str());
    // The name and the intro phase change only after playback has started, so a failed start
    // leaves both as they were.
    m_playingVideo = fileName;
    SetLoginSceneIntroPhase(kClassVideoPhase);
    return true;
}

void CharacterCreatePanel_cl::OnClickInfoPrevButton(const VOnExternalInterfaceCall&)
{
    if (!m_navigationEnabled) return;
    DestroyPreview();
    m_selectedClass = 0;
    // Navigation is locked only when the step was accepted, so after a refused request the button
    // still works. Activating or deactivating the panel unlocks it.
    if (RequestLoginPanelStep(VPanelStep_ClassSelect, true)) m_navigationEnabled = false;
}

void CharacterCreatePanel_cl::OnClickInfoNextButton(const VOnExternalInterfaceCall&)
{
    if (m_sceneType != kSceneClassConfirm || !FindLoginScene()) return;
    StopVideo();
    auto* customizing = FindPanel<CharacterCustormizingPanel_cl>();
    if (!customizing) return;
    // The class is handed over before the step is requested, so that the customizing panel already
    // knows it when it is shown.
    customizing->SetClassId(m_selectedClass);
    RequestLoginPanelStep(VPanelStep_Custormizing, true);
}

void CharacterCreatePanel_cl::OnChangeVideoBtn(const VOnExternalInterfaceCall& call)
{
    if (m_sceneType != kSceneClassConfirm) return;
    const tb_ClassSelect_Info* row = ClassRow(m_selectedClass);
    const int32_t index = call.Arg(0).GetInt();
    // The index comes from the movie, so it is checked against the row's own number of videos
    // before use.
    if (!row || index < 0 || index >= static_cast<int32_t>(row->movieNames.size())) return;
    const std::u16string name(row->movieNames[static_cast<size_t>(index)]);
    if (!name.empty()) PlayClassVideo(name);
}

void CharacterCreatePanel_cl::OnClickClassSelectedButton(const VOnExternalInterfaceCall& call)
{
    if (m_sceneType != kSceneClassList) return;
    const int32_t index = call.Arg(0).GetInt();
    if (index < 0 || index >= kClassCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "onClickClassSelectedButton>> Wrong index(%d)", index);
        return;
    }
    const int32_t classId = m_classList[static_cast<size_t>(index)];
    // 0 marks an unfilled place at the end of the list. Comparing with the selected class makes a
    // second click on the same entry do nothing while the first request is under way.
    if (classId == 0 || classId == m_selectedClass || !CGeneral::GetInstance()->IsClassOpen(classId)) return;
    m_selectedClass = classId;
    RequestLoginPanelStep(VPanelStep_ClassConfirm, true);
}

void CharacterCreatePanel_cl::OnClickSelectPrevButton(const VOnExternalInterfaceCall&)
{
    if (!m_navigationEnabled || m_sceneType != kSceneClassList) return;
    RequestLoginPanelStep(VPanelStep_CharacterSelect, true);
    m_navigationEnabled = false;
}
