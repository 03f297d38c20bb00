// The selected character of the character select panel as a player standing in the lobby: dressed from its
// record, placed at the lobby's character spot, framed by the selection camera and turned by mouse drags.
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/OutGame/OutGamePreview.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/OS/WinFormat.h"

namespace
{
constexpr int32_t kHeadItemEntry = 1;
constexpr int32_t kPoseWithoutWeapon = 0;
constexpr int32_t kPoseWithWeapon = 8;
constexpr int32_t kPoseSelected = 9;
// The drag bits combine in m_iDragButtons, so left and right held together give 3.
constexpr int32_t kLeftDragBit = 1;
constexpr int32_t kRightDragBit = 2;
constexpr size_t kBroachEffectPairs = 3;
constexpr const char* kSelectFadeEffect = "FXs/Common/FX_Select_Fade_In.vpfx";

// A value of the second appearance block wins when it is set.
int16_t Appearance(const STCharInfo& character, size_t kind)
{
    // Zero counts as unset: with a custom value of 5, an override of 0 yields 5 and an override of
    // 7 yields 7.
    return character.base.customOverride[kind] != 0 ? character.base.customOverride[kind] : character.base.custom[kind];
}
} // namespace

CPlayer* CharacterSelectPanel_cl::GetPreview() const
{
    return m_spPreview.GetPtr();
}

bool CharacterSelectPanel_cl::IsShowingCharacter()
{
    return m_spPreview.GetPtr() != nullptr;
}

int32_t CharacterSelectPanel_cl::GetPreviewFrameCount()
{
    return m_spPreview ? m_spPreview->Preview().GetThinkFrameCount() : -1;
}

// Runs at initialisation and deactivation. Without it a button held while the panel closes would
// still count as pressed, because its release comes after the input callbacks are unregistered.
void CharacterSelectPanel_cl::DropPreviewInput()
{
    m_iDragButtons = 0;
    m_fPreviewYaw = 0.0f;
    m_fLastMouseX = 0.0f;
}

// Must run before m_iCurrentRenderingIndex changes, since the player was created under that index
// and DestroyPlayer is given it. Resetting the index is left to the caller. Does nothing without a
// preview.
void CharacterSelectPanel_cl::ReleasePreviewCharacter()
{
    if (!m_spPreview) return;
    // The handles belong to this preview, so they are given back while the pointer is still set.
    for (const int32_t handle : m_aPreviewEffects)
        m_spPreview->Preview().RemoveExtraParticle(handle);
    m_aPreviewEffects.clear();
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DestroyPlayer(m_iCurrentRenderingIndex);
    m_spPreview = nullptr;
}

// Builds the preview for a slot. -1 clears it, while a slot that is out of range, already rendered
// or empty logs a warning and leaves the present preview standing.
void CharacterSelectPanel_cl::CreatePreviewCharacter(int32_t index)
{
    if (index == -1)
    {
        ReleasePreviewCharacter();
        m_iCurrentRenderingIndex = -1;
        return;
    }
    const char* reason = nullptr;
    // The range test comes first because the last test reads the array with this index.
    if (index < 0 || index >= MAX_CHARACTER_TOTAL_COUNT)
        reason = "iSelectIndex(%d) >= MAX_CHARACTER_TOTAL_COUNT";
    else if (index == m_iCurrentRenderingIndex)
        reason = "m_iCurrentRenderingIndex == iSelectIndex(%d)";
    else if (m_aCharSelectInfos[index].IsEmpty())
        reason = "m_aCharSelectInfos[ iSelectIndex(%d) ].uxActorID.dwActorID == DWORD(-1)";
    if (reason)
    {
        const std::string text = std::string("Scaleform Character Create Failed : ") + reason;
        // Each reason holds one %d, which index fills here.
        Vision::Error.Warning(text.c_str(), index);
        return;
    }

    ReleasePreviewCharacter();
    m_iCurrentRenderingIndex = index;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    const STCharInfo& character = m_aCharSelectInfos[index];
    char name[64] = {};
    WideToMultiByte(name, character.base.name.c_str());
    m_spPreview = objects->CreatePlayer(hkvVec3(0, 0, 0), name, character.base.classId, index, false, 1);
    CPlayer* preview = m_spPreview.GetPtr();
    if (!preview) return;

    preview->Preview().SetThinkFrameCount(0);
    preview->Customize().SetAppearance(character.base.custom, character.base.customOverride);
    preview->Preview().SetLanded(true);
    preview->SetNameW(character.base.name.c_str());
    // The render effects stay detached while the clothes and the weapon change, and come back once
    // the outfit is on.
    preview->DetachRenderEffects();
    UndressPreview(*preview);
    preview->Customize().SetAppearanceVariant(character.base.grade);
    preview->EquipCharInfoItems(character, 0);
    preview->EquipCharInfoItems(character, 1);
    // The weapon comes from shownItem1, which also decides the lobby pose further down.
    EquipPreviewWeapon(*preview, character.shownItem1.itemId, character.shownItem1.upgrade);

    // A zero position means the anchor is not known yet. Once found it is reused for later
    // previews, until Initialize zeroes it again.
    if (m_vPreviewPosition.isZero()) FindLobbyAnchor("PC_Position", m_vPreviewPosition);
    if (ItemHidesHair(character.equipItems[kHeadItemEntry])) preview->ChangeHairStyle(0);
    preview->ReattachRenderEffects();
    preview->SetPosition(m_vPreviewPosition);

    preview->ChangeCustomize(Appearance(character, 3), PlayerCustomize::kCustomizeSkin);
    preview->ChangeCustomize(Appearance(character, 2), PlayerCustomize::kCustomizeEyes);
    const tb_Appearance* hair =
        GameTableManager::GetInstance()->FindAppearance(static_cast<uint16_t>(Appearance(character, 0)));
    bool hairColourFromPart = false;
    if (hair)
    {
        preview->ChangePartsBaseEquip(hair->partsId, 1, PlayerEquipment::kHairSlot);
        const int32_t hairItem = preview->GetBasePart(PlayerEquipment::kHairSlot);
        if (hairItem > 0)
        {
            preview->ShowBaseItem(1, false);
            hairColourFromPart = GameTableManager::GetInstance()->FindColor(static_cast<uint32_t>(hairItem)) != nullptr;
        }
    }
    // Applied when the hair brought no colour of its own: no appearance row, no base part in the
    // hair slot, or a part without a colour row.
    if (!hairColourFromPart)
        preview->ChangeCustomize(character.base.customOverride[1], PlayerCustomize::kCustomizeHairColour);

    preview->SetLobbyPose(character.shownItem1.itemId > 0 ? kPoseWithWeapon : kPoseWithoutWeapon);
    preview->SyncEquipAnimation();
    // The stored yaw and the orientation are reset together, so the next drag starts from the
    // angle on screen.
    m_fPreviewYaw = 0.0f;
    preview->SetOrientation(hkvVec3(0, 0, 0));
    preview->AddMoverStateFlags(CPlayer::kPreviewStateFlag);
    InitPreviewOutline(*preview);
    // Comes after m_spPreview is set, because the effects attach to it and their handles are kept
    // for ReleasePreviewCharacter.
    AttachBroachSetEffects(character);
}

void CharacterSelectPanel_cl::AttachBroachSetEffects(const STCharInfo& character)
{
    const int32_t part = CMyBroachManager::FindActiveBroachSetBuff(character);
    const tb_Buff* set = part ? GameTableManager::GetInstance()->FindBuff(static_cast<uint16_t>(part)) : nullptr;
    if (!set || !m_spPreview) return;
    // The start effects of the row's three effect pairs.
    for (size_t pair = 0; pair < kBroachEffectPairs; ++pair)
    {
        // The pairs lie flat in the array, so the start effects are at 0, 2 and 4.
        const uint16_t effect = set->effectPairs[2 * pair];
        if (effect == 0) continue;
        const int32_t handle = m_spPreview->Preview().AttachExtraParticle(effect);
        // -1 means nothing was attached, so there is nothing to remove later.
        if (handle != -1) m_aPreviewEffects.push_back(handle);
    }
}

void CharacterSelectPanel_cl::TakeBattlePoseWithWeapon()
{
    if (m_spPreview && m_spPreview->IsEquip(CharacterEquipmentModels::kWeaponSlot))
        m_spPreview->ChangeBattlePose(true, false);
}

// Builds the preview for m_iSelectIndex, plays its class's camera move and locks the panel until
// OnPanelUpdate sees the move end. If the slot is already rendered, the preview stays and the
// camera move plays again. Without a camera or a preview it stops before the lock.
void CharacterSelectPanel_cl::ShowSelectedCharacter()
{
    CreatePreviewCharacter(m_iSelectIndex);
    TakeBattlePoseWithWeapon();
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    CPlayer* preview = m_spPreview.GetPtr();
    if (!camera || !preview) return;

    std::u16string resourceName;
    // Class rows are spaced kClassRowStep apart, the same key that IsValidForDisplay uses.
    const uint16_t classRow = static_cast<uint16_t>(preview->GetClassId() * tb_Character_Info::kClassRowStep);
    if (const tb_Character_Info* row = GameTableManager::GetInstance()->FindCharacterInfo(classRow))
        resourceName = std::u16string(row->resourceName);
    const std::string resource = WideToStdString(resourceName.c_str());
    const std::string file = OS::Format("Camera/%s/%s_L_Stand_Change.CAM", resource.c_str(), resource.c_str());
    camera->PlayCameraAnimation(file.c_str(), preview->GetPosition(), preview->GetOrientationYaw(), 1.0f, 0.0f, nullptr,
                                CAMERA_MODE_ANIMATION);
    // Replaces the pose that CreatePreviewCharacter chose by weapon.
    preview->SetLobbyPose(kPoseSelected);
    CreatePreviewParticleEffect(kSelectFadeEffect, preview->GetPosition());
    SetEnable(false);
    SetCharacterListEnabled(false);
    camera->m_bSuspended = 0;
}

void CharacterSelectPanel_cl::OnPanelInputUpdate()
{
    if (m_iDragButtons <= 0 || !m_spPreview) return;
    const auto mouseX = static_cast<float>(VInputManagerPC::GetMouse().GetX());
    const float step = std::clamp(mouseX - m_fLastMouseX, -kMaxPreviewDragStep, kMaxPreviewDragStep);
    // Takes the full mouse position even when the step was clamped, so the excess is dropped
    // instead of turning the preview on later updates.
    m_fLastMouseX = mouseX;
    m_fPreviewYaw += step;
    // Keeps the yaw between -360 and 360: 362 becomes 2 and -365 becomes -5, which is the same
    // angle.
    if (m_fPreviewYaw <= -360.0f)
        m_fPreviewYaw += 360.0f;
    else if (m_fPreviewYaw >= 360.0f)
        m_fPreviewYaw -= 360.0f;
    m_spPreview->SetOrientation(hkvVec3(m_fPreviewYaw, 0, 0));
}

// Tracks the held buttons as a mask. Left down gives 1, right down as well gives 3, and left up
// leaves 2, so the drag goes on until both are released.
void CharacterSelectPanel_cl::HandleMouseButton(int32_t button, bool down)
{
    const int32_t bit = button == VMouseButton::kLeft    ? kLeftDragBit
                        : button == VMouseButton::kRight ? kRightDragBit
                                                         : 0;
    if (bit == 0) return;
    if (!down)
    {
        m_iDragButtons &= ~bit;
        return;
    }
    const int32_t before = m_iDragButtons;
    m_iDragButtons |= bit;
    // Just the first button sets the reference point. Without it the first step would be measured
    // from where the previous drag ended, and the preview would jump.
    if (before == 0) m_fLastMouseX = static_cast<float>(VInputManagerPC::GetMouse().GetX());
}
