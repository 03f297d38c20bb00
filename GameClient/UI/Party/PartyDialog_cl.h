#pragma once
// Dialog type 10 of the in-game panel (movie "party"): the column of member frames shown while the local player
// is in a party. It holds no party data: the party pushes every change through the operations below. It also
// builds the right-click menu of the member frames (in the panel's icon manager) and carries out its choices.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct SPartyInfo;

class PartyDialog_cl : public UIObjectOf<PartyDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 10;
    static constexpr DialogSlot kSlot{{u"party"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};

    static constexpr const char* kClassName = "PartyDialog_cl";
    static constexpr const char* kRootClip = "PartyThis";
    static constexpr const char* kLoadCallback = "onLoadParty";
    static const MovieCallbackRows<PartyDialog_cl> kCallbacks;
    // The runtime bit that records the fixed texts pushed once per dialog life.
    static constexpr uint32_t kRuntimeTextsSent = 0x02;

    // The choices of the member menu; the panel hands a choice back under menu type kMenuType.
    enum PartyMenuChoice : int32_t
    {
        kChoiceInfo = 0,
        kChoiceLeader = 1,
        kChoiceKick = 2,
        kChoiceLeave = 3,
        kChoiceWhisper = 4,
        kChoiceFriend = 5,
        kChoiceMyRoom = 6,
        kChoiceDismissHelper = 7,
        kChoiceReleaseHelpers = 8,
    };
    static constexpr int32_t kMenuType = 2;

    // The arriving movie gets the ready text and the status texts once per dialog life. (The update stays the
    // base's: a toggle the party asks for before the movie has arrived runs once it is in.)
    void OnValueRegistered(const char* name) override;

    // One member frame: kind, id, level, name, HP, maximum HP, class icon and an empty text.
    void AddParty(const SPartyInfo& member) const;
    // Empties the column and the ready marks.
    void AllClearParty() const;
    void SetPartyState(uint32_t memberId, int32_t hp, int32_t maxHp) const;
    // The bar, then the level and the name.
    void SetPartyMemberInfo(const SPartyInfo& member) const;
    void SetPartyListState(uint32_t memberId, int32_t state) const;
    void SetPartyLeaderClear() const { InvokeRoot("SetPartyLeaderClear"); }
    void SetPartyLeader(uint32_t leaderId) const;
    // Whether the local player leads the party, as the party last told the frame.
    void SetLeaderFlag(bool on) { m_bLeader = on; }
    bool GetLeaderFlag() const { return m_bLeader; }
    void AddBuff(uint32_t memberId, int32_t buffId, const std::u16string& icon, int32_t count, int32_t group) const;
    void SetAddEff(uint32_t memberId, int32_t buffId, int32_t group) const;
    void SetBuffCount(uint32_t memberId, int32_t buffId, int32_t count, int32_t group) const;
    void BuffCoolStart(uint32_t memberId, int32_t buffId, int32_t totalMs, int32_t elapsedMs, int32_t group) const;
    void RemoveBuff(uint32_t memberId, int32_t buffId) const;
    void ClearBuff(uint32_t memberId, int32_t group) const;
    void SetReady(uint32_t memberId, bool ready) const;
    // Clears every member's ready mark (an entry vote ended).
    void ResetReady() const { InvokeRoot("ResetReady"); }
    void SetPartyfindButton(bool shown, int32_t count) const;

    // The menu of a member frame (a helper's frame: only its owner's two helper choices).
    void OpenMemberRightMenu(uint32_t memberId);
    // The one-entry menu of the local player's own frame: leave the party.
    void OpenMyRightMenu() const;
    // Carries out a choice on the selected member; false only when the helper to dismiss or the local player is
    // missing.
    bool OnRightMenuSelect(int32_t choice);
    void OnRightMenuSelect(int32_t slotIndex, int32_t entry) override { OnRightMenuSelect(entry); }
    uint32_t GetSelectedMemberId() const { return m_selectedMemberId; }

    // The frame's party-find button opens the applications to the party's posting: anywhere in a district, in a
    // maze only where the maze lets the party gather (kind 6, and kinds 5 and 11 inside a safe area).
    void OnClickPartyfindBtn();

private:
    void _OnClickPartyfindBtn(const VOnExternalInterfaceCall&) { OnClickPartyfindBtn(); }
    void SendStaticTexts();
    // The six-entry menu of a member (or of an id the party no longer lists).
    void OpenMemberMenu(uint32_t memberId) const;
    void OpenHelperMenu(uint32_t memberId) const;
    void ConfirmMemberRequest(uint16_t popupId, void (*send)(uint32_t)) const;
    void Leave() const;
    void WhisperToMember() const;
    bool DismissHelper() const;

    uint32_t m_selectedMemberId = 0;
    bool m_bLeader = false;
};
