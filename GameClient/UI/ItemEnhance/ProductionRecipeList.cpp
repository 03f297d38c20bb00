// The production dialog's recipe list: the NPC's tabs, the three drop-down menus, the check-box filters, the order
// of a tab's recipes and the entries the movie's list draws.
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <map>
#include <span>

namespace
{
// The service kind that marks a production NPC; the value in the same service slot is its
// production group.
constexpr uint8_t kProductionService = 6;
constexpr uint32_t kMyRoomGroup = 3;
// Text of a menu's entry for no filter. It heads each grade scheme here, while SendMenu puts it
// before the item and class options.
constexpr uint16_t kAllText = 430;
constexpr uint16_t kAnyClassText = 99;
// Added to a class number it gives the text id of the class name: class 1 reads 24900 and class 6
// reads 24905.
constexpr uint16_t kClassNameTextBase = 24899;
constexpr int32_t kClassMenu = 1;
// Levels allowed on either side of the player's by the level filter, both ends included: a level
// 50 player sees products of level 46 to 54.
constexpr int32_t kLevelReach = 4;
constexpr int32_t kHighestClass = 6;
constexpr size_t kEntryNameLength = 80;
// The class menu lists the classes in this order.
constexpr int32_t kMenuClasses[] = {1, 2, 3, 5, 4, 6};
// Classify kinds exempt from limits: GetLimitType answers 0 for them without looking at level or
// class.
constexpr uint8_t kUseLimitFreeKinds[] = {25, 28};

// The grade menu for products of one use kind. ResetDropdownMenus loops over texts and reads
// values at the same index, so both need the same length.
struct GradeScheme
{
    uint8_t useKind;
    std::span<const uint16_t> texts;
    std::span<const int32_t> values;
};
constexpr uint16_t kEquipmentGradeTexts[] = {kAllText, 16571, 16572, 16573, 16574, 16575, 16576};
// Only the first four grades of this scheme have values of their own; the rest filter on their position.
constexpr int32_t kEquipmentGradeValues[] = {0, 1, 2, 3, 4, 5, 6};
// Menu position and grade differ in this scheme: picking position 1 filters on grade 3, and
// position 3 on grade 5.
constexpr uint16_t kStoneGradeTexts[] = {kAllText, 16582, 16584, 16585};
constexpr int32_t kStoneGradeValues[] = {0, 3, 4, 5};
constexpr uint16_t kOtherGradeTexts[] = {kAllText, 16551, 16552, 16553, 16554, 16555, 16556};
constexpr int32_t kOtherGradeValues[] = {0, 1, 2, 3, 4, 5, 6};
constexpr GradeScheme kGradeSchemes[] = {{1, kEquipmentGradeTexts, kEquipmentGradeValues},
                                         {52, kStoneGradeTexts, kStoneGradeValues}};
constexpr GradeScheme kOtherGrades{0, kOtherGradeTexts, kOtherGradeValues};

// The recipe's product with the rows the list needs.
struct Product
{
    const tb_Item* item = nullptr;
    const tb_item_script* script = nullptr;
    const tb_Item_Classify* classify = nullptr;
};

// Follows the product id to the item row and from there to its script and classify rows. Without
// an item all three pointers are null; with one, either of the others can still be null.
Product RecipeProductOf(const tb_Make& recipe)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    Product product;
    product.item = tables->GetItem(recipe.productItemId);
    if (!product.item) return product;
    product.script = tables->FindItemScript(product.item->Item_Script_ID);
    product.classify = tables->FindItemClassify(product.item->Item_Classify);
    return product;
}

// A class counts as closed while there is no CGeneral instance.
bool IsProductClassOpen(int32_t characterClass)
{
    CGeneral* general = CGeneral::GetInstance();
    return general && general->IsClassOpen(characterClass);
}

// The first slot with the production service decides. With no NPC or no such slot the group is 0,
// which InitTab compares with the recipes like any other group.
uint32_t ProductionGroupOf(const tb_NPC* npc)
{
    if (!npc) return 0;
    for (size_t slot = 0; slot < tb_NPC::kServiceSlots; ++slot)
        if (npc->ServiceKind(slot) == kProductionService) return npc->ServiceValue(slot);
    return 0;
}

// A missing row and an empty text both come back as an empty string, so callers that must tell
// them apart ask HasRecipeShopText first.
std::u16string RecipeShopText(uint32_t id)
{
    const tb_Shop_String* text = GameTableManager::GetInstance()->GetShopString(id);
    return text ? std::u16string(text->text) : std::u16string{};
}

bool HasRecipeShopText(uint32_t id)
{
    return GameTableManager::GetInstance()->GetShopString(id) != nullptr;
}

const tb_UI_String* ProductionUIText(uint16_t id)
{
    return GameTableManager::GetInstance()->FindUIString(id);
}

// The recipe offers its category when each of its items that is set exists and is of no class or an open one.
bool OffersCategory(const tb_Make& recipe)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const uint32_t id : {recipe.productItemId, recipe.extraItemIds[0], recipe.extraItemIds[1]})
    {
        // An id of 0 is an unset item and does not block the category.
        if (id == 0) continue;
        const tb_Item* item = tables->GetItem(id);
        if (!item || (item->classId != 0 && !IsProductClassOpen(item->classId))) return false;
    }
    return true;
}

// The first recipe speaks for the whole tab. An empty tab or a missing classify row gives use kind
// 0, which matches no entry of kGradeSchemes and ends at kOtherGrades.
const GradeScheme& GradeSchemeOf(const std::vector<const tb_Make*>& tab)
{
    const Product product = tab.empty() ? Product{} : RecipeProductOf(*tab.front());
    const uint8_t useKind = product.classify ? product.classify->useKind : 0;
    for (const GradeScheme& scheme : kGradeSchemes)
        if (scheme.useKind == useKind) return scheme;
    return kOtherGrades;
}

// Class 0 gets the text for any class, and an open class from 1 to 6 its name, so class 3 reads
// text 24902. A closed or higher class, or a missing text row, yields an empty string.
std::u16string EntryClassName(uint8_t characterClass)
{
    uint16_t textId = 0;
    if (characterClass == 0)
        textId = kAnyClassText;
    else if (characterClass <= kHighestClass && IsProductClassOpen(characterClass))
        textId = static_cast<uint16_t>(kClassNameTextBase + characterClass);
    const tb_UI_String* text = textId ? ProductionUIText(textId) : nullptr;
    return text ? std::u16string(text->text) : std::u16string{};
}
} // namespace

// Fills m_tabLists in two passes, because the tab numbers are settled only once the whole table
// has been read. ResetDropdownMenus and _RefreshProductionList read these lists, so this has to
// run before them when the NPC changes.
void ProductionDialog_cl::InitTab()
{
    const uint32_t group = ProductionGroupOf(NpcRow());
    for (RecipeList& list : m_tabLists)
        list.clear();
    InvokeRoot("SetMyRoomMode", VScaleformValueArg{VScaleformValue(group == kMyRoomGroup)});
    GameTableManager* tables = GameTableManager::GetInstance();
    RecipeList kept;
    std::map<uint32_t, int32_t> tabNumbers;
    for (const tb_Make& recipe : tables->GetTable<tb_Make>())
    {
        if (recipe.productionGroup != group) continue;
        // The row's address is kept, not a copy, so m_tabLists and m_shownList are valid only
        // while the table's rows stay in place.
        kept.push_back(&recipe);
        // This number follows first appearance, and a repeated tab id leaves it alone. Ids met as
        // 20, 10, 20 give 20 the number 1 and 10 the number 2; if both have names, the loop below
        // makes 10 tab 1 and 20 tab 2.
        tabNumbers.try_emplace(recipe.tabId, static_cast<int32_t>(tabNumbers.size()) + 1);
    }
    // Named tabs are numbered in ascending tab id; each name is one argument after the count.
    std::vector<VScaleformValue> args{VScaleformValue(static_cast<int32_t>(tabNumbers.size()))};
    int32_t number = 1;
    for (auto& [tabId, tabNumber] : tabNumbers)
    {
        if (!HasRecipeShopText(tabId)) continue;
        tabNumber = number++;
        args.emplace_back(RecipeShopText(tabId));
    }
    InvokeRoot("InitTab", VScaleformValueArg(std::move(args)));
    for (const tb_Make* recipe : kept)
    {
        const int32_t tab = tabNumbers[recipe->tabId];
        // Tab numbers start at 1 and list indexes at 0. Recipes of a tab numbered above kTabCount
        // go into no list.
        if (tab >= 1 && tab <= static_cast<int32_t>(kTabCount)) m_tabLists[static_cast<size_t>(tab - 1)].push_back(recipe);
    }
}

void ProductionDialog_cl::ResetDropdownMenus()
{
    m_itemFilter = 0;
    m_classFilter = 0;
    m_gradeFilter = 0;
    m_levelFilter = false;
    m_usableFilter = false;
    m_makeableFilter = false;
    // Used when m_currentTab is out of range, so the code below simply works on an empty list.
    const RecipeList empty;
    const RecipeList& tab = m_currentTab >= 0 && m_currentTab < static_cast<int32_t>(kTabCount)
                                ? m_tabLists[static_cast<size_t>(m_currentTab)]
                                : empty;
    // The map drops duplicates and orders the item menu by category id. One recipe that passes
    // OffersCategory is enough to bring its category in.
    std::map<uint32_t, std::u16string> categories;
    for (const tb_Make* recipe : tab)
        if (OffersCategory(*recipe) && !categories.contains(recipe->categoryId) && HasRecipeShopText(recipe->categoryId))
            categories.emplace(recipe->categoryId, RecipeShopText(recipe->categoryId));
    m_itemOptions.clear();
    for (const auto& [id, name] : categories)
        m_itemOptions.push_back({name, static_cast<int32_t>(id)});
    m_classOptions.clear();
    // Closed or unnamed classes are left out, so a menu position is not a class number. With all
    // six present class 4 is the fifth option; without class 5 it is the fourth.
    for (const int32_t characterClass : kMenuClasses)
        if (const tb_UI_String* name = IsProductClassOpen(characterClass) ? GetCharacterClassName(static_cast<uint8_t>(characterClass)) : nullptr)
            m_classOptions.push_back({std::u16string(name->text), characterClass});
    m_gradeOptions.clear();
    const GradeScheme& grades = GradeSchemeOf(tab);
    for (size_t k = 0; k < grades.texts.size(); ++k)
        if (const tb_UI_String* text = ProductionUIText(grades.texts[k]))
            m_gradeOptions.push_back({std::u16string(text->text), grades.values[k]});
    SendMenu("SetDropdownMenuItem", m_itemOptions, true);
    SendMenu("SetDropdownMenuClass", m_classOptions, true);
    // The grade options hold the entry for all grades themselves.
    SendMenu("SetDropdownMenuGrade", m_gradeOptions, false);
    // This searches m_classOptions, so it must follow their rebuilding. The selection goes out
    // after the menus so that it refers to the entries just sent.
    m_classFilter = FindClassOptionIndex(m_playerClass);
    InvokeRoot("SetDropdownMenuSelect", VScaleformValueArg{VScaleformValue(kClassMenu), VScaleformValue(m_classFilter)});
}

// A menu's entries: the entry for all when the options do not hold it, then the options' texts.
void ProductionDialog_cl::SendMenu(const char* function, const std::vector<DropdownOption>& options,
                                   bool allFirst) const
{
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue entries;
    if (!movie || !movie->CreateArray(entries)) return;
    const tb_UI_String* all = allFirst ? ProductionUIText(kAllText) : nullptr;
    if (all) entries.PushBack(VScaleformValue(std::u16string(all->text)));
    for (const DropdownOption& option : options)
        entries.PushBack(VScaleformValue(option.text));
    InvokeRoot(function, VScaleformValueArg{entries});
}

// Turns a class into its class menu position, where 0 is the entry for all and the options start
// at 1. A class without an option also gives 0, which leaves the class filter off.
int32_t ProductionDialog_cl::FindClassOptionIndex(int32_t characterClass) const
{
    if (characterClass == 0) return 0;
    for (size_t k = 0; k < m_classOptions.size(); ++k)
        if (m_classOptions[k].value == characterClass) return static_cast<int32_t>(k) + 1;
    return 0;
}

// Returns 0 for no limit, 1 for too low a level, 2 for another class and 3 for both. A level 30
// player of class 2 gets 3 for a level 40 product of class 3, and 2 once level 40 is reached.
int32_t ProductionDialog_cl::GetLimitType(const tb_Item& product, uint8_t classifyKind) const
{
    if (std::ranges::find(kUseLimitFreeKinds, classifyKind) != std::end(kUseLimitFreeKinds)) return 0;
    const bool otherClass = product.classId != 0 && product.classId != m_playerClass;
    if (m_playerLevel < product.requiredLevel) return otherClass ? 3 : 1;
    return otherClass ? 2 : 0;
}

bool ProductionDialog_cl::IsRecipeShown(const tb_Make& recipe) const
{
    const Product product = RecipeProductOf(recipe);
    if (!product.item || !product.classify) return false;
    const tb_Item& item = *product.item;
    // Classes above kHighestClass are not judged here; FillListEntries makes the test again
    // without that bound.
    if (item.classId != 0 && item.classId <= kHighestClass && !IsProductClassOpen(item.classId)) return false;
    if (m_levelFilter && (item.requiredLevel < m_playerLevel - kLevelReach || item.requiredLevel > m_playerLevel + kLevelReach))
        return false;
    if (m_usableFilter && GetLimitType(item, product.classify->kind) != 0) return false;
    // A filter position without an option yields null, and the recipe is then hidden rather than
    // shown unfiltered.
    const auto option = [](const std::vector<DropdownOption>& options, int32_t index) -> const DropdownOption*
    { return index >= 0 && index < static_cast<int32_t>(options.size()) ? &options[static_cast<size_t>(index)] : nullptr; };
    if (m_itemFilter > 0)
    {
        // m_itemOptions lacks the entry for all that heads the menu, so menu position 1 is option
        // 0. The class filter below works the same way.
        const DropdownOption* category = option(m_itemOptions, m_itemFilter - 1);
        if (!category || static_cast<uint32_t>(category->value) != recipe.categoryId) return false;
    }
    if (m_classFilter > 0)
    {
        const DropdownOption* characterClass = option(m_classOptions, m_classFilter - 1);
        // Products of class 0 stay visible whichever class is picked.
        if (!characterClass || (item.classId != 0 && item.classId != characterClass->value)) return false;
    }
    if (m_gradeFilter > 0)
    {
        // No step back by 1 here, because the grade options hold the entry for all at index 0.
        // With the scheme of use kind 52, position 2 reads option 2, which is grade 4.
        const DropdownOption* grade = option(m_gradeOptions, m_gradeFilter);
        if (!grade || item.grade != grade->value) return false;
    }
    return !m_makeableFilter || CanProduceNow(recipe.id);
}

// What the player owns now against one item of the recipe: materials, then gold and fate in full width.
bool ProductionDialog_cl::CanProduceNow(uint32_t recipeId) const
{
    const tb_Make* recipe = GameTableManager::GetInstance()->FindMake(recipeId);
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Without an inventory dialog or a player nothing counts as makeable, so the makeable filter
    // then empties the list.
    if (!recipe || !inventory || !me) return false;
    for (size_t material = 0; material < kMaterialCount; ++material)
        if (!HasMaterial(*recipe, material)) return false;
    if (inventory->GetMoney() < static_cast<int64_t>(recipe->goldCost)) return false;
    return me->Status().Wallet().GetFatePoint() >= recipe->fateCost;
}

// Tabs 0 and 1 compare level, grade and priority, highest first, so level 50 grade 2 precedes
// level 40 grade 6. Tabs 2 and 3 leave the level out, which reverses that pair. Other tabs keep
// table order, as do equal keys through the stable sort.
void ProductionDialog_cl::SortProductionList(RecipeList& shown) const
{
    struct Key
    {
        uint16_t level;
        uint8_t grade;
        uint16_t priority;
    };
    const auto key = [](const tb_Make* recipe)
    {
        const tb_Item* item = GameTableManager::GetInstance()->GetItem(recipe->productItemId);
        return Key{item ? item->requiredLevel : uint16_t{0}, item ? item->grade : uint8_t{0}, recipe->sortPriority};
    };
    if (m_currentTab == 0 || m_currentTab == 1)
        std::stable_sort(shown.begin(), shown.end(), [&](const tb_Make* a, const tb_Make* b)
                         {
                             const Key x = key(a), y = key(b);
                             if (x.level != y.level) return x.level > y.level;
                             if (x.grade != y.grade) return x.grade > y.grade;
                             return x.priority > y.priority;
                         });
    else if (m_currentTab == 2 || m_currentTab == 3)
        std::stable_sort(shown.begin(), shown.end(), [&](const tb_Make* a, const tb_Make* b)
                         {
                             const Key x = key(a), y = key(b);
                             if (x.grade != y.grade) return x.grade > y.grade;
                             return x.priority > y.priority;
                         });
}

void ProductionDialog_cl::_RefreshProductionList()
{
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("SetMaterialListClear");
    SetMaterialOutputSlot(nullptr, nullptr);
    // Entry ids are indexes into this list, so ids from an earlier refresh lose their meaning
    // here.
    m_shownList.clear();
    ClearDefaultMaterial();
    if (m_currentTab >= 0 && m_currentTab < static_cast<int32_t>(kTabCount))
        for (const tb_Make* recipe : m_tabLists[static_cast<size_t>(m_currentTab)])
            if (IsRecipeShown(*recipe)) m_shownList.push_back(recipe);
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformValue list;
    VScaleformValue entries;
    if (!root.GetMember("productionList", list) || !list.GetMember("dataArray", entries) || !entries.IsArray()) return;
    // The movie's own array is reused, so its old entries have to go before new ones are pushed.
    entries.ClearElements();
    // Sorting must come before FillListEntries, which writes each recipe's index into its entry.
    if (!m_shownList.empty()) SortProductionList(m_shownList);
    FillListEntries(entries);
    VScaleformMovieInstance* movie = root.GetMovie();
    VScaleformValue provider;
    VScaleformValue stileList;
    const VScaleformValueArg source{entries};
    if (!movie || !movie->CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &source) ||
        !list.GetMember("StileList", stileList))
        return;
    // A failed assignment is only logged; the redraw and the state update still follow.
    if (!stileList.SetMember("dataProvider", provider))
        CDebugLog::GetInstance()->ShowLog(2, "_RefreshProductionList error setmember dataprovider");
    stileList.Apply("validateNow");
    UpdateProductionState(true);
}

// One entry per shown recipe whose rows exist; each keeps its index in the shown list as its id.
void ProductionDialog_cl::FillListEntries(VScaleformValue& entries) const
{
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    CDebugLog& log = *CDebugLog::GetInstance();
    for (size_t m = 0; m < m_shownList.size() && movie; ++m)
    {
        const tb_Make& recipe = *m_shownList[m];
        const Product product = RecipeProductOf(recipe);
        // A skipped recipe leaves its index unused: if the second of three lacks a row, the
        // entries carry ids 0 and 2, and each id still leads to its own recipe in m_shownList.
        if (!product.item)
        {
            log.ShowLog(0, "Table -> TB_ITEM (%d) is not exist.", static_cast<int32_t>(recipe.productItemId));
            continue;
        }
        // IsRecipeShown already demands the item and classify rows, so in a list it has filtered
        // the script row is the one that can be missing.
        if (!product.script)
        {
            log.ShowLog(0, "Table -> TB_ITEM_SCRIPT (%d) is not exist.", static_cast<int32_t>(product.item->Item_Script_ID));
            continue;
        }
        if (!product.classify)
        {
            log.ShowLog(0, "Table -> TB_ITEM_CLASSIFY (%d) is not exist.", static_cast<int32_t>(product.item->Item_Classify));
            continue;
        }
        const tb_Item& item = *product.item;
        if (item.classId != 0 && !IsProductClassOpen(item.classId)) continue;
        VScaleformValue entry;
        if (!movie->CreateObject(entry)) continue;
        entry.SetMember("label", VScaleformValue(BoundedText(std::u16string(product.script->itemName), kEntryNameLength)));
        entry.SetMember("lv", VScaleformValue(static_cast<int32_t>(item.requiredLevel)));
        entry.SetMember("classname", VScaleformValue(EntryClassName(item.classId)));
        entry.SetMember("path", VScaleformValue(OS::Utf16ToUtf8(std::u16string(product.script->iconName)) + ".png"));
        entry.SetMember("Gradepath", VScaleformValue(GetSlotMaskIconPath(item.grade)));
        entry.SetMember("id", VScaleformValue(static_cast<int32_t>(m)));
        entry.SetMember("limitType", VScaleformValue(GetLimitType(item, product.classify->kind)));
        // bIndex looks at the level alone, while limitType also weighs the class and the exempt
        // kinds. An exempt product above the player's level has limitType 0 and bIndex 0.
        entry.SetMember("bIndex", VScaleformValue(item.requiredLevel <= m_playerLevel ? 1 : 0));
        entry.SetMember("nColor", VScaleformValue(static_cast<int32_t>(item.grade)));
        entries.PushBack(entry);
    }
}
