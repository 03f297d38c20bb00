#pragma once
// Dialog type 75 of the in-game panel (movie "cultivation"): the owner of a personal room grows a plant in one
// of its flowerpots. The player drops a seed from the inventory, confirms the start, watches the plant pass three
// stages against the server clock, may apply two sub items and cancel during the first stage, and harvests from
// the second on. The second tab lists the friends who helped, with a right-click menu on each. The pot's state is
// CMyRoomMgr's; the dialog shows it, keeps the seed chosen and sends the requests. The player code opens it with
// the pot's pollen index (PollenOpenArg).
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

struct STPollenInfo;
struct tb_Cultivation;

class CultivationDialog_cl : public UIObjectOf<CultivationDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "CultivationDialog_cl";
    static constexpr UpdatesOnlyWhileOpen<CultivationDialog_cl> kUpdatesOnlyWhileOpen{};
    static constexpr int32_t kDialogType = 75;
    static constexpr DialogSlot kSlot{{u"cultivation"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "CultivationDialog";
    static constexpr const char* kLoadCallback = "onLoadCultivation";
    static const MovieCallbackRows<CultivationDialog_cl> kCallbacks;

    // Runtime flags: the mouse over the seed slot, the static texts set, the tooltip shown.
    static constexpr uint32_t kOverSeedSlot = kRuntimePointerOver;
    static constexpr uint32_t kTextsSet = 0x02;
    static constexpr uint32_t kToolTipShown = kRuntimeTooltipOpen;
    static constexpr int32_t kSubItem1 = 890012050;
    static constexpr int32_t kSubItem2 = 890012060;
    // A seed of a running cultivation is in no container.
    static constexpr int32_t kRecordContainer = 19;
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr int32_t kHelperMenuType = 5;
    static constexpr int32_t kHelperTab = 1;

    static constexpr uint16_t kStartPopup = 34038;
    static constexpr uint16_t kCancelPopup = 34029;
    static constexpr uint16_t kSubItemPopup = 34022;
    static constexpr uint16_t kNotSeedPopup = 34024;
    static constexpr uint16_t kAlreadyFriendPopup = 55101;

    // Progress states.
    static constexpr int32_t kNotStarted = 0;
    static constexpr int32_t kFirstStage = 1;
    static constexpr int32_t kFullyGrown = 4;

    void Initialize() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    void Update(float timeDelta) override;
    void ClearAll() override;
    // An item dropped on the dialog: a seed from the inventory while nothing grows.
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;
    void OnRightMenuSelect(int32_t slotIndex, int32_t entry) override;

    // ---- entry points of the room messages (whether the dialog is open or not) ----
    // Re-reads the pot's record and redraws.
    void Refresh();
    // The pot was harvested or cancelled: the dialog is empty again.
    void ResetCultivation();
    void ShowHarvestResult(int32_t itemId, int32_t count, int32_t kind);

    int32_t GetPollenIndex() const { return m_pollenIndex; }
    int32_t GetProgressState() const { return m_progressState; }
    int32_t GetSelectedHelper() const { return m_selectedHelper; }
    const VUserInterfaceItem& GetSeedSlot() const { return m_seedSlot; }
    bool HasSeed() const { return !m_seedSlot.IsEmpty(); }

    // ---- rules the tests check by value ----
    // The stage of a progress value 0..400: the upper bound of each hundred belongs to the lower stage.
    static int32_t StageOfProgress(float progress);
    // The product of the state: column 7 at the third stage and column 9 fully grown unless sub item 2 was used;
    // column 2 otherwise.
    static uint32_t ProductItem(const tb_Cultivation& row, int32_t state, bool subItem2Used);
    // The milliseconds of a remaining time in seconds, in 64 bits; below 0 is 0.
    static int64_t RemainingMilliseconds(int64_t seconds);
    // Whole minutes of the growth time shortened by the pot's percentage; 0 below 1.
    static int32_t ExpectedMinutes(uint32_t growthMinutes, uint32_t percent);

private:
    void OnClickCultivationBtn(const VOnExternalInterfaceCall& call);
    void OnClickCultivationItem(const VOnExternalInterfaceCall& call);
    void OnClickCultivationResult(const VOnExternalInterfaceCall& call);
    void OnRightClickHelper(const VOnExternalInterfaceCall& call);
    void OnOverCultivationItem(const VOnExternalInterfaceCall& call);
    void OnOutCultivationItem(const VOnExternalInterfaceCall& call);
    void OnChangeCultivationTab(const VOnExternalInterfaceCall& call);

    const STPollenInfo* FindPollen() const;
    void SetTexts() const;
    void SetProgressState(int32_t state);
    void UpdateCultivationStatus();
    void SetBtnInfo() const;
    void SetCultivationInfo() const;
    void SetSubItem() const;
    void SetHelperList() const;
    void UpdateNewMark() const;
    void OpenHelperMenu(int32_t index);
    // Binds the seed slot to the record's seed (container kind 19).
    void BindRecordSeed(int32_t itemId);
    // Gives the inventory slot holding the seed its mark back and empties the seed slot.
    void ReleaseSeed();
    void MarkInventorySeed(int64_t serverId, bool inUse) const;

    VUserInterfaceItem m_seedSlot;
    int32_t m_pollenIndex = 0;
    int32_t m_selectedHelper = 0;
    int32_t m_progressState = kNotStarted;
    float m_refreshTimer = 0.0f;
};
