#pragma once
// Dialog type 63 of the in-game panel (movie "cashskillinitializepopup", root clip "SkillResetDialog"): the pop-up
// of the paid skill-initialise item. It lists the learned skills and their chosen sub-skills with their level,
// cost and whether they may be initialised; the confirm button asks the server to initialise the chosen line with
// the item, and the server's answer closes the pop-up. The inventory names the item before it opens the pop-up;
// the pop-up finds the item again by its place and server id, and marks it in use while it is open.
#include <cstdint>
#include <map>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class VUserInterfaceItem;

class SkillResetDialog_cl : public UIObjectOf<SkillResetDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SkillResetDialog_cl";
    static constexpr const char* kRootClip = "SkillResetDialog";
    static constexpr const char* kLoadCallback = "onLoadCashSkillInitializePopup";
    static constexpr int32_t kDialogType = 63;
    static constexpr DialogSlot kSlot{
        {u"cashskillinitializepopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static const MovieCallbackRows<SkillResetDialog_cl> kCallbacks;
    // A sub-skill line stands under its branch id plus this, and names its tree entry plus this.
    static constexpr int32_t kDivergenceKeyOffset = 10000;
    // States of a line: may be initialised, fixed by a sub-skill or a learned follower, fixed as a class skill.
    static constexpr int32_t kStateFree = 0;
    static constexpr int32_t kStateFixed = 1;
    static constexpr int32_t kStateClassSkill = 2;

    struct SkillResetEntry
    {
        uint16_t scriptId = 0;
        int32_t slotIndex = 0;
        int32_t state = kStateFree;
        int32_t divideId = 0;
        int32_t divergenceId = 0;
        uint8_t level = 0;
        uint8_t cost = 0;
        bool operator==(const SkillResetEntry&) const = default;
    };

    void Open(VTypedObject* arg) override;
    void Close() override;

    // The item the next opening uses: its inventory place and server id.
    void SetItem(int32_t containerKind, int32_t slot, int64_t serverId);
    const std::map<int32_t, SkillResetEntry>& GetEntries() const { return m_entries; }
    int32_t GetSelectedKey() const { return m_selectedKey; }
    bool HoldsItem() const { return m_itemId != 0; }

    void BuildSkillList();
    void FillSkillList() const;

private:
    void OnConfirm(const VOnExternalInterfaceCall& call);
    void OnCancel(const VOnExternalInterfaceCall& call);
    void OnClickList(const VOnExternalInterfaceCall& call);
    // The item at the kept place when it is still the one named; null otherwise.
    VUserInterfaceItem* FindItem() const;
    void ForgetItem();

    int32_t m_containerKind = -1;
    int32_t m_slot = -1;
    int64_t m_serverId = 0;
    int32_t m_itemId = 0;
    std::map<int32_t, SkillResetEntry> m_entries;
    int32_t m_selectedKey = 0;
};
