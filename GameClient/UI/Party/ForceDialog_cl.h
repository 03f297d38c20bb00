#pragma once
// Dialog type 78 of the in-game panel (movie "force"): one frame per other member of the local player's force,
// drawn with the party frame's movie functions (name and level, portrait, HP, the list state's status text, the
// ready and leader marks, the buff icons). It holds no force data: each frame it draws what the members' change
// bits and the force's own flags mark, clearing each bit it handles. A right click on a frame opens the panel's
// icon-manager menu (menu type 7), whose choices it carries out.
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class ForceDialog_cl : public UIObjectOf<ForceDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ForceDialog_cl";
    static constexpr UpdatesOnlyWhileOpen<ForceDialog_cl> kUpdatesOnlyWhileOpen{};
    static constexpr int32_t kDialogType = 78;
    static constexpr DialogSlot kSlot{{u"force"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};
    static constexpr const char* kRootClip = "ForceDialog";
    static constexpr const char* kLoadCallback = "onLoadForce";
    static const MovieCallbackRows<ForceDialog_cl> kCallbacks;
    // The runtime bit that records the fixed texts pushed since the movie was loaded.
    static constexpr uint32_t kRuntimeTextsSent = 0x02;
    static constexpr int32_t kMenuType = 7;

    // Buff icon rows of a member frame.
    static constexpr int32_t kBuffRow = 0;
    static constexpr int32_t kDebuffRow = 1;

    // The choices of the member menu.
    enum ForceMenuChoice : int32_t
    {
        kChoiceInfo = 0,
        kChoiceMaster = 1,
        kChoiceKick = 2,
        kChoiceLeave = 3,
        kChoiceWhisper = 4,
        kChoiceFriend = 5,
        kChoiceMyRoom = 6,
    };

    void Update(float timeDelta) override;
    void UnregisterCallbacks() override;
    void Open(VTypedObject* arg) override;

    void SetFixedTexts() const;
    // One frame for a member other than the local player.
    void AddMemberFrame(uint32_t charId) const;
    // Draws what the member's change bits mark, in their order, clearing each; a list state recomputed on the way
    // is drawn in the same pass.
    void RefreshMember(uint32_t charId) const;
    // The member list and the master as the force's flags mark them.
    void RefreshForceState() const;
    // Every frame anew, with its buff icons, and every member's fields marked to be drawn again.
    void RebuildMemberFrames() const;
    // Out of the force: no frames, no leader mark, no ready marks.
    void ResetFrame() const;

    // The menu of the member frame clicked: the own one-entry menu for the local player's id.
    void OpenRightMenu(uint32_t charId);
    void OpenMemberMenu(uint32_t charId);
    // The local player's own frame: leave the force.
    void OpenMyMenu();
    // Carries out a choice on the selected member; false when that member is gone and the choice is not leaving.
    bool OnContextMenuClick(int32_t choice);
    void OnRightMenuSelect(int32_t slotIndex, int32_t entry) override { OnContextMenuClick(entry); }
    uint32_t GetSelectedMemberId() const { return m_selectedMemberId; }

    void AddForceMemberBuff(uint32_t charId, int32_t buffId) const;
    void RemoveForceMemberBuff(uint32_t charId, int32_t buffId) const;
    void ClearMemberBuff(uint32_t charId, int32_t kind) const;
    void SetBuffCount(uint32_t charId, int32_t buffId, int32_t overlap, int32_t kind) const;
    void BuffCoolStart(uint32_t charId, int32_t buffId, int32_t totalMs, int32_t remainingMs, int32_t kind) const;
    void SetAddEff(uint32_t charId, int32_t buffId, int32_t kind) const;

private:
    void _OnClickRightForceMenu(const VOnExternalInterfaceCall& call);
    void AskToLeave() const;
    void LeaveForce() const;
    void ConfirmMemberRequest(uint16_t popupId, void (*send)(uint32_t)) const;

    uint32_t m_selectedMemberId = 0;
};
