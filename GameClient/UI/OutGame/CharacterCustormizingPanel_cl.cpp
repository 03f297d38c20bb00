/*
 * Drives the customising step of character creation: movie events change a preview character in
 * the lobby, and the chosen ids are kept for the create request. An appearance change is checked
 * against the class's table rows, wrapped in a closure and run at once or after a camera flight.
 * OnPanelInputUpdate runs waiting closures once the camera animation has stopped; OnPanelUpdate
 * starts motions held back for the battle pose and then releases the buttons. The class id must be
 * set before OnActivate, which loads the rows, builds the preview and fills the movie's lists.
 */
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"

#include <algorithm>
#include <cmath>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/OutGame/LoginSceneAccess.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "GameClient/UI/OutGame/OutGameEnvironment.h"
#include "GameClient/UI/OutGame/OutGamePreview.h"
#include "GameClient/UI/OutGame/OutGameText.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
using CustomizingRow = MovieCallback<CharacterCustormizingPanel_cl>;

// The number of choices in the hair, eyes, skin, costume, weapon, voice and motion rows; IsChoice
// and the list loops rely on it as the array bound.
constexpr int32_t kChoices = 5;
constexpr float kUseCategoryVolume = -1.0f;
// Creation cloths have their own bound of four, so index 4 is valid for a costume but not for a
// cloth.
constexpr int32_t kCreateCloths = 4;
// Degrees per input update while a rotation button is held. No frame time enters the calculation,
// so the turning speed follows the update rate.
constexpr float kRotationStep = 0.5f;
// Runs parallel to the item array f2_13 of a costume row: entry i there goes into slot i of this
// list. The third item, for example, belongs in slot 4. Reordering one side alone would put items
// into the wrong slots.
constexpr int32_t kCostumeSlots[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16};
// Slots emptied on a fresh preview before the starting items are put on.
constexpr int32_t kPreviewEmptySlots[] = {8, 12, 13, 6, 10, 11, 15, 16};
// Where the five items of a creation cloth row go: item 1 in slot 8, item 4 in 11, item 2 in 6, 3 in 10, 5 in 15.
constexpr std::pair<int32_t, int32_t> kClothItemSlots[] = {{0, 8}, {3, 11}, {1, 6}, {2, 10}, {4, 15}};
// The order in which the starting items are equipped, as indices into the cloth row: the fourth
// item goes on before the third.
constexpr int32_t kStartClothItems[] = {0, 1, 3, 2, 4};
// The position in this list is the argument position in the movie's SetText call. The 0 at index
// 16 is a placeholder sent as an empty text, which keeps 5515 and 5516 at positions 17 and 18.
constexpr uint16_t kCustomizingTextIds[] = {5513, 5514, 5517, 5518, 5519, 5501, 5502, 5503, 5505, 5504,
                                            5506, 5507, 5508, 5509, 5510, 5511, 0,    5515, 5516};
// Indexed directly by the camera status value, so the order has to follow the numeric order of the
// statuses.
constexpr const char* kCameraStatusNames[] = {"CAMERA_NONE", "CAMERA_ZOOMIN", "CAMERA_ZOOMOUT", "CAMERA_NORMAL",
                                              "CAMERA_LONGSHOT"};

// The first costume key has a field of its own and the other four sit in f6_12, so index 3 reads
// f6_12[2]. Entries 4, 5 and 6 of the same array hold the weapon, voice and motion keys, which is
// why the index must stay between 0 and 4.
uint8_t CostumeKey(const tb_Customize_Info& info, int32_t index)
{
    return index == 0 ? info.viewCostumeId : info.f6_12[static_cast<size_t>(index - 1)];
}
uint8_t WeaponKey(const tb_Customize_Info& info)
{
    return info.f6_12[4];
}
uint8_t VoiceKey(const tb_Customize_Info& info)
{
    return info.f6_12[5];
}
uint8_t MotionKey(const tb_Customize_Info& info)
{
    return info.f6_12[6];
}

// Indices arrive from the movie as signed numbers. This test has to come before a cast to size_t,
// where -1 would become a huge array index.
bool IsChoice(int32_t index)
{
    return index >= 0 && index < kChoices;
}
} // namespace

// Connects the movie's event names to handlers. Handlers here that read Arg(0) without looking at
// the count are listed with one argument, while the start button accepts any count because
// OnClickStartBtn tests m_iArgCount itself. Note that onChangeBasicCustom selects a creation cloth
// and onChangeCustom a costume.
const MovieCallbackRows<CharacterCustormizingPanel_cl> CharacterCustormizingPanel_cl::kCallbacks = {
    CustomizingRow::Load("onLoadCustomizingScene"),
    {"onClickVoiceActionBtn", CustomizingRow::kAnyArgs, &CharacterCustormizingPanel_cl::OnClickVoiceActionBtn},
    {"onClickCustomizingStartBtn", CustomizingRow::kAnyArgs, &CharacterCustormizingPanel_cl::OnClickStartBtn},
    CustomizingRow::Ignored("onChangeUnderwear"),
    {"onChangeMotion", 1, &CharacterCustormizingPanel_cl::OnChangeMotion},
    {"onClickActionMotionBtn", CustomizingRow::kAnyArgs, &CharacterCustormizingPanel_cl::OnClickActionMotionBtn},
    {"onChangeVoice", 1, &CharacterCustormizingPanel_cl::OnChangeVoice},
    {"onChangeHair", 1, &CharacterCustormizingPanel_cl::OnChangeHair},
    {"onChangeSkin", 1, &CharacterCustormizingPanel_cl::OnChangeSkin},
    {"onChangeEve", 1, &CharacterCustormizingPanel_cl::OnChangeEyes},
    {"onChangeBasicCustom", 1, &CharacterCustormizingPanel_cl::OnChangeBasicCustom},
    {"onChangeCustom", 1, &CharacterCustormizingPanel_cl::OnChangeCustom},
    {"onChangeWeapon", 1, &CharacterCustormizingPanel_cl::OnChangeWeapon},
    {"onChangeHairColor", 1, &CharacterCustormizingPanel_cl::OnChangeHairColor},
    {"onClickCustomizingPrevBtn", CustomizingRow::kAnyArgs, &CharacterCustormizingPanel_cl::OnClickPrevBtn},
    {"onClickCustomizingRotationRightBtnPress", CustomizingRow::kAnyArgs,
     &CharacterCustormizingPanel_cl::OnRotationRightPress},
    {"onClickCustomizingRotationRightBtnOut", CustomizingRow::kAnyArgs, &CharacterCustormizingPanel_cl::OnRotationOut},
    {"onClickCustomizingRotationLeftBtnPress", CustomizingRow::kAnyArgs,
     &CharacterCustormizingPanel_cl::OnRotationLeftPress},
    {"onClickCustomizingRotationLeftBtnOut", CustomizingRow::kAnyArgs, &CharacterCustormizingPanel_cl::OnRotationOut},
    {"onClickCustomizingResetBtn", 1, &CharacterCustormizingPanel_cl::OnClickResetBtn},
    {"onClickCustomizingRandomBtn", 1, &CharacterCustormizingPanel_cl::OnClickRandomBtn},
    CustomizingRow::Load("onLoadUISound", "UISound"),
    {"UISoundCall", 2, &CharacterCustormizingPanel_cl::OnUISoundCall},
    CustomizingRow::Ignored("CustomizingScenePadPosition"),
    {"CustomizingSetFocusInputText", 1, &CharacterCustormizingPanel_cl::OnSetFocusInputText},
};

CharacterCustormizingPanel_cl::CharacterCustormizingPanel_cl(const std::string& movieFileName)
    : UIObjectOf(movieFileName)
{
    SetPanelType(kPanelType);
}

CharacterCustormizingPanel_cl::~CharacterCustormizingPanel_cl()
{
    // Covers a panel destroyed while still active. The input callbacks hold a pointer to this
    // object, so it must be gone from both lists before the memory is released; the flag keeps it
    // from being removed twice.
    if (m_mouseCallbacksRegistered)
    {
        VInputCallbacks::OnMouseButtonUp -= this;
        VInputCallbacks::OnMouseButtonDown -= this;
    }
}

void CharacterCustormizingPanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetRootClipName(kRootClip);
    m_cameraAction = nullptr;
    m_motionAction = nullptr;
    m_dragButtons = 0;
    m_lastMouseX = 0.0f;
    m_cameraStatus = CAMERA_NONE;
    // Releases a preview left from earlier use through its current id, so m_previewId must still
    // be the one it was created with.
    DestroyPreview();
    m_rotationSpeed = 0.0f;
    m_yaw = 0.0f;
    // A zero anchor means not looked up yet, so the next CreatePreviewCharacter asks the lobby for
    // the position again.
    m_previewAnchor = hkvVec3(0, 0, 0);
    m_randomMode = m_resetMode = m_actionBusy = false;
}

// Returns -1 without a preview, which keeps that case apart from a new preview whose count is
// still 0.
int32_t CharacterCustormizingPanel_cl::GetPreviewFrameCount()
{
    return m_spPreview ? m_spPreview->Preview().GetThinkFrameCount() : -1;
}

// The order matters here. The class rows and the preview id come first, then the preview, then the
// cloth that needs the preview, and last the camera, which needs both the rows and the anchor
// found during creation.
void CharacterCustormizingPanel_cl::OnActivate()
{
    QuillmarshPanelBase_cl::OnActivate();
    GetOutGameEnvironment().appEngineFlag = true;
    // The flag makes registration happen once even if activation is repeated without a
    // deactivation between.
    if (!m_mouseCallbacksRegistered)
    {
        VInputCallbacks::OnMouseButtonUp += this;
        VInputCallbacks::OnMouseButtonDown += this;
        m_mouseCallbacksRegistered = true;
    }
    m_yaw = 0.0f;
    SendText();
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->m_bSuspended = 0;
    m_characterName.clear();
    m_hairStyle = m_eyes = m_skin = m_clothId = m_hairColour = 0;
    // A negative class leaves this null. The lists, camera views and appearance changes test for
    // null and then do nothing.
    m_customizeInfo =
        m_classId >= 0 ? GameTableManager::GetInstance()->FindCustomizeInfo(static_cast<uint8_t>(m_classId)) : nullptr;
    m_previewId = kPreviewId;
    // A change still waiting from an earlier visit may hold a raw pointer to that visit's preview,
    // so it is dropped before a new one is created.
    m_cameraAction = nullptr;
    m_costumeWorn = false;
    // Starting from CAMERA_NONE makes NormalCamera below play the plain normal view without a
    // flight back from another view.
    SetCameraStatus(CAMERA_NONE);
    m_voiceIndex = m_motionIndex = m_weaponIndex = 0;
    CreatePreviewCharacter();
    // The preview already wears this cloth after creation; the call also records its id in
    // m_clothId, so a player who changes nothing still sends the first cloth.
    ApplyCreateCloth(0);
    SendLists();
    NormalCamera();
    m_randomMode = m_resetMode = false;
}

void CharacterCustormizingPanel_cl::OnDeactivate()
{
    QuillmarshPanelBase_cl::OnDeactivate();
    // The voice is found again by its key rather than through a stored event pointer, and the key
    // is cleared afterwards so the next visit does not look for it.
    if (VFmodEvent* voice = GameSoundSystem::GetInstance().FindEventByKey(m_currentVoiceEvent.c_str());
        voice && voice->IsPlaying())
        voice->Stop();
    m_currentVoiceEvent.clear();
    if (m_mouseCallbacksRegistered)
    {
        VInputCallbacks::OnMouseButtonUp -= this;
        VInputCallbacks::OnMouseButtonDown -= this;
        m_mouseCallbacksRegistered = false;
    }
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
    {
        // The animation is stopped before the camera is suspended, so that no flight of this panel
        // stays active. OnActivate lifts the suspension again.
        if (MaxCameraAnimationModifier* modifier =
                camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION))
            modifier->Stop();
        camera->m_bSuspended = 1;
    }
    // Has to run before m_previewId is set back, because the object manager destroys the player by
    // that id.
    DestroyPreview();
    m_previewId = kPreviewId;
    SetCameraStatus(CAMERA_NONE);
    m_yaw = 0.0f;
    m_randomMode = m_resetMode = false;
    m_characterName.clear();
}

void CharacterCustormizingPanel_cl::SendText()
{
    VScaleformValueArg texts(static_cast<uint32_t>(std::size(kCustomizingTextIds)));
    for (uint32_t i = 0; i < std::size(kCustomizingTextIds); ++i)
        texts.Set(i, kCustomizingTextIds[i] == 0 ? std::u16string() : GetUIString(kCustomizingTextIds[i]));
    InvokeRoot("SetText", texts);
}

// Records and logs the view only; the flight itself is started by PlayCamera. A value outside the
// name table is logged as an empty name instead of reading past the array.
void CharacterCustormizingPanel_cl::SetCameraStatus(int32_t status)
{
    m_cameraStatus = status;
    const char* name =
        status >= 0 && status < static_cast<int32_t>(std::size(kCameraStatusNames)) ? kCameraStatusNames[status] : "";
    CDebugLog::GetInstance()->ShowLog(1, "CharacterCustormizingPanel_cl::_SetCameraStatus( %s )", name);
}

void CharacterCustormizingPanel_cl::SetEnableAllBtn(bool enabled)
{
    InvokeRoot("SetEnableAllBtn", VScaleformValueArg{enabled});
}

// ---- the preview ----

void CharacterCustormizingPanel_cl::DestroyPreview()
{
    // Without a preview nothing is touched. Otherwise the manager gives up the player first and
    // the smart pointer is released after it, and the drag and rotation state is cleared so that
    // the next preview does not start turning.
    if (!m_spPreview) return;
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DestroyPlayer(m_previewId);
    m_spPreview = nullptr;
    m_dragButtons = 0;
    m_rotationSpeed = 0.0f;
    m_lastMouseX = 0.0f;
}

// Replaces the current preview. If the class, its creation row, the object manager or the new
// player is missing, the panel is left without a preview, a state the other methods test for.
void CharacterCustormizingPanel_cl::CreatePreviewCharacter()
{
    DestroyPreview();
    if (m_classId < 0) return;
    const tb_Character_Info* creation = FindCreationCharacterInfo(m_classId);
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!creation || !objects) return;
    m_spPreview =
        objects->CreateOutGamePlayer(hkvVec3(0, 0, 0), u"Beginner", static_cast<uint8_t>(m_classId), m_previewId);
    CPlayer* preview = m_spPreview.GetPtr();
    if (!preview) return;
    preview->Preview().SetThinkFrameCount(0);
    preview->Preview().SetRandomIdleVoiceOff(true);
    preview->Preview().SetLanded(true);
    // The anchor is looked up once and then reused. PlayCamera places its animations at the same
    // point, so character and camera stay together.
    if (m_previewAnchor.isZero()) FindLobbyAnchor("PC_Position", m_previewAnchor);
    preview->SetPosition(m_previewAnchor);
    preview->SetYaw(0.0f);
    // Equipment changes are made between detaching and reattaching the render effects. Each method
    // that does this has its early returns before the detach, so the two calls remain paired.
    preview->DetachRenderEffects();
    for (const int32_t slot : kPreviewEmptySlots)
        preview->EquipChange(slot, -1);
    // Table ids of 0 stand for no item and are skipped, here and for the cloth items below.
    if (creation->f20 != 0) EquipPreviewItem(*preview, static_cast<int32_t>(creation->f20), 0, true);
    if (const tb_Create_Cloth* cloth =
            GameTableManager::GetInstance()->GetCreateCloth(static_cast<uint16_t>(creation->createClothIds[0])))
    {
        for (const int32_t item : kStartClothItems)
            if (cloth->itemIds[static_cast<size_t>(item)] != 0)
                EquipPreviewItem(*preview, static_cast<int32_t>(cloth->itemIds[static_cast<size_t>(item)]), 0, true);
    }
    preview->ReattachRenderEffects();
    // The stand motion and the animation sync come after the equipment, so that they work on the
    // items the preview finally wears.
    preview->ChangeMotion(eMotion_Stand, 1, 1);
    preview->SyncEquipAnimation();
    InitPreviewOutline(*preview);
}

// Puts one of the four creation cloths on the preview and takes off a costume first if one is
// worn. An invalid index or a missing row leaves both the preview and m_clothId as they were.
void CharacterCustormizingPanel_cl::ApplyCreateCloth(int32_t index)
{
    if (index < 0 || index >= kCreateCloths || !m_spPreview || m_classId < 0) return;
    const tb_Character_Info* creation = FindCreationCharacterInfo(m_classId);
    if (!creation) return;
    const uint32_t clothId = creation->createClothIds[static_cast<size_t>(index)];
    // The row is looked up by the low 16 bits of the id, while m_clothId keeps the whole value.
    const tb_Create_Cloth* cloth =
        GameTableManager::GetInstance()->GetCreateCloth(static_cast<uint16_t>(clothId & 0xFFFFu));
    if (!cloth) return;
    CPlayer& preview = *m_spPreview;
    preview.DetachRenderEffects();
    // A costume can fill slots such as 2 to 5, 7, 9 and 16, which a cloth does not cover, so its
    // items would stay visible under the cloth. Slots 2 to 16 are therefore emptied, and the hair
    // is set again because a head item may have hidden it.
    if (m_costumeWorn)
    {
        for (int32_t slot = 2; slot <= 16; ++slot)
            preview.EquipChange(slot, -1);
        preview.ChangeCustomize(m_hairColour, PlayerCustomize::kCustomizeHairColour);
        preview.ChangeCustomize(m_hairStyle, PlayerCustomize::kCustomizeHairStyle);
        m_costumeWorn = false;
    }
    for (const auto& [item, slot] : kClothItemSlots)
    {
        const uint32_t itemId = cloth->itemIds[static_cast<size_t>(item)];
        if (itemId != 0) preview.EquipChange(slot, static_cast<int32_t>(itemId));
    }
    preview.ReattachRenderEffects();
    // Reached only when the row exists, so the create request carries the id of a cloth that was
    // really applied.
    m_clothId = static_cast<int32_t>(clothId);
}

// Works in two passes: the first empties all costume slots and decides about the hair, the second
// puts on the items. No item of the previous costume survives, even where the new row has a 0.
void CharacterCustormizingPanel_cl::ApplyCostume(const tb_Customize_View_Costume& row)
{
    if (!m_spPreview) return;
    CPlayer& preview = *m_spPreview;
    preview.DetachRenderEffects();
    for (size_t i = 0; i < std::size(kCostumeSlots); ++i)
    {
        preview.EquipChange(kCostumeSlots[i], -1);
        if (kCostumeSlots[i] != PlayerEquipment::kHeadGearSlot) continue;
        // Hair style 0 is set on the preview alone. m_hairStyle keeps the player's choice, which
        // is sent on creation and restored once the head item goes.
        if (ItemHidesHair(static_cast<int32_t>(row.f2_13[i])))
            preview.ChangeCustomize(0, PlayerCustomize::kCustomizeHairStyle);
        else
            preview.ChangeCustomize(m_hairStyle, PlayerCustomize::kCustomizeHairStyle);
    }
    for (size_t i = 0; i < std::size(kCostumeSlots); ++i)
        if (row.f2_13[i] != 0) preview.EquipChange(kCostumeSlots[i], static_cast<int32_t>(row.f2_13[i]));
    preview.ReattachRenderEffects();
    // Tells ApplyCreateCloth that it has slots to empty and hair to restore. m_clothId stays
    // unchanged, so a costume is for viewing only.
    m_costumeWorn = true;
}

// A negative index empties the weapon slot, and 0 to 4 equips that entry of the class's weapon
// row. An entry of 0 or a larger index leaves the slot as it is. Even emptying needs the weapon
// row to exist.
void CharacterCustormizingPanel_cl::EquipWeapon(int32_t index)
{
    if (!m_spPreview || !m_customizeInfo) return;
    const tb_Customize_View_Weapon* weapons =
        GameTableManager::GetInstance()->GetCustomizeViewWeapon(WeaponKey(*m_customizeInfo));
    if (!weapons) return;
    m_spPreview->DetachRenderEffects();
    if (index < 0)
        m_spPreview->EquipChange(CharacterEquipmentModels::kWeaponSlot, -1);
    else if (IsChoice(index) && weapons->itemIds[static_cast<size_t>(index)] != 0)
        m_spPreview->EquipChange(CharacterEquipmentModels::kWeaponSlot,
                                 static_cast<int32_t>(weapons->itemIds[static_cast<size_t>(index)]));
    m_spPreview->ReattachRenderEffects();
}

void CharacterCustormizingPanel_cl::SetBattlePose(bool on)
{
    // Does nothing when the pose already matches, so callers can ask for a pose without restarting
    // the change.
    if (!m_spPreview || (m_spPreview->Stance().GetBattlePose() != 0) == on) return;
    m_spPreview->ChangeBattlePose(on, on);
}

// Keeps the angle from 0 up to but not including 360, for steps smaller than a full turn. From 0,
// a step of -0.5 gives 359.5. At the upper end the fraction is dropped: 359.75 plus 0.5 is 360.25,
// which becomes 0.
void CharacterCustormizingPanel_cl::Rotate(float degrees)
{
    if (!m_spPreview) return;
    m_yaw += degrees;
    if (m_yaw < 0.0f)
        m_yaw += 360.0f;
    else if (m_yaw >= 360.0f)
        m_yaw = static_cast<float>(static_cast<int32_t>(m_yaw) % 360);
    m_spPreview->SetOrientation(hkvVec3(m_yaw, 0, 0));
}

// ---- camera views ----

bool CharacterCustormizingPanel_cl::PlayCamera(int32_t first, int32_t followUp)
{
    // The five animation names of the class are used by index: 0 is the normal view, 1 the flight
    // in, 2 the flight back from there, 3 the flight to the long shot and 4 the way back from it.
    // A negative followUp means that no second animation is chained on.
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera || !m_customizeInfo) return false;
    const std::string file = OS::Format("%s.CAM", WideToStdString(m_customizeInfo->f13_17[first].c_str()).c_str());
    const std::string next =
        followUp < 0 ? std::string()
                     : OS::Format("%s.CAM", WideToStdString(m_customizeInfo->f13_17[followUp].c_str()).c_str());
    return camera->PlayCameraAnimation(file.c_str(), m_previewAnchor, 0.0f, 1.0f, 0.0f,
                                       next.empty() ? nullptr : next.c_str(), CAMERA_MODE_ANIMATION);
}

void CharacterCustormizingPanel_cl::ZoomInCamera()
{
    // Nothing happens before a first view has been set, as no starting point for the flight is
    // known then.
    if (!CLogicCamera_cl::GetMainCamera() || !m_customizeInfo || m_cameraStatus == CAMERA_NONE) return;
    if (m_cameraStatus == CAMERA_NORMAL)
        PlayCamera(1, -1);
    else if (m_cameraStatus == CAMERA_LONGSHOT)
        PlayCamera(4, 1);
    // The status names the destination and is set as soon as the flight starts. Whether the camera
    // has arrived is read from the animation modifier instead.
    SetCameraStatus(CAMERA_ZOOMIN);
}

// Unlike the other two views this one also works from CAMERA_NONE, which makes it the way into the
// camera states on activation. Called in the normal view, it plays animation 0 again.
void CharacterCustormizingPanel_cl::NormalCamera()
{
    if (!CLogicCamera_cl::GetMainCamera() || !m_customizeInfo) return;
    if (m_cameraStatus == CAMERA_ZOOMIN)
        PlayCamera(2, 0);
    else if (m_cameraStatus == CAMERA_LONGSHOT)
        PlayCamera(4, 0);
    else
        PlayCamera(0, -1);
    SetCameraStatus(CAMERA_NORMAL);
}

void CharacterCustormizingPanel_cl::LongShotCamera()
{
    // Mirrors ZoomInCamera: from the close view the way back is chained before the long shot, and
    // a call while already in the long shot starts no flight.
    if (!CLogicCamera_cl::GetMainCamera() || !m_customizeInfo || m_cameraStatus == CAMERA_NONE) return;
    if (m_cameraStatus == CAMERA_ZOOMIN)
        PlayCamera(2, 3);
    else if (m_cameraStatus != CAMERA_LONGSHOT)
        PlayCamera(3, -1);
    SetCameraStatus(CAMERA_LONGSHOT);
}

// ---- appearance changes ----

void CharacterCustormizingPanel_cl::ChangeAppearance(Change change, int32_t index)
{
    // Common path of the six appearance events. The index is checked and the table value resolved
    // now, the effect is packed into a closure, and the closure runs at once or waits for the
    // camera. While a motion is being shown, changes are dropped.
    if (m_actionBusy || !m_customizeInfo || !m_spPreview) return;
    const bool quick = IsQuickMode();
    // One change at a time may wait for the camera. In quick mode the others can still pass, as
    // they are applied without a flight, but a costume cannot.
    if (m_cameraAction && (!quick || change == Change::Costume)) return;

    std::function<void()> apply;
    // The view in which the change is best seen; hair and eyes replace it with the close view.
    int32_t ownStatus = CAMERA_NORMAL;
    CPlayer* preview = m_spPreview.GetPtr();
    const auto choice = static_cast<size_t>(index);
    switch (change)
    {
    case Change::Hair:
    case Change::HairColour:
    {
        const tb_Customize_Hair* hair = GameTableManager::GetInstance()->FindCustomizeHair(m_customizeInfo->hairId);
        if (!IsChoice(index) || !hair) return;
        // Style and colour share one row: values2 holds the five style ids and values4 the five
        // colour ids. An id of 0 is an unused choice and ends the call before anything moves.
        const int32_t id = static_cast<int32_t>(change == Change::Hair ? hair->values2[choice] : hair->values4[choice]);
        if (id == 0) return;
        if (change == Change::Hair)
            apply = [this, preview, id]
            { preview->ChangeCustomize(id, PlayerCustomize::kCustomizeHairStyle), m_hairStyle = id; };
        else
            apply = [this, preview, id]
            { preview->ChangeCustomize(id, PlayerCustomize::kCustomizeHairColour), m_hairColour = id; };
        ownStatus = CAMERA_ZOOMIN;
        break;
    }
    case Change::Eyes:
    case Change::Skin:
    {
        const tb_Customize_Eyes* row = change == Change::Eyes
                                           ? GameTableManager::GetInstance()->GetCustomizeEyes(m_customizeInfo->eyesId)
                                           : GameTableManager::GetInstance()->GetCustomizeSkin(m_customizeInfo->skinId);
        if (!IsChoice(index) || !row || row->values2[choice] == 0) return;
        const auto id = static_cast<int32_t>(row->values2[choice]);
        if (change == Change::Eyes)
            apply = [this, preview, id] { preview->ChangeCustomize(id, PlayerCustomize::kCustomizeEyes), m_eyes = id; };
        else
            apply = [this, preview, id] { preview->ChangeCustomize(id, PlayerCustomize::kCustomizeSkin), m_skin = id; };
        ownStatus = change == Change::Eyes ? CAMERA_ZOOMIN : CAMERA_NORMAL;
        break;
    }
    case Change::CreateCloth:
        if (index < 0 || index >= kCreateCloths) return;
        apply = [this, index] { ApplyCreateCloth(index); };
        break;
    case Change::Costume:
    {
        const tb_Customize_View_Costume* row =
            IsChoice(index)
                ? GameTableManager::GetInstance()->GetCustomizeViewCostume(CostumeKey(*m_customizeInfo, index))
                : nullptr;
        if (!row) return;
        // Holds a pointer into the table, so the row has to stay loaded until the camera has
        // landed.
        apply = [this, row] { ApplyCostume(*row); };
        break;
    }
    }

    const bool appearanceKind = change != Change::CreateCloth && change != Change::Costume;
    // Hair, colour, eyes and skin are shown with the battle pose off in quick mode. Cloths and
    // costumes leave the pose as it is.
    if (quick && appearanceKind) SetBattlePose(false);
    // No flight is needed if the camera already heads for the right view. Outside quick mode, a
    // first hair change from CAMERA_NORMAL flies in and waits; once that has landed, a second one
    // finds CAMERA_ZOOMIN and is applied immediately.
    if ((quick && change != Change::Costume) || m_cameraStatus == CAMERA_NONE || m_cameraStatus == ownStatus)
    {
        apply();
        return;
    }
    if (ownStatus == CAMERA_ZOOMIN)
        ZoomInCamera();
    else
        NormalCamera();
    // From here OnPanelInputUpdate owns the change: it runs the closure when the animation stops
    // and switches the buttons on again.
    m_cameraAction = std::move(apply);
    SetEnableAllBtn(false);
}

void CharacterCustormizingPanel_cl::OnChangeHair(const VOnExternalInterfaceCall& call)
{
    ChangeAppearance(Change::Hair, call.Arg(0).GetInt());
}

void CharacterCustormizingPanel_cl::OnChangeHairColor(const VOnExternalInterfaceCall& call)
{
    ChangeAppearance(Change::HairColour, call.Arg(0).GetInt());
}

void CharacterCustormizingPanel_cl::OnChangeEyes(const VOnExternalInterfaceCall& call)
{
    ChangeAppearance(Change::Eyes, call.Arg(0).GetInt());
}

void CharacterCustormizingPanel_cl::OnChangeSkin(const VOnExternalInterfaceCall& call)
{
    ChangeAppearance(Change::Skin, call.Arg(0).GetInt());
}

// The index selects one of the four creation cloths, which is part of the create request.
void CharacterCustormizingPanel_cl::OnChangeBasicCustom(const VOnExternalInterfaceCall& call)
{
    ChangeAppearance(Change::CreateCloth, call.Arg(0).GetInt());
}

// The index selects one of the five viewing costumes, which the create request does not contain.
void CharacterCustormizingPanel_cl::OnChangeCustom(const VOnExternalInterfaceCall& call)
{
    ChangeAppearance(Change::Costume, call.Arg(0).GetInt());
}

// Does not go through ChangeAppearance: the weapon is equipped at once, even while the camera is
// still flying to the normal view.
void CharacterCustormizingPanel_cl::OnChangeWeapon(const VOnExternalInterfaceCall& call)
{
    const int32_t index = call.Arg(0).GetInt();
    if (!m_customizeInfo || !m_spPreview || !IsChoice(index)) return;
    // Remembered because StandUnarmed takes the weapon away, and PlayMotion needs the index to
    // equip it again.
    m_weaponIndex = index;
    if (m_cameraStatus != CAMERA_NORMAL) NormalCamera();
    SetBattlePose(true);
    EquipWeapon(index);
}

void CharacterCustormizingPanel_cl::OnChangeMotion(const VOnExternalInterfaceCall& call)
{
    const int32_t index = call.Arg(0).GetInt();
    // Only stores the choice; the motion starts when the action button calls ActionMotion. Invalid
    // indices keep the previous choice.
    if (m_customizeInfo && m_spPreview && IsChoice(index)) m_motionIndex = index;
}

void CharacterCustormizingPanel_cl::OnChangeVoice(const VOnExternalInterfaceCall& call)
{
    const int32_t index = call.Arg(0).GetInt();
    if (m_customizeInfo && m_spPreview && IsChoice(index)) m_voiceIndex = index;
}

void CharacterCustormizingPanel_cl::ReturnToNormalView()
{
    // The buttons come back when the camera has landed.
    NormalCamera();
    // An empty closure is still a set std::function. It therefore counts as a waiting change, and
    // OnPanelInputUpdate switches the buttons on when it runs. It also replaces a change that was
    // waiting before.
    m_cameraAction = [] {};
    SetEnableAllBtn(false);
}

// The weapon is removed but m_weaponIndex is kept, so a later motion can bring the same weapon
// back.
void CharacterCustormizingPanel_cl::StandUnarmed()
{
    SetBattlePose(false);
    EquipWeapon(-1);
    if (!m_spPreview) return;
    m_spPreview->ChangeMotion(eMotion_Stand, 1, 1);
    m_spPreview->SyncEquipAnimation();
}

// Ignored while a motion is shown. Switching the mode off has no further effect; switching it on
// restores the normal view, the first cloth and an unarmed stand. Hair, eyes and skin are not
// changed here.
void CharacterCustormizingPanel_cl::OnClickResetBtn(const VOnExternalInterfaceCall& call)
{
    if (m_actionBusy) return;
    m_resetMode = call.Arg(0).GetBool();
    if (!m_resetMode) return;
    if (m_cameraStatus != CAMERA_NORMAL) ReturnToNormalView();
    SetBattlePose(false);
    ApplyCreateCloth(0);
    StandUnarmed();
}

// Picks no values itself. It sets the mode and prepares the pose and the camera; the changes come
// in through the movie's change events.
void CharacterCustormizingPanel_cl::OnClickRandomBtn(const VOnExternalInterfaceCall& call)
{
    if (m_actionBusy) return;
    m_randomMode = call.Arg(0).GetBool();
    if (!m_randomMode) return;
    StandUnarmed();
    if (m_cameraStatus != CAMERA_NONE && m_cameraStatus != CAMERA_NORMAL) ReturnToNormalView();
}

// ---- voices and motions ----

void CharacterCustormizingPanel_cl::PlayVoice()
{
    if (!m_customizeInfo || !m_spPreview) return;
    const tb_Customize_View_Sound* voices =
        GameTableManager::GetInstance()->GetCustomizeViewSound(VoiceKey(*m_customizeInfo));
    if (!voices || !IsChoice(m_voiceIndex)) return;
    const std::string name = WideToStdString(voices->texts[static_cast<size_t>(m_voiceIndex)].c_str());
    if (name.empty()) return;
    GameSoundSystem& sound = GameSoundSystem::GetInstance();
    // A different voice still playing is stopped before the new one starts, so two voices do not
    // overlap.
    if (!m_currentVoiceEvent.empty())
    {
        if (VFmodEvent* current = sound.FindEventByKey(m_currentVoiceEvent.c_str()))
        {
            if (m_currentVoiceEvent != name) current->Stop();
            // The same voice is not restarted while it plays.
            if (current->IsPlaying()) return;
        }
    }
    // The key is stored only if the event started, because OnDeactivate uses it to find the voice
    // it has to stop.
    if (sound.PlayEvent2D(GameSoundSystem::kProject, name.c_str(), nullptr, 0.0f, kUseCategoryVolume)) m_currentVoiceEvent = name;
}

void CharacterCustormizingPanel_cl::OnClickVoiceActionBtn(const VOnExternalInterfaceCall&)
{
    PlayVoice();
}

void CharacterCustormizingPanel_cl::ActionMotion()
{
    // Refused while an appearance change waits for the camera, since both would steer the same
    // camera to different views.
    if (!m_customizeInfo || !m_spPreview || m_cameraAction) return;
    const tb_Customize_View_Ani* motions =
        GameTableManager::GetInstance()->GetCustomizeViewAni(MotionKey(*m_customizeInfo));
    if (!motions || !IsChoice(m_motionIndex)) return;
    const std::string name = WideToStdString(motions->texts[static_cast<size_t>(m_motionIndex)].c_str());
    if (name.empty()) return;
    // Motions are shown in the long shot. From the normal or close view the flight starts first
    // and the motion is kept in m_motionAction; otherwise it plays straight away. The name is
    // copied into the closure because the local string ends with this call.
    if (m_cameraStatus != CAMERA_NONE && m_cameraStatus != CAMERA_LONGSHOT)
    {
        LongShotCamera();
        m_motionAction = [this, name] { PlayMotion(name); };
    }
    else
    {
        PlayMotion(name);
    }
    if (!m_actionBusy) SetEnableAllBtn(false);
    // Blocks appearance changes, reset and random until OnPanelUpdate finds the motion finished.
    m_actionBusy = true;
}

void CharacterCustormizingPanel_cl::OnClickActionMotionBtn(const VOnExternalInterfaceCall&)
{
    ActionMotion();
}

void CharacterCustormizingPanel_cl::PlayMotion(const std::string& name)
{
    if (!m_spPreview) return;
    // Motions are played from the battle pose. If the preview is in it already, the animation
    // starts directly; if not, the weapon and the pose come first.
    if (m_spPreview->Stance().GetBattlePose() != 0)
    {
        m_spPreview->PlayAnimationByName(name, 1, 1);
        return;
    }
    EquipWeapon(m_weaponIndex);
    m_spPreview->ChangeBattlePose(true, true);
    // The pose change needs time, so the name waits here until OnPanelUpdate sees motion class 1.
    m_pendingAction = name;
}

// ---- per frame ----

void CharacterCustormizingPanel_cl::OnPanelUpdate()
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    MaxCameraAnimationModifier* modifier =
        camera ? camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION) : nullptr;
    // Everything below waits for a resting camera, so a held-back motion does not start and the
    // buttons do not return in the middle of a flight.
    if (!m_spPreview || !modifier || (modifier->IsActive() && modifier->IsPlaying())) return;
    // Motion class 1 is taken as the sign that the change into the battle pose is over, and the
    // animation can start.
    if (!m_pendingAction.empty() && m_spPreview->GetMotionClass() == 1)
    {
        m_spPreview->PlayAnimationByName(m_pendingAction, 1, 1);
        m_pendingAction.clear();
        if (!m_actionBusy) SetEnableAllBtn(false);
        m_actionBusy = true;
    }
    // The test of m_motionAction matters: a motion that still waits for its flight has not begun,
    // and without the test the resting preview would count as finished.
    if (!m_motionAction && m_actionBusy && m_spPreview->GetMotionClass() == 1)
    {
        SetEnableAllBtn(true);
        m_actionBusy = false;
    }
}

void CharacterCustormizingPanel_cl::OnPanelInputUpdate()
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return;
    if (MaxCameraAnimationModifier* modifier =
            camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION))
    {
        // An inactive modifier counts as stopped too, so a waiting action also runs when no
        // animation is in progress.
        const bool stopped = !modifier->IsActive() || !modifier->IsPlaying();
        if (m_cameraAction && stopped)
        {
            const std::function<void()> action = std::move(m_cameraAction);
            // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
            // Otherwise the same action could run again on the next update.
            m_cameraAction = nullptr;
            action();
            if (m_cameraStatus == CAMERA_ZOOMOUT) SetCameraStatus(CAMERA_NORMAL);
            SetEnableAllBtn(true);
        }
        // Runs after the camera action. The buttons stay off, since m_actionBusy is still set and
        // OnPanelUpdate releases them after the motion.
        if (m_motionAction && stopped)
        {
            const std::function<void()> action = std::move(m_motionAction);
            m_motionAction = nullptr;
            action();
        }
    }
    if (!m_spPreview) return;
    // A held rotation button takes precedence over dragging with the mouse.
    if (m_rotationSpeed != 0.0f)
    {
        Rotate(m_rotationSpeed * kRotationStep);
    }
    else if (m_dragButtons != 0)
    {
        const auto mouseX = static_cast<float>(VInputManagerPC::GetMouse().GetX());
        // One unit of horizontal mouse movement turns the preview by one degree, up to the limit
        // per update. Movement beyond the limit is lost, as the full new position is stored as the
        // next starting point.
        Rotate(std::clamp(mouseX - m_lastMouseX, -kMaxPreviewDragStep, kMaxPreviewDragStep));
        m_lastMouseX = mouseX;
    }
}

// The sender is compared first because the cast below is only valid for the two mouse button
// events.
void CharacterCustormizingPanel_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || (data->m_pSender != &VInputCallbacks::OnMouseButtonDown &&
                  data->m_pSender != &VInputCallbacks::OnMouseButtonUp))
        return;
    const int32_t button = static_cast<VInputMouseButtonDataObject*>(data)->m_iButton;
    // Each button has its own bit. With left and right down the value is 3; releasing the left one
    // leaves 2 and the drag goes on. Other buttons give 0 and cannot start a drag.
    const int32_t bit = button == VMouseButton::kLeft ? 1 : button == VMouseButton::kRight ? 2 : 0;
    if (data->m_pSender == &VInputCallbacks::OnMouseButtonUp)
    {
        // Releasing the mouse anywhere ends a button rotation, even if the movie does not report
        // that the pointer left the button.
        m_rotationSpeed = 0.0f;
        m_dragButtons &= ~bit;
        return;
    }
    // A press on the movie's own area belongs to the interface and starts no drag. Releases are
    // handled above this test, so a drag that ends over the interface still stops.
    if (bit == 0 || IsInFlashRootRect()) return;
    // Only the first button sets the starting point, so pressing a second one during a drag does
    // not make the preview jump.
    if (m_dragButtons == 0) m_lastMouseX = static_cast<float>(VInputManagerPC::GetMouse().GetX());
    m_dragButtons |= bit;
}

// ---- the remaining buttons ----

void CharacterCustormizingPanel_cl::OnClickPrevBtn(const VOnExternalInterfaceCall&)
{
    RequestLoginPanelStep(VPanelStep_ClassSelect, true);
}

void CharacterCustormizingPanel_cl::OnRotationRightPress(const VOnExternalInterfaceCall&)
{
    // Sets only the direction; OnPanelInputUpdate turns the preview by half a degree per update
    // until the button or the mouse is released.
    if (m_spPreview) m_rotationSpeed = -1.0f;
}

void CharacterCustormizingPanel_cl::OnRotationLeftPress(const VOnExternalInterfaceCall&)
{
    if (m_spPreview) m_rotationSpeed = 1.0f;
}

void CharacterCustormizingPanel_cl::OnRotationOut(const VOnExternalInterfaceCall&)
{
    if (m_spPreview) m_rotationSpeed = 0.0f;
}

void CharacterCustormizingPanel_cl::OnSetFocusInputText(const VOnExternalInterfaceCall& call)
{
    SetTextFocus(call.Arg(0).GetBool());
    VScaleformManager::GlobalManager().UseIME(true);
}

// ---- lists sent on activation ----

void CharacterCustormizingPanel_cl::SendLists()
{
    // Fills the movie's selection lists from the class's rows. It runs after the preview is
    // created, but needs only m_customizeInfo and the class id.
    if (!m_customizeInfo) return;
    auto sendTexts = [this](const char* function, const std::vector<std::u16string>& texts)
    {
        // An empty text list is not sent at all, unlike an icon list, which goes out even without
        // entries.
        if (texts.empty()) return;
        VScaleformValueArg args(static_cast<uint32_t>(texts.size()));
        for (uint32_t i = 0; i < texts.size(); ++i)
            args.Set(i, texts[i]);
        InvokeRoot(function, args);
    };
    std::vector<std::u16string> motions, hairs, voices;
    if (const tb_Customize_View_Ani* row =
            GameTableManager::GetInstance()->GetCustomizeViewAni(MotionKey(*m_customizeInfo)))
        for (const uint16_t id : row->nameTextIds)
            if (HasUIString(id)) motions.push_back(GetUIString(id));
    const tb_Customize_Hair* hair = GameTableManager::GetInstance()->FindCustomizeHair(m_customizeInfo->hairId);
    if (hair)
        for (const uint32_t partId : hair->values)
            if (const tb_Character_Parts* part =
                    partId ? GameTableManager::GetInstance()->FindCharacterParts(static_cast<uint16_t>(partId))
                           : nullptr)
                if (HasUIString(part->nameTextId)) hairs.push_back(GetUIString(part->nameTextId));
    if (const tb_Customize_View_Sound* row =
            GameTableManager::GetInstance()->GetCustomizeViewSound(VoiceKey(*m_customizeInfo)))
        for (const uint16_t id : row->nameTextIds)
            if (id != 0 && HasUIString(id)) voices.push_back(GetUIString(id));
    sendTexts("SetMotionList", motions);
    sendTexts("SetHairList", hairs);
    sendTexts("SetVoiceList", voices);

    // Sends one icon array with its kind: 0 costumes, 1 weapons, 2 hair, 3 eyes, 4 skin and 5
    // creation cloths. The array is created by the movie instance, so nothing is sent without one.
    auto sendIcons = [this](int32_t kind, const std::vector<std::u16string>& icons)
    {
        VScaleformValue array;
        VScaleformMovieInstance* movie = GetMovieInstance();
        if (!movie || !movie->CreateArray(array)) return;
        for (uint32_t i = 0; i < icons.size(); ++i)
            array.SetElement(i, icons[i]);
        InvokeRoot("AddCustomList", VScaleformValueArg{kind, array});
    };
    // Table names carry no extension: a name such as "abc" becomes "abc.png".
    auto icon = [](const std::u16string& name) { return OS::FormatWide(u"%s.png", name.c_str()); };
    std::vector<std::u16string> costumes;
    for (int32_t i = 0; i < kChoices; ++i)
        if (const tb_Customize_View_Costume* row =
                GameTableManager::GetInstance()->GetCustomizeViewCostume(CostumeKey(*m_customizeInfo, i)))
            costumes.push_back(icon(std::u16string(row->f14)));
    sendIcons(0, costumes);
    if (const tb_Customize_View_Weapon* row =
            GameTableManager::GetInstance()->GetCustomizeViewWeapon(WeaponKey(*m_customizeInfo)))
    {
        std::vector<std::u16string> weapons;
        // An icon needs two lookups, from the item id to the item and from its script id to the
        // script row with the icon name. If either is missing, the weapon adds no icon.
        for (const uint32_t itemId : row->itemIds)
        {
            const tb_Item* item = itemId ? GameTableManager::GetInstance()->GetItem(itemId) : nullptr;
            if (const tb_item_script* script =
                    item ? GameTableManager::GetInstance()->FindItemScript(item->Item_Script_ID) : nullptr)
                weapons.push_back(icon(std::u16string(script->iconName)));
        }
        sendIcons(1, weapons);
    }
    // Generic because the hair row has a different type from the eyes and skin rows; all that is
    // used is a names array of at least five entries.
    auto iconsOf = [&](const auto* row, int32_t kind)
    {
        if (!row) return;
        std::vector<std::u16string> icons;
        for (int32_t i = 0; i < kChoices; ++i)
            if (!row->names[static_cast<size_t>(i)].empty())
                icons.push_back(icon(std::u16string(row->names[static_cast<size_t>(i)])));
        sendIcons(kind, icons);
    };
    iconsOf(hair, 2);
    iconsOf(GameTableManager::GetInstance()->GetCustomizeEyes(m_customizeInfo->eyesId), 3);
    iconsOf(GameTableManager::GetInstance()->GetCustomizeSkin(m_customizeInfo->skinId), 4);
    if (const tb_Character_Info* creation = FindCreationCharacterInfo(m_classId))
    {
        // Created with four empty names and filled by index, so a missing cloth leaves a gap. The
        // position in the list thus remains the index that ApplyCreateCloth expects.
        std::vector<std::u16string> cloths(kCreateCloths);
        for (size_t i = 0; i < cloths.size(); ++i)
            if (const tb_Create_Cloth* cloth =
                    GameTableManager::GetInstance()->GetCreateCloth(static_cast<uint16_t>(creation->createClothIds[i])))
                cloths[i] = icon(std::u16string(cloth->f7));
        sendIcons(5, cloths);
    }
}
