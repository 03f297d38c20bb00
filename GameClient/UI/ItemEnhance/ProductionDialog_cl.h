#pragma once
// Dialog type 21 of the in-game panel (movie "production"): crafting at an NPC. The recipes of the NPC's production
// group fill up to eight tabs; three drop-down menus and three check boxes narrow the shown list; the chosen
// recipe's product, default material, further materials and fate and gold costs fill the material panel, which
// also decides whether the production button is enabled. The button plays the movie's production animation and
// its end sends the make request (24,1); the reply, or its error reply, ends the production. The NPC is kept by its
// object id, the placed default material by its inventory place and server id.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class CNpc;
class VScaleformValue;
struct tb_Item;
struct tb_Make;
struct tb_NPC;

class ProductionDialog_cl : public UIObjectOf<ProductionDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ProductionDialog_cl";
    static constexpr int32_t kDialogType = 21;
    static constexpr DialogSlot kSlot{{u"production"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "ProductionThis";
    static constexpr const char* kLoadCallback = "onLoadProduction";
    static const MovieCallbackRows<ProductionDialog_cl> kCallbacks;
    static constexpr size_t kTabCount = 8;
    static constexpr size_t kMaterialCount = 4;
    // The most items one request can name: the request carries the count in one byte.
    static constexpr int32_t kMaxMakeCount = 255;

    // One choice of a drop-down menu.
    struct DropdownOption
    {
        std::u16string text;
        int32_t value = 0;
    };
    using RecipeList = std::vector<const tb_Make*>;

    void Initialize() override;
    void OnValueRegistered(const char* name) override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool OnEscapeEvent() override { return m_producing; }
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;

    // The production flow.
    void StartProduction();
    void OnProductionMotionEnd(const VOnExternalInterfaceCall& call);
    // Back to idle: the flag goes and the movie ends its production animation.
    void EndProduction();
    // The server made the local player's item: the chat says so, the button is re-evaluated, the production ends.
    void OnProductionResult();
    // The reply's whole redraw: the result, then the selected recipe's materials again; counted.
    void RefreshAfterProduction();
    int32_t GetRefreshCount() const { return m_refreshCount; }
    bool IsProducing() const { return m_producing; }
    void SetProducing(bool producing) { m_producing = producing; }

    // The recipe list.
    void InitTab();
    void ResetDropdownMenus();
    void _RefreshProductionList();
    bool IsRecipeShown(const tb_Make& recipe) const;
    bool CanProduceNow(uint32_t recipeId) const;
    int32_t FindClassOptionIndex(int32_t characterClass) const;
    void SortProductionList(RecipeList& shown) const;
    // The product's limit for the local player: 0 none, 1 level, 2 class, 3 both.
    int32_t GetLimitType(const tb_Item& product, uint8_t classifyKind) const;

    // The material panel.
    void SelectProduction(int32_t row);
    void ClearDefaultMaterial();
    bool PlaceDefaultMaterial(VUserInterfaceItem* slot);
    const tb_Make* GetSelectedProduction() const;
    bool IsProductionPossible() const;
    void UpdateProductionState(bool hideCosts);
    // The recipe's default material id (material 0); 0 while no recipe is chosen or it needs none.
    int32_t GetRecipeMaterialId() const;
    // What material i of the recipe needs from the player: the recipe's count, less the NPC's credit discount for
    // materials 1 to 3.
    int32_t RequiredCount(const tb_Make& recipe, size_t material) const;

    const RecipeList& GetShownList() const { return m_shownList; }
    const RecipeList& GetTabList(size_t tab) const { return m_tabLists[tab]; }
    const std::vector<DropdownOption>& GetItemOptions() const { return m_itemOptions; }
    const std::vector<DropdownOption>& GetClassOptions() const { return m_classOptions; }
    const std::vector<DropdownOption>& GetGradeOptions() const { return m_gradeOptions; }
    int32_t GetCurrentTab() const { return m_currentTab; }
    int32_t GetSelectedRow() const { return m_selectedRow; }
    int32_t GetClassFilter() const { return m_classFilter; }
    uint32_t GetNpcObjectId() const { return m_npcObjectId; }
    bool IsGoldSufficient() const { return m_goldSufficient; }
    bool IsFateSufficient() const { return m_fateSufficient; }
    const VUserInterfaceItem& GetDefaultMaterialSlot() const { return m_defaultMaterial; }
    int32_t GetDefaultMaterialSlotNumber() const { return m_defaultSlotNumber; }
    int32_t GetDefaultMaterialKind() const { return m_defaultKind; }
    int64_t GetDefaultMaterialServerId() const { return m_defaultServerId; }

private:
    // Callbacks.
    void OnClickPossible1(const VOnExternalInterfaceCall& call);
    void OnClickPossible2(const VOnExternalInterfaceCall& call);
    void OnClickPossible3(const VOnExternalInterfaceCall& call);
    void OnChangeProductionTab(const VOnExternalInterfaceCall& call);
    void OnItemMenuChange(const VOnExternalInterfaceCall& call);
    void OnClassMenuChange(const VOnExternalInterfaceCall& call);
    void OnGradeMenuChange(const VOnExternalInterfaceCall& call);
    void OnOverProductionList(const VOnExternalInterfaceCall& call);
    void OnOutToolTipCall(const VOnExternalInterfaceCall& call);
    void OnClickProductionList(const VOnExternalInterfaceCall& call);
    void OnOverMaterialList(const VOnExternalInterfaceCall& call);
    void OnClickProductionEvent(const VOnExternalInterfaceCall& call);
    void OnOverDefaultMaterialSlot(const VOnExternalInterfaceCall& call);
    void OnOverMaterialOutputSlot(const VOnExternalInterfaceCall& call);

    void SetProductionText() const;
    void SetFilter(bool& filter, const VOnExternalInterfaceCall& call);
    void SetMenuFilter(int32_t& filter, const VOnExternalInterfaceCall& call);
    // Whether the player has material i of the recipe for one item.
    bool HasMaterial(const tb_Make& recipe, size_t material) const;
    bool HasCreditDiscount() const;
    void SendMenu(const char* function, const std::vector<DropdownOption>& options, bool allFirst) const;
    void FillListEntries(VScaleformValue& entries) const;
    // The material panel's parts.
    void SetMaterialOutputSlot(const std::u16string* icon, const std::u16string* gradeFrame) const;
    void SetMaterialEnabled(bool enabled) const;
    void SetProductionSlotAni(bool on) const;
    void SetMaterialFate(uint16_t cost);
    void SetMaterialGold(uint32_t cost);
    void ShowDefaultMaterial(const tb_Make& recipe);
    void ShowMaterialLine(const tb_Make& recipe, size_t material) const;
    void ShowProductTooltip(const tb_Make& recipe);
    void ShowItemTooltip(uint32_t itemId);
    bool IsHoverRefused() const;
    void ReleaseDefaultMaterialMark() const;
    const tb_NPC* NpcRow() const;
    CNpc* FindNpc() const;

    uint32_t m_npcObjectId = 0;
    uint32_t m_npcTableId = 0;
    int32_t m_playerClass = 0;
    int32_t m_playerLevel = 0;
    bool m_goldSufficient = false;
    bool m_fateSufficient = false;
    bool m_producing = false;
    VUserInterfaceItem m_defaultMaterial;
    int32_t m_currentTab = 0;
    int32_t m_defaultSlotNumber = -1;
    int32_t m_defaultKind = -1;
    int64_t m_defaultServerId = -1;
    int32_t m_selectedRow = -1;
    int32_t m_itemFilter = 0;
    int32_t m_classFilter = 0;
    int32_t m_gradeFilter = 0;
    bool m_levelFilter = false;
    bool m_usableFilter = false;
    bool m_makeableFilter = false;
    RecipeList m_shownList;
    std::array<RecipeList, kTabCount> m_tabLists;
    std::vector<DropdownOption> m_itemOptions;
    std::vector<DropdownOption> m_classOptions;
    std::vector<DropdownOption> m_gradeOptions;
    int32_t m_refreshCount = 0;
};
