#pragma once
// Dialog type 50 of the in-game panel (movie "akashicrecordmake"): an NPC's record-card service, four pages as the
// movie numbers its tabs (0 synthesis, 1 making, 2 trade on the sub-movie "AkashicTradePage", 3 release). Every
// opening shows page 0 and the inventory; the static texts go once per loaded movie; the NPC is kept by its object
// id and row id, and an opening without an NPC keeps the last one. Results show on the panel's result widget.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class CNpc;
class InventoryDialog_cl;
struct tb_Akashic_Records;
struct tb_Reinforce_Exchange;

class AkashicRecordDialog_cl : public UIObjectOf<AkashicRecordDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AkashicRecordDialog_cl";
    static constexpr int32_t kDialogType = 50;
    static constexpr DialogSlot kSlot{
        {u"akashicrecordmake"}, {"AkashicTradePage"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "AkashicRecordDialog";
    static constexpr const char* kLoadCallback = "onLoadAkashicrecordMake";
    static constexpr const char* kTradePageClip = "AkashicTradePage";
    static const MovieCallbackRows<AkashicRecordDialog_cl> kCallbacks;
    static constexpr uint32_t kRuntimeTextsSent = 0x02;
    static constexpr int32_t kSynthesisPage = 0;
    static constexpr int32_t kMakingPage = 1;
    static constexpr int32_t kTradePage = 2;
    static constexpr int32_t kReleasePage = 3;
    // The result widget's kinds: 0 and 1 a made card, 2 a dismantled card, 3 a composed card with its fill.
    static constexpr int32_t kResultMade = 0;
    static constexpr int32_t kResultDismantled = 2;
    static constexpr int32_t kResultComposed = 3;

    // The making page's four material slots (movie indexes 6 to 9) and the recipe levels of a group.
    static constexpr int32_t kFirstMaterialIndex = 6;
    static constexpr size_t kMakeMaterialSlots = 4;
    static constexpr uint32_t kRecipeLevels = 5;
    // The panel counts at most this many marked synthesis materials.
    static constexpr int32_t kMaxSynthesisMaterials = 25;
    // The material cursor of the synthesis page.
    static constexpr int32_t kMaterialCursor = 13;

    void UnregisterCallbacks() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    // Page 0 takes the dropped card as the synthesis base, page 1 as a making material; other pages ignore it.
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    // A right click on a making material slot empties it.
    bool OpenRightMenu(int32_t index);
    void OnRightClickSlot(int32_t index) override { OpenRightMenu(index); }

    // Opens the result widget with the kind and the card it names; a fed card (kind 3) shows its EXP as a
    // percentage of its maximum, at most 100, and the gain the request was sent with.
    void ShowResult(int32_t kind);
    int32_t GetShownResult() const { return m_shownResult; }
    int32_t GetShownFill() const { return m_shownFill; }
    // After an exchange: the page, the selection, and the entry that was selected, again.
    void RefreshAfterExchange();
    int32_t GetExchangeRefreshCount() const { return m_exchangeRefreshes; }
    // Redraws the current page: the making list and recipe, the release list, the empty synthesis or the trade
    // list; counted.
    void RefreshPage();
    int32_t GetPageRefreshCount() const { return m_pageRefreshes; }
    // The release page's list of owned cards again while it is shown (a card came or the hot-key bar's card places
    // changed); counted.
    void RefreshReleaseList();
    // The release page: the owned cards (free ones only with the filter), the pop-up of one card and its release.
    void FillReleaseList();
    void ShowReleasePopup(uint32_t recordId);
    void ConfirmRelease();
    uint32_t GetReleaseRewardItem() const { return m_releaseRewardItem; }
    // The trade page: the NPC's exchanges, the selected one with the most the player can afford, its list line.
    void FillTradeList();
    void ShowTradeSelection();
    void SelectTradeListEntry(uint32_t entryId) const;
    const std::vector<uint32_t>& GetTradeEntries() const { return m_tradeEntries; }
    int32_t GetReleaseListRefreshCount() const { return m_releaseListRefreshes; }

    // ---- the making page (AkashicRecordMaking.cpp) ----
    // The recipes the server unlocked, in list order: each recipe id (a card's record id) with its new mark.
    struct RecipeEntry
    {
        uint32_t recipeId = 0;
        bool isNew = false;
    };
    void ClearRecipes() { m_recipes.clear(); }
    // Puts the group's recipes (group x 100 + level, those with a recipe row) at the front of the list; a new
    // group stands in rising level order, a listed one in falling order. A group that comes twice is listed twice.
    void AddRecipeGroup(uint32_t group, bool isNew);
    const std::deque<RecipeEntry>& GetRecipes() const { return m_recipes; }
    void FillMakeList();
    void SelectRecipe(uint32_t recipeId);
    // Whether the recipe can be made: for the list (held items, a full base card and enough cards of its rarity)
    // or for the button and the request (the material slots filled and the gold held).
    enum class MakeCheck
    {
        Listing,
        Detailed
    };
    bool CanMakeRecipe(uint32_t recipeId, MakeCheck mode) const;
    void SetMakeMaterial(const VUserInterfaceItem& slot, int32_t movieIndex);
    // Empties one making material slot (0 to 3), or all four with -1.
    void ClearMakeMaterials(int32_t index);
    const VUserInterfaceItem& GetMakeMaterial(size_t index) const { return m_makeMaterials[index]; }
    // The inventory slot of the selected recipe's base item while the player holds it ready; null otherwise.
    VUserInterfaceItem* MakingBaseSlot() const;
    bool IsMakeableOnly() const { return m_makeableOnly; }
    // ---- end making page ----

    // ---- the synthesis page (AkashicRecordSynthesis.cpp) ----
    void SetSynthesisBase(const VUserInterfaceItem& slot);
    // An inventory card clicked under the material cursor: true when it was taken as a material.
    bool AddSynthesisMaterialCard(const VUserInterfaceItem& slot);
    void RemoveSynthesisMaterialCard(const VUserInterfaceItem& slot);
    void ResetSynthesis();
    enum class GaugeMode
    {
        Check,
        Update
    };
    bool UpdateSynthesisGauge(GaugeMode mode);
    const VUserInterfaceItem& GetSynthesisBase() const { return m_synthesisBase; }
    int64_t GetComposeServerId() const;
    uint32_t GetPendingMaterialExp() const { return m_pendingMaterialExp; }
    float GetGainPercent() const { return m_gainPercent; }
    float GetRequestedGainPercent() const { return m_requestedGainPercent; }
    // The material EXP bonus in ten-thousandths: the play scene's system-event value that start-up hands in.
    static void SetMaterialBonusQuery(std::function<int32_t()> query);
    // ---- end synthesis page ----

    // The page shown: 0 the synthesis, which takes a card by a double click in the inventory.
    int32_t GetMode() const { return m_page; }
    int32_t GetPage() const { return m_page; }
    uint32_t GetNpcObjectId() const { return m_npcObjectId; }
    uint32_t GetNpcTableId() const { return m_npcTableId; }
    uint32_t GetSelectedRecipe() const { return m_selectedRecipe; }
    uint32_t GetSelectedReleaseCard() const { return m_selectedReleaseCard; }

private:
    void OnAkashicrecordMakeTabClick(const VOnExternalInterfaceCall& call);
    void OnOutToolTipCall(const VOnExternalInterfaceCall& call);
    void OnLiberationCheckToggle(const VOnExternalInterfaceCall& call);
    void OnLiberationListClick(const VOnExternalInterfaceCall& call);
    void OnClickLiberationPopupConfirm(const VOnExternalInterfaceCall& call);
    void OnClickLiberationPopupCancel(const VOnExternalInterfaceCall& call);
    void OnOverLiberationMaterial(const VOnExternalInterfaceCall& call);
    void ShowItemTooltip(uint32_t itemId);
    void OnClickAkashicrecordTradeList(const VOnExternalInterfaceCall& call);
    void OnClickAkashicrecordTradeEvent(const VOnExternalInterfaceCall& call);
    void OnOverAkashicrecordTradeList(const VOnExternalInterfaceCall& call);
    void OnOverAkashicrecordMaterial(const VOnExternalInterfaceCall& call);
    void OnOverAkashicrecordSelectedMaterial(const VOnExternalInterfaceCall& call);
    void OnAkashicrecordMakeCheckToggle(const VOnExternalInterfaceCall& call);
    void OnClickAkashicrecordMakeContents(const VOnExternalInterfaceCall& call);
    void OnClickAkashicrecordMake(const VOnExternalInterfaceCall& call);
    void OnAkashicrecordMakeMotionEnd(const VOnExternalInterfaceCall& call);
    void StartMaking(int32_t button);
    bool HoldsForMaking(int64_t serverId) const;
    void ShowRecipeMaterials(uint32_t baseItemId, uint32_t requiredItemId);
    void OnClickAkashicrecordSynthesisBtn(const VOnExternalInterfaceCall& call);
    void OnSynthesisEffectAniEnd(const VOnExternalInterfaceCall& call);
    void OnSynthesisResetCall(const VOnExternalInterfaceCall& call);
    void StartSynthesis(int32_t button);
    // A material's EXP with the bonus part.
    static uint32_t EffectiveMaterialExp(const tb_Akashic_Records& card);
    InventoryDialog_cl* Inventory() const;
    const tb_Reinforce_Exchange* TradeEntry(uint32_t entryId) const;
    void SetStaticTexts() const;
    // What leaving a page clears of its working state.
    void LeavePage(int32_t page);
    CNpc* FindNpc() const;

    int32_t m_page = 1;
    uint32_t m_npcObjectId = 0;
    uint32_t m_npcTableId = 0;
    uint32_t m_selectedRecipe = 0;
    uint32_t m_selectedReleaseCard = 0;
    uint32_t m_releaseRewardItem = 0;
    bool m_freeCardsOnly = false;
    uint32_t m_selectedTradeEntry = 0;
    std::vector<uint32_t> m_tradeEntries;
    int32_t m_shownResult = -1;
    int32_t m_shownFill = 0;
    int32_t m_exchangeRefreshes = 0;
    int32_t m_pageRefreshes = 0;
    int32_t m_releaseListRefreshes = 0;
    // [0] the required item, [1] the base item of the selected recipe, for their tooltips.
    std::array<uint32_t, 2> m_makeItemIds{};
    bool m_makeableOnly = false;
    VUserInterfaceItem m_synthesisBase;
    // The making base is kept by its server id and looked up in the inventory when used.
    int64_t m_makingBaseServerId = 0;
    std::array<VUserInterfaceItem, kMakeMaterialSlots> m_makeMaterials{};
    float m_gainPercent = 0.0f;
    float m_requestedGainPercent = 0.0f;
    uint32_t m_pendingMaterialExp = 0;
    std::deque<RecipeEntry> m_recipes;
};
