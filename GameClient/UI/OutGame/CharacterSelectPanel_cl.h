/*
 * Declares the panel's state and the calls that drive it. Two indices run side by side:
 * m_iSelectIndex is the slot the player chose, and m_iCurrentRenderingIndex the slot the preview
 * was last built for. They can differ, for instance after an arrow key has moved the selection and
 * before ShowSelectedCharacter runs. Both use -1 for none, and the preview members are set up and
 * released together by CreatePreviewCharacter and ReleasePreviewCharacter.
 */
#pragma once
// The character select screen: the account's characters on the chosen server (five slots), the selected one
// standing in the lobby as a 3D preview, and the start, delete, swap, new-character, change-server, option and
// exit buttons. Starting and deleting can be guarded by the account's second password, which the panel asks
// for in a pop-up of its movie and checks with the server.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class CPlayer;

class CharacterSelectPanel_cl : public QuillmarshPanelBase_cl
{
public:
    // Sizes the record and tooltip arrays and bounds the slot checks, so valid slots run from 0 to
    // 4.
    static constexpr int32_t MAX_CHARACTER_TOTAL_COUNT = 5;
    static constexpr int32_t kPanelType = 3;
    static constexpr const char* kRootClip = "CharacterSelectPanel";
    // Also the argument count expected from the movie's password confirm call, one argument for
    // each digit.
    static constexpr int32_t kPasswordDigits = 6;

    // What RequestAction is to carry out; stored in m_iPendingAction before the call.
    enum PendingAction : int32_t
    {
        kActionStart = 0,
        kActionDelete = 1
    };
    // The mode picks the pop-up's title: 49700 for create, 49701 for confirm, 49702 for enter.
    enum PasswordPopupMode : int32_t
    {
        kPasswordCreate = 0,
        kPasswordConfirm = 1,
        kPasswordEnter = 2
    };

    explicit CharacterSelectPanel_cl(const std::string& movieFileName);
    ~CharacterSelectPanel_cl() override;

    const char* GetClassName() const override { return "CharacterSelectPanel_cl"; }
    void Initialize() override;
    void Deinitialize() override;
    void RegisterCallbacks() override;
    void UnregisterCallbacks() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPanelUpdate() override;
    void OnPanelInputUpdate() override;
    void OnSceneChangeEnd() override;
    bool IsShowingCharacter() override;
    // Think frames of the preview since it was created, or -1 without one.
    int32_t GetPreviewFrameCount() override;
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // The character list.
    void ClearCharacterInfos();
    // Skips a slot outside 0 to 4 and a record whose class has no row or name text.
    void SetCharacterInfo(int32_t slot, const STCharInfo& character);
    void SelectCharacterById(uint32_t characterId);
    void RefreshCharacterList();
    void PressStart();
    // Needs an occupied selection; otherwise it logs and sends nothing.
    void EnterGame();
    int32_t GetFirstOccupiedSlot() const;
    // Up (-1) or Down (+1) from the selection to the next occupied slot, wrapping; -1 without a selection.
    int32_t GetNextOccupiedSlot(int32_t direction) const;
    void LeaveToCharacterCreation();

    // The second password.
    void SetSecondPasswordState(uint8_t state) { m_bySecondPasswordState = state; }
    uint8_t GetSecondPasswordState() const { return m_bySecondPasswordState; }
    void RequestAction();
    void ShowPasswordResult(int32_t result);
    void ProcessPasswordInput(const std::array<int32_t, kPasswordDigits>& digits);
    void SetPasswordPopupVisible(bool visible);
    static bool AreAllDigitsEqual(const std::array<int32_t, kPasswordDigits>& digits);

    // The preview.
    void CreatePreviewCharacter(int32_t index);
    // Leaves m_iCurrentRenderingIndex as it is. A caller that wants the same slot built again must
    // set it to -1 afterwards.
    void ReleasePreviewCharacter();
    void ShowSelectedCharacter();

    void SetCurrentServer(int32_t server) { m_iCurrentServer = server; }
    // The server's time of the character list.
    void SetCharacterListTime(int64_t time) { m_iCharacterListTime = time; }
    int64_t GetCharacterListTime() const { return m_iCharacterListTime; }
    int32_t GetCurrentServer() const { return m_iCurrentServer; }
    int32_t GetSelectIndex() const { return m_iSelectIndex; }
    // Does not check the range, so the slot must be 0 to 4; GetSelectIndex can return -1 and has
    // to be tested first.
    const STCharInfo& GetCharacterInfo(int32_t slot) const { return m_aCharSelectInfos[slot]; }
    int32_t GetPendingAction() const { return m_iPendingAction; }
    int32_t GetPasswordPopupMode() const { return m_iPasswordPopupMode; }
    bool HasStoredPasswordDigits() const { return m_bPasswordDigitsStored; }
    bool IsStartRequested() const { return m_bStartRequested; }
    // A refused character selection lets the player press start again.
    void ClearStartRequested() { m_bStartRequested = false; }
    bool IsLeaving() const { return m_bLeaving; }
    CPlayer* GetPreview() const;
    int32_t GetCurrentRenderingIndex() const { return m_iCurrentRenderingIndex; }
    // Stays strictly between -360 and 360 and may be negative after a drag to the left.
    float GetPreviewYaw() const { return m_fPreviewYaw; }
    const hkvVec3& GetPreviewPosition() const { return m_vPreviewPosition; }
    int32_t GetDragButtons() const { return m_iDragButtons; }
    const std::vector<int32_t>& GetPreviewEffects() const { return m_aPreviewEffects; }

    static const MovieCallback<CharacterSelectPanel_cl> kCallbacks[];

private:
    bool IsValidForDisplay(const STCharInfo& character) const;
    bool IsOccupied(int32_t slot) const;
    bool IsCharacterSelectStep() const;
    void AddCharacterSelectList(int32_t slot);
    void SendText();
    void SelectCharacterList(int32_t slot);
    // The argument is a wish: the button is enabled just when the start feature switch is on too.
    void SetStartBtnEnabled(bool enabled);
    void SetCharacterListEnabled(bool enabled);
    void RegisterInputCallbacks();
    void UnregisterInputCallbacks();
    void HandleKeyDown(int32_t key);
    void HandleMouseButton(int32_t button, bool down);
    void SendSecondPassword(uint8_t kind, const std::array<int32_t, kPasswordDigits>* digits);
    // Called on deactivation, deinitialisation and destruction, so the typed digits do not outlast
    // the visit to the panel.
    void WipePasswordDigits();
    void SetPasswordPopupMode(int32_t mode);
    void DeleteSelectedCharacter();
    void DropPreviewInput();
    void TakeBattlePoseWithWeapon();
    void AttachBroachSetEffects(const STCharInfo& character);

    void OnClickServerChangeBtn(const VOnExternalInterfaceCall& call);
    void OnClickOptionBtn(const VOnExternalInterfaceCall& call);
    void OnClickExitBtn(const VOnExternalInterfaceCall& call);
    void OnClickStartBtn(const VOnExternalInterfaceCall& call);
    void OnClickDeleteBtn(const VOnExternalInterfaceCall& call);
    void OnClickNewCharacterBtn(const VOnExternalInterfaceCall& call);
    void OnClickCharacterSelect(const VOnExternalInterfaceCall& call);
    void OnUISoundCall(const VOnExternalInterfaceCall& call) { PlayUISoundCall(call); }
    void OnClickPasswordCancel(const VOnExternalInterfaceCall& call);
    void OnClickPasswordConfirm(const VOnExternalInterfaceCall& call);
    void OnClickCharacterSwap(const VOnExternalInterfaceCall& call);
    void OnClickNoticeLink(const VOnExternalInterfaceCall& call);
    void OnClickRemoveConfirm(const VOnExternalInterfaceCall& call);

    // Indexed by slot; a record whose IsEmpty() is true marks a free slot.
    std::array<STCharInfo, MAX_CHARACTER_TOTAL_COUNT> m_aCharSelectInfos;
    // Parallel to the records and sent to the movie as one array after the entries.
    std::array<std::u16string, MAX_CHARACTER_TOTAL_COUNT> m_aSlotTooltips;
    int32_t m_iSelectIndex = -1;
    int32_t m_iCurrentServer = -1;
    // Set by EnterGame just before its request, to hold back a second one.
    bool m_bStartRequested = false;
    // Set when the player goes off to create a character; start and selection clicks are then
    // ignored.
    bool m_bLeaving = false;
    float m_fLastSelectTime = 0.0f;
    int64_t m_iCharacterListTime = 0;
    // Pairs each registration with one removal.
    bool m_bInputCallbacksRegistered = false;

    uint8_t m_bySecondPasswordState = 0;
    // Kept as a member because the choice has to last while the player answers a pop-up.
    int32_t m_iPendingAction = kActionStart;
    int32_t m_iPasswordPopupMode = kPasswordCreate;
    // The first entry of a new password, held only until it is confirmed, refused or abandoned.
    std::array<int32_t, kPasswordDigits> m_aPasswordDigits{};
    bool m_bPasswordDigitsStored = false;

    // Holds a reference to the player, which CObjectMng creates and destroys. Null while no
    // character stands in the lobby.
    VSmartPtr<CPlayer> m_spPreview;
    int32_t m_iCurrentRenderingIndex = -1;
    // Handles of the broach set effects on the present preview; emptied when it is released.
    std::vector<int32_t> m_aPreviewEffects;
    // Zero stands for an anchor not found yet, so it cannot serve as a real position.
    hkvVec3 m_vPreviewPosition;
    // Mask of the held drag buttons, 0 to 3; the preview turns while it is above 0.
    int32_t m_iDragButtons = 0;
    float m_fPreviewYaw = 0.0f;
    // Mouse position at the last drag update or at the first button press; has no meaning while no
    // button is held.
    float m_fLastMouseX = 0.0f;
};
