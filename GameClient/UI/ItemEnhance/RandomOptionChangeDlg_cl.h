#pragma once
// Dialog type 84 of the in-game panel (movie "itemOptionChange"), an NPC service with two tabs over one target
// slot. The option tab changes an item's random options while the player pins some of them, for the material
// count its random-change row asks for that many pins; the rank tab changes the rank of an item of grade 3 or
// more with an attack or defence range, with a preview of its stat and costs. Both play the movie's effect under
// the item-process lock and send at its end; while an effect runs no other item is taken. The reply (or an error
// reply) ends the effect and redraws the item from the inventory. The NPC is kept by its object id.
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"

class CNpc;
struct tb_Item;
struct tb_Random_Change;

class RandomOptionChangeDlg_cl : public UIObjectOf<RandomOptionChangeDlg_cl, QuillmarshDialogBase_cl>
{
public:
    // The window keeps the dialog base's class name: it is found by its panel index only.
    static constexpr const char* kClassName = "QuillmarshDialogBase_cl";
    static constexpr int32_t kDialogType = 84;
    static constexpr DialogSlot kSlot{{u"itemOptionChange"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "OptionChangeDiolog";
    static constexpr const char* kLoadCallback = "onLoadItemOptionChange";
    static const MovieCallbackRows<RandomOptionChangeDlg_cl> kCallbacks;
    static constexpr int32_t kOptionTab = 1;
    static constexpr int32_t kRankTab = 2;
    static constexpr int32_t kOptionSlotMode = 9;
    static constexpr int32_t kRankSlotMode = 10;
    static constexpr int32_t kMaxPins = 4;
    static constexpr uint32_t kRuntimeSetUp = 0x02;

    void Open(VTypedObject* arg) override;
    void Close() override;
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;

    // The option change's reply: the inventory's item takes the five options and is shown again.
    void ResultItemOptionChange(const STItemInfo& item);
    // The rank change's reply: the item at (kind, slot) is written anew and shown again.
    void ResultItemRankChange(uint8_t containerKind, int16_t slot, const STItemInfo& item);
    // An error reply to the rank change: the effect ends, the materials and the target are drawn again.
    void SetErrorPacket();
    // An error reply to the option change: the effect ends and the target is drawn again.
    void OnOptionChangeRefused();
    void SetItemRankChangeMaterialInfo() const;

    int32_t GetTab() const { return m_tab; }
    int32_t GetPinCount() const { return m_pinCount; }
    bool IsEffectRunning() const { return m_effectRunning; }
    const EnhanceTarget& GetTarget() const { return m_target; }
    uint32_t GetNpcObjectId() const { return m_npcObjectId; }

    // The option-change preview: the label, the total after the title and the upgrade bonus.
    struct RankStat
    {
        bool attack = true;
        int32_t total = 0;
    };
    static RankStat ComputeRankStat(const tb_Item& row, const STItemInfo& item);

private:
    void OnClickItemOptionChangeBtn(const VOnExternalInterfaceCall& call);
    void OnOverMaterial(const VOnExternalInterfaceCall& call);
    void OnOutMaterial(const VOnExternalInterfaceCall& call);
    void OnChangeOptionPinNum(const VOnExternalInterfaceCall& call);
    void EndItemOptionChangeEffect(const VOnExternalInterfaceCall& call);
    void EndItemRankChangeEffect(const VOnExternalInterfaceCall& call);
    void OnChangeItemConvertTab(const VOnExternalInterfaceCall& call);
    void OnClickItemRankChangeBtn(const VOnExternalInterfaceCall& call);

    void SetFirstTexts() const;
    bool DropOnOptionTab(VUserInterfaceItem& source);
    bool DropOnRankTab(VUserInterfaceItem& source);
    void ReleaseTarget();
    void UpdateOptionMaterial(int32_t pins);
    void SetItemOption() const;
    void ConfirmOptionChange(int32_t button);
    void HoldProcessLock(bool held);
    void Redrop(int64_t serverId);
    std::u16string TargetName() const;
    const tb_Random_Change* RandomChangeRow() const;
    CNpc* FindNpc() const;

    int32_t m_pinCount = 0;
    uint32_t m_npcObjectId = 0;
    EnhanceTarget m_target;
    uint32_t m_materialItemId = 0;
    uint32_t m_targetItemId = 0;
    uint32_t m_randomChangeId = 0;
    int32_t m_tab = kOptionTab;
    bool m_effectRunning = false;
    bool m_lockHeld = false;
    bool m_pointerOver = false;
};
