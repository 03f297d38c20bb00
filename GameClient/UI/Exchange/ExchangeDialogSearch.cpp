// The search tab: the form (name with its completion list, category tree, class, level bounds, grade, step and
// price bound), the search request, the result pages and the grade sets a category offers.
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CItemNameAutoCompleteManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <array>
#include <span>
#include <vector>

namespace
{
// These ids are looked up in the UI string table each time they are needed; the two pop-up ids are
// passed to OpenPopup as they are.
constexpr uint16_t kPromptText = 16800;
constexpr uint16_t kAllClassesText = 16840;
constexpr uint16_t kPopupFilterWithoutCategory = 16851;
constexpr uint16_t kPopupChangedFilters = 16855;
// The search field holds 127 characters, the completion looks at 63.
constexpr size_t kSearchTextCapacity = 128;
// One more than kSearchLength leaves room for the terminating zero, since TextArg counts the
// terminator in the capacity it is given.
constexpr size_t kCompletionCapacity = CItemNameAutoCompleteManager::kSearchLength + 1;
constexpr int32_t kAllClasses = -1;
// The class list's order: the six classes with 4 and 5 exchanged.
constexpr std::array<uint8_t, 6> kExchangeClassOrder = {1, 2, 3, 5, 4, 6};
constexpr int32_t kExchangeSteps = 10;
// A category travels through the movie as one number, main * 100 + sub, so main 16 with sub 2
// becomes 1602. InitSearchControls packs it and OnClickExchangeCategory takes it apart, which
// works only while sub ids stay below 100.
constexpr int32_t kCategoryCode = 100;

// Sent for a bound the form leaves open.
constexpr int32_t kNoMinLevel = -1;
constexpr int32_t kNoMaxLevel = 55;
constexpr int64_t kNoPriceLimit = -1;

struct GradeSet
{
    // Views one of the constexpr arrays below. They last for the whole program, so a GradeSet can
    // be returned and copied without owning anything.
    std::span<const uint16_t> rows;
    // The grade sent for position 0 of the list, and the highest grade sent; -1 for none.
    int32_t firstGrade;
    int32_t highestGrade;
};

constexpr std::array<uint16_t, 6> kAccessoryGrades = {16841, 16842, 16843, 16574, 16575, 16576};
constexpr std::array<uint16_t, 5> kCostumeGrades = {16844, 16583, 16845, 16846, 16586};
constexpr std::array<uint16_t, 3> kMaterialGrades = {16847, 16848, 16849};
constexpr std::array<uint16_t, 7> kCommonGrades = {351, 352, 353, 354, 355, 356, 357};
constexpr int32_t kGradeSetCommon = 4;

// Row n of a set stands for grade firstGrade + n, so an array's length and its two bounds belong
// together: the costume set has five rows and runs 2, 3, 4, 5, 6. Adding or removing a row means
// moving highestGrade with it.
GradeSet GradeSetRows(int32_t set)
{
    switch (set)
    {
    case 1:
        return {kAccessoryGrades, 1, 6};
    case 2:
        return {kCostumeGrades, 2, 6};
    case 3:
        return {kMaterialGrades, 2, 4};
    case kGradeSetCommon:
        return {kCommonGrades, 0, 6};
    default:
        // Set 0 and unknown numbers get no rows, which leaves the grade list empty, and -1 as
        // highest grade, which RequestSearch sends on as it is.
        return {{}, -1, -1};
    }
}

// The rows the grade list shows for a set: the common grades only where their texts exist.
std::vector<std::u16string> GradeListTexts(int32_t set)
{
    std::vector<std::u16string> texts;
    for (const uint16_t id : GradeSetRows(set).rows)
    {
        std::u16string text = GetUIString(id);
        // Only the common set is filtered; in the other sets an empty text still takes up a row.
        if (set == kGradeSetCommon && text.empty()) continue;
        texts.push_back(std::move(text));
    }
    return texts;
}

std::u16string TextArg(const VOnExternalInterfaceCall& call, uint32_t index, size_t capacity)
{
    // Starts zeroed, so a conversion that writes nothing ends up as an empty string.
    std::array<char16_t, kSearchTextCapacity> buffer{};
    const std::string text = call.Arg(index).GetString();
    // The smaller of the two sizes is used, so a capacity above the array's 128 elements cannot
    // run past its end.
    Utf8ToWide(buffer.data(), std::min(capacity, buffer.size()), text.c_str());
    return std::u16string(buffer.data());
}
} // namespace

int32_t ExchangeDialog_cl::IntArg(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return call.Arg(index).GetInt();
}

// Maps a category to the set number that GradeSetRows understands. Set 0 means that no full
// category is chosen: it disables the grade list and makes the search button look for another
// criterion. Main 16 gives the costume set only with sub 2; 16 with sub 1 falls through to the
// common set.
int32_t ExchangeDialog_cl::GetGradeSet(int32_t mainCategory, int32_t subCategory)
{
    if (mainCategory == -1 || subCategory == -1) return 0;
    if (mainCategory == 22) return 1;
    if (mainCategory == 16 && subCategory == 2) return 2;
    if (mainCategory == 20) return 3;
    return kGradeSetCommon;
}

// Draws the form from the members and reads nothing back, so callers change m_strSearchText or
// m_SearchCondition first and call this afterwards. An open bound goes to the movie as the stored
// 0, not as the value the request carries.
void ExchangeDialog_cl::SetInputText() const
{
    InvokeOn(kSearchClip, "SetInputText",
             VScaleformValueArg{VScaleformValue(GetUIString(kPromptText)), VScaleformValue(m_strSearchText),
                                m_SearchCondition.minLevel, m_SearchCondition.maxLevel,
                                VScaleformValue(m_SearchCondition.priceLimit)});
}

// The movie is needed here only to create the array. Without it the old rows stay, but the enabled
// state is still sent; set 0 sends an empty list and disables it.
void ExchangeDialog_cl::ShowGradeList(int32_t gradeSet) const
{
    VScaleformMovieInstance* movie = GetMovieValue(kSearchClip).GetMovie();
    VScaleformValue rows;
    if (movie && movie->CreateArray(rows))
    {
        for (const std::u16string& text : GradeListTexts(gradeSet))
            rows.PushBack(VScaleformValue(text));
        InvokeOn(kSearchClip, "SetDropdownMenuGrade", VScaleformValueArg{rows});
    }
    InvokeOn(kSearchClip, "SetDropdownMenuGradeEnabled", VScaleformValueArg{gradeSet != 0});
}

int32_t ExchangeDialog_cl::ClassRowOf(int32_t classId) const
{
    // Unused entries of the table hold 0, so a class id of 0 must not reach the loop. With -1, 1,
    // 2, 3, 5, 6, 0 in the table it would match row 6, an empty row, instead of row 0 for all
    // classes.
    if (classId == 0) return 0;
    for (size_t row = 0; row < m_aClassDropdownId.size(); ++row)
        if (m_aClassDropdownId[row] == classId) return static_cast<int32_t>(row);
    return 0;
}

// Selects by row number, so the lists have to be filled before this call. Grade and step are
// already stored as rows; only the class id has to be turned back into one.
void ExchangeDialog_cl::SelectDropdownMenu() const
{
    InvokeOn(kSearchClip, "SelectDropdownMenu",
             VScaleformValueArg{ClassRowOf(m_SearchCondition.classId), m_SearchCondition.gradeIndex,
                                m_SearchCondition.step});
}

void ExchangeDialog_cl::InitSearchControls()
{
    SetInputText();
    for (const auto& [mainId, category] : CItemExchangeManager::GetInstance().GetCategories())
        for (const auto& [subId, kind] : category->kinds)
            InvokeOn(kSearchClip, "AddExchangeCategory",
                     VScaleformValueArg{VScaleformValue(category->name), VScaleformValue(kind->name),
                                        mainId * kCategoryCode + subId});
    VScaleformMovieInstance* movie = GetMovieValue(kSearchClip).GetMovie();
    VScaleformValue classes;
    VScaleformValue steps;
    // Leaving here keeps the class table as it was, because it is cleared only once both arrays
    // exist.
    if (!movie || !movie->CreateArray(classes) || !movie->CreateArray(steps)) return;
    m_aClassDropdownId.fill(0);
    classes.PushBack(VScaleformValue(GetUIString(kAllClassesText)));
    m_aClassDropdownId[0] = kAllClasses;
    size_t row = 1;
    for (const uint8_t characterClass : kExchangeClassOrder)
    {
        const tb_UI_String* name = GetCharacterClassName(characterClass);
        // A class that is skipped takes no row, and the row counter moves only together with a
        // pushed text. With class 5 closed the table reads -1, 1, 2, 3, 4, 6, so a row picked in
        // the movie still finds its class.
        if (!name || !CGeneral::GetInstance()->IsClassOpen(characterClass)) continue;
        classes.PushBack(VScaleformValue(std::u16string(name->text.c_str())));
        m_aClassDropdownId[row++] = characterClass;
    }
    InvokeOn(kSearchClip, "SetDropdownMenuClass", VScaleformValueArg{classes});
    ShowGradeList(0);
    // The row number is the step itself, from "0" in row 0 to "+9" in row 9, which is why the
    // handlers can store the row without translating it.
    steps.PushBack(VScaleformValue(u"0"));
    for (int32_t step = 1; step < kExchangeSteps; ++step)
        steps.PushBack(VScaleformValue(u"+" + OS::Utf8ToUtf16(std::to_string(step))));
    InvokeOn(kSearchClip, "SetDropdownMenuStep", VScaleformValueArg{steps});
}

// Sends one page of a search and redraws the form. The values sent come from the argument, but the
// redraw reads m_SearchCondition, so both must agree, as they do for the callers here, which pass
// that member.
void ExchangeDialog_cl::RequestSearch(const ExchangeSearchCondition& condition, int32_t page)
{
    const int32_t set = GetGradeSet(condition.mainCategory, condition.subCategory);
    const GradeSet grades = GradeSetRows(set);
    // The list position is shifted to a real grade: row 2 of the accessory set gives 2 + 1 = 3,
    // sent together with highest grade 6. Without a category there is no list to refer to, so -1
    // goes out whatever row is stored.
    const int32_t grade = set == 0 ? -1 : condition.gradeIndex + grades.firstGrade;
    // Remembers what was really asked for. The page buttons compare the form with this copy to
    // tell whether the filters have changed since.
    m_LastSearchCondition.CopyFrom(condition);
    STExchangeSearchInfo search;
    // The form keeps 0 for a bound left open, and only this packet swaps it for the agreed values:
    // bounds of 0 and 30 with no price go out as -1, 30 and -1. The condition itself keeps its
    // zeros, so the fields can be redrawn from it.
    search.filters = {page,
                      condition.itemId,
                      condition.mainCategory,
                      condition.subCategory,
                      condition.classId,
                      condition.minLevel == 0 ? kNoMinLevel : condition.minLevel,
                      condition.maxLevel == 0 ? kNoMaxLevel : condition.maxLevel,
                      grade,
                      grades.highestGrade};
    search.value64 = condition.priceLimit == 0 ? kNoPriceLimit : condition.priceLimit;
    search.value = condition.step;
    CPacketParser::ClientSocket().send_eSUB_CMD_EXCHANGE_SEARCH(search);
    SetInputText();
    // Refilled before SelectDropdownMenu, which picks a row in this list.
    ShowGradeList(set);
    SelectDropdownMenu();
}

// A hidden window, a failed call or an answer that is no boolean all count as no focus, so
// OnEnterEvent then goes on to its other cases.
bool ExchangeDialog_cl::IsSearchTextFocus() const
{
    VScaleformValue focus;
    if (!GetVisible() || !InvokeMovie(kSearchClip, "IsSearchTextFocus", VScaleformValueArg(), &focus)) return false;
    return focus.IsBool() && focus.GetBool();
}

void ExchangeDialog_cl::OnEnterSearchInputText() const
{
    if (GetVisible()) InvokeOn(kSearchClip, "onEnterSearchInputText", VScaleformValueArg());
}

// The flag has to follow the movie's list, because OnEnterEvent swallows Enter as long as it is
// set.
void ExchangeDialog_cl::HideCompletionList()
{
    InvokeOn(kSearchClip, "ClearInputSearchListContents", VScaleformValueArg());
    InvokeOn(kSearchClip, "SetInputSearchListVisible", VScaleformValueArg{false});
    m_bSearchListVisible = false;
}

void ExchangeDialog_cl::OnDropdownClassChange(const VOnExternalInterfaceCall& call)
{
    const int32_t row = IntArg(call, 0);
    // The row indexes m_aClassDropdownId directly, so a value from the movie outside the table
    // must be turned away first.
    if (row < 0 || row >= static_cast<int32_t>(kClassRows))
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnDropdownClassChange: no class row %d", row);
        return;
    }
    m_SearchCondition.classId = m_aClassDropdownId[static_cast<size_t>(row)];
}

// Row 0 is the reset position, held also while the category offers no grades.
bool ExchangeDialog_cl::IsGradeRow(const char* function, int32_t row) const
{
    // The limit is the number of rows really shown for the chosen category, counted with the same
    // function that fills the list. With the material set rows 0 to 2 pass and row 3 is logged and
    // refused.
    const size_t rows = GradeListTexts(GetGradeSet(m_SearchCondition.mainCategory, m_SearchCondition.subCategory)).size();
    if (row == 0 || (row > 0 && static_cast<size_t>(row) < rows)) return true;
    CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::%s: no grade row %d", function, row);
    return false;
}

bool ExchangeDialog_cl::IsStepRow(const char* function, int32_t row)
{
    if (row >= 0 && row < kExchangeSteps) return true;
    CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::%s: no step row %d", function, row);
    return false;
}

void ExchangeDialog_cl::OnDropdownGradeChange(const VOnExternalInterfaceCall& call)
{
    const int32_t row = IntArg(call, 0);
    if (IsGradeRow("OnDropdownGradeChange", row)) m_SearchCondition.gradeIndex = row;
}

void ExchangeDialog_cl::OnDropdownStepChange(const VOnExternalInterfaceCall& call)
{
    const int32_t row = IntArg(call, 0);
    if (IsStepRow("OnDropdownStepChange", row)) m_SearchCondition.step = row;
}

void ExchangeDialog_cl::OnClickExchangeSearchBtn(const VOnExternalInterfaceCall& call)
{
    // The text is kept for redrawing the field only; the request carries no text, just the item id
    // set by a pick from the completion list. Emptying the field therefore has to drop that id
    // too.
    m_strSearchText = TextArg(call, 0, kSearchTextCapacity);
    if (m_strSearchText.empty()) m_SearchCondition.itemId = 0;
    const int32_t classRow = IntArg(call, 1);
    if (classRow < 0 || classRow >= static_cast<int32_t>(kClassRows))
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnClickExchangeSearchBtn: no class row %d", classRow);
        return;
    }
    const int32_t gradeRow = IntArg(call, 4);
    const int32_t stepRow = IntArg(call, 6);
    // The three rows are checked before the filters are stored, so a refused press leaves them as
    // they were.
    if (!IsGradeRow("OnClickExchangeSearchBtn", gradeRow) || !IsStepRow("OnClickExchangeSearchBtn", stepRow)) return;
    m_SearchCondition.classId = m_aClassDropdownId[static_cast<size_t>(classRow)];
    m_SearchCondition.minLevel = IntArg(call, 2);
    m_SearchCondition.maxLevel = IntArg(call, 3);
    m_SearchCondition.gradeIndex = gradeRow;
    m_SearchCondition.priceLimit = call.Arg(5).GetInt64();
    m_SearchCondition.step = stepRow;
    // Filters such as a level range need a category or an item to go with them. With neither, the
    // player gets a message and nothing is sent, though the filters stay stored. A wholly empty
    // condition is let through and searches without limits.
    if (GetGradeSet(m_SearchCondition.mainCategory, m_SearchCondition.subCategory) == 0 &&
        m_SearchCondition.itemId == 0 && !m_SearchCondition.IsConditionEmpty())
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kPopupFilterWithoutCategory, kPopupFilterWithoutCategory, [](int32_t) { return true; });
        return;
    }
    RequestSearch(m_SearchCondition, 1);
}

void ExchangeDialog_cl::OnClickExchangeCategory(const VOnExternalInterfaceCall& call)
{
    const int32_t code = IntArg(call, 0);
    // 1602 splits into main 16 and sub 2. Zero or less clears both halves, which GetGradeSet
    // answers with set 0, so the grade list is emptied and disabled.
    m_SearchCondition.mainCategory = code <= 0 ? -1 : code / kCategoryCode;
    m_SearchCondition.subCategory = code <= 0 ? -1 : code % kCategoryCode;
    ShowGradeList(GetGradeSet(m_SearchCondition.mainCategory, m_SearchCondition.subCategory));
}

void ExchangeDialog_cl::OnChangeExchangeSearchInputText(const VOnExternalInterfaceCall& call)
{
    const std::u16string text = TextArg(call, 0, kCompletionCapacity);
    CItemNameAutoCompleteManager::NameMap matches;
    if (!text.empty()) CItemNameAutoCompleteManager::GetInstance().Find(text.c_str(), matches);
    // An empty field and a text without matches end the same way: the old suggestions are removed
    // and the list is hidden.
    if (matches.empty())
    {
        HideCompletionList();
        return;
    }
    // Cleared first so that suggestions for the previous text do not stay in the list.
    InvokeOn(kSearchClip, "ClearInputSearchListContents", VScaleformValueArg());
    ShowNameCompletionList(matches);
    InvokeOn(kSearchClip, "SetInputSearchListVisible", VScaleformValueArg{true});
    m_bSearchListVisible = true;
}

void ExchangeDialog_cl::OnClickExchangeInputSearchList(const VOnExternalInterfaceCall& call)
{
    HideCompletionList();
    m_SearchCondition.itemId = IntArg(call, 0);
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(static_cast<uint32_t>(m_SearchCondition.itemId));
    if (!item)
    {
        // An unknown id is taken back, so a later search does not ask for an item the tables lack.
        m_SearchCondition.itemId = 0;
        return;
    }
    // Cleared first so that an item without a script row shows an empty field, not the letters
    // typed before.
    m_strSearchText.clear();
    if (const tb_item_script* script = tables->FindItemScript(item->Item_Script_ID))
        m_strSearchText = std::u16string(script->itemName.c_str());
    SetInputText();
}

void ExchangeDialog_cl::OnClickExchangeSearchPageBtn(const VOnExternalInterfaceCall& call)
{
    const int32_t page = IntArg(call, 0);
    // Pages count from 1, and m_iSearchPageCount is the last one that may be asked for.
    if (page <= 0 || page > m_iSearchPageCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnClickExchangeSearchPageBtn: no page %d of %d", page,
                                          m_iSearchPageCount);
        return;
    }
    if (page == m_SearchCondition.page) return;
    // With unchanged filters the new page belongs to the list on screen. Otherwise it could mean
    // the old search or the new one, so the player is asked.
    if (!m_SearchCondition.Differs(m_LastSearchCondition))
    {
        RequestSearch(m_SearchCondition, page);
        return;
    }
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(kPopupChangedFilters, kPopupChangedFilters,
                   [page](int32_t button)
                   {
                       // The window is found again: the box may outlive its movie.
                       ExchangeDialog_cl* dialog = FindDialog<ExchangeDialog_cl>();
                       if (dialog) dialog->AnswerChangedFilters(button, page);
                       return true;
                   });
}

// Button 0 takes the edited filters and starts at page 1, as the page number belonged to the old
// results. Button 1 goes back to the filters last sent and opens the page that was clicked. Other
// buttons change nothing.
void ExchangeDialog_cl::AnswerChangedFilters(int32_t button, int32_t page)
{
    if (button == 0)
        RequestSearch(m_SearchCondition, 1);
    else if (button == 1)
    {
        // Copied before the request, because RequestSearch redraws the form from this condition.
        m_SearchCondition.CopyFrom(m_LastSearchCondition);
        RequestSearch(m_SearchCondition, page);
    }
}
