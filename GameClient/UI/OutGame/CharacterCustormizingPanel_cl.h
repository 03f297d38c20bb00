#pragma once
// The second screen of character creation: the chosen class as a preview character in the lobby, turned by
// buttons or mouse drags, with hair, hair colour, eyes, skin, creation clothes, costumes and weapon to try on,
// voices and action motions to play, and preset camera views; then the name and the creation request.
#include <cstdint>
#include <functional>
#include <string>

#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class CPlayer;
struct tb_Customize_Info;
struct tb_Customize_View_Costume;

class CharacterCustormizingPanel_cl : public QuillmarshPanelBase_cl
{
public:
    static constexpr int32_t kPanelType = 2;
    static constexpr const char* kRootClip = "CharacterCustormizingPanel";
    static constexpr int32_t kPreviewId = 99;
    // The name as the character record holds it: 20 characters and the terminator.
    static constexpr size_t kMaxNameLength = 20;

    enum CustomizeCameraStatus : int32_t
    {
        CAMERA_NONE = 0,
        CAMERA_ZOOMIN = 1,
        CAMERA_ZOOMOUT = 2,
        CAMERA_NORMAL = 3,
        CAMERA_LONGSHOT = 4
    };

    explicit CharacterCustormizingPanel_cl(const std::string& movieFileName);
    ~CharacterCustormizingPanel_cl() override;

    const char* GetClassName() const override { return "CharacterCustormizingPanel_cl"; }
    void Initialize() override;
    void RegisterCallbacks() override;
    void UnregisterCallbacks() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPanelUpdate() override;
    void OnPanelInputUpdate() override;
    bool IsShowingCharacter() override { return m_spPreview.GetPtr() != nullptr; }
    int32_t GetPreviewFrameCount() override;
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    void SetClassId(int32_t classId) { m_classId = classId; }
    int32_t GetClassId() const { return m_classId; }
    void SetTargetSlot(int32_t slot) { m_targetSlot = slot; }
    int32_t GetTargetSlot() const { return m_targetSlot; }

    void CreatePreviewCharacter();
    void DestroyPreview();
    void ApplyCreateCloth(int32_t index);
    void ApplyCostume(const tb_Customize_View_Costume& row);
    void EquipWeapon(int32_t index);
    void SetBattlePose(bool on);
    void PlayVoice();
    void ActionMotion();
    void PlayMotion(const std::string& name);
    void Rotate(float degrees);
    void ZoomInCamera();
    void NormalCamera();
    void LongShotCamera();
    void OnNameCheckResult(uint8_t result, const std::u16string& name);

    CPlayer* GetPreview() const { return m_spPreview.GetPtr(); }
    int32_t GetCameraStatus() const { return m_cameraStatus; }
    float GetYaw() const { return m_yaw; }
    const std::u16string& GetCharacterName() const { return m_characterName; }
    int32_t GetHairStyle() const { return m_hairStyle; }
    int32_t GetHairColour() const { return m_hairColour; }
    int32_t GetEyes() const { return m_eyes; }
    int32_t GetSkin() const { return m_skin; }
    int32_t GetClothId() const { return m_clothId; }
    bool HasPendingCameraAction() const { return static_cast<bool>(m_cameraAction); }
    bool IsActionBusy() const { return m_actionBusy; }
    const std::string& GetCurrentVoiceEvent() const { return m_currentVoiceEvent; }
    const hkvVec3& GetPreviewAnchor() const { return m_previewAnchor; }

    static const MovieCallback<CharacterCustormizingPanel_cl> kCallbacks[];

private:
    enum class Change
    {
        Hair,
        HairColour,
        Eyes,
        Skin,
        CreateCloth,
        Costume
    };

    void SetCameraStatus(int32_t status);
    bool PlayCamera(int32_t first, int32_t followUp);
    void SendText();
    void SendLists();
    void ChangeAppearance(Change change, int32_t index);
    bool IsQuickMode() const { return m_randomMode || m_resetMode; }
    void SetEnableAllBtn(bool enabled);
    void ConfirmCreation();
    void ReturnToNormalView();
    void StandUnarmed();

    void OnClickVoiceActionBtn(const VOnExternalInterfaceCall& call);
    void OnClickStartBtn(const VOnExternalInterfaceCall& call);
    void OnChangeMotion(const VOnExternalInterfaceCall& call);
    void OnClickActionMotionBtn(const VOnExternalInterfaceCall& call);
    void OnChangeVoice(const VOnExternalInterfaceCall& call);
    void OnChangeHair(const VOnExternalInterfaceCall& call);
    void OnChangeSkin(const VOnExternalInterfaceCall& call);
    void OnChangeEyes(const VOnExternalInterfaceCall& call);
    void OnChangeBasicCustom(const VOnExternalInterfaceCall& call);
    void OnChangeCustom(const VOnExternalInterfaceCall& call);
    void OnChangeWeapon(const VOnExternalInterfaceCall& call);
    void OnChangeHairColor(const VOnExternalInterfaceCall& call);
    void OnClickPrevBtn(const VOnExternalInterfaceCall& call);
    void OnRotationRightPress(const VOnExternalInterfaceCall& call);
    void OnRotationLeftPress(const VOnExternalInterfaceCall& call);
    void OnRotationOut(const VOnExternalInterfaceCall& call);
    void OnClickResetBtn(const VOnExternalInterfaceCall& call);
    void OnClickRandomBtn(const VOnExternalInterfaceCall& call);
    void OnUISoundCall(const VOnExternalInterfaceCall& call) { PlayUISoundCall(call); }
    void OnSetFocusInputText(const VOnExternalInterfaceCall& call);

    VSmartPtr<CPlayer> m_spPreview;
    hkvVec3 m_previewAnchor;
    int32_t m_dragButtons = 0;
    float m_lastMouseX = 0.0f;
    bool m_costumeWorn = false;
    float m_rotationSpeed = 0.0f;
    float m_yaw = 0.0f;
    int32_t m_cameraStatus = CAMERA_NONE;
    int32_t m_classId = -1;
    int32_t m_previewId = kPreviewId;
    const tb_Customize_Info* m_customizeInfo = nullptr;
    int32_t m_hairStyle = 0;
    int32_t m_eyes = 0;
    int32_t m_skin = 0;
    int32_t m_clothId = 0;
    int32_t m_hairColour = 0;
    int32_t m_voiceIndex = 0;
    int32_t m_motionIndex = 0;
    int32_t m_weaponIndex = 0;
    std::function<void()> m_cameraAction;
    std::function<void()> m_motionAction;
    bool m_randomMode = false;
    bool m_resetMode = false;
    bool m_actionBusy = false;
    std::string m_currentVoiceEvent;
    std::string m_pendingAction;
    bool m_mouseCallbacksRegistered = false;

    std::u16string m_characterName;
    int32_t m_targetSlot = -1;
};
