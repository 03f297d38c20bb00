/*
 * Lets the player pick one title from each of two lists, choosing separately which titles are
 * selected and which are displayed. RefreshTitleList copies the four current ids from CTitleList
 * into members, and the list callbacks change just those copies and redraw what depends on them.
 * The confirm button sends all four ids to the server and closes the dialog; cancel closes it
 * without sending. Since Open reads CTitleList again, choices that were not sent are dropped the
 * next time the dialog opens.
 */
#include "GameClient/UI/Character/TitleDialog_cl.h"

#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <cstdio>
#include <utility>

namespace
{
constexpr uint16_t kNoTitleText = 2002;
constexpr uint16_t kPositiveLineText = 39951;
constexpr uint16_t kNegativeLineText = 39952;
constexpr size_t kTitleNameLength = 127;
constexpr size_t kValueLength = 31;
constexpr size_t kDisplayedLength = 511;
constexpr int32_t kFirstList = 0;
constexpr int32_t kSecondList = 1;
// A title whose row carries this value stays off the lists until it is owned.
constexpr uint8_t kHiddenTitle = 1;
constexpr uint8_t kPercentOption = 1;
// Option ids below kNumberedCodes are looked up this much higher: 18 reads row 218, while 1018 is
// used as it is.
constexpr int32_t kOptionCodeShift = 200;
constexpr int32_t kNumberedCodes = 1000;
constexpr const char16_t* kUnknownTitleText = u"???";

std::u16string TitleNumberText(uint16_t number)
{
    char text[16];
    // Pads to three digits: 7 becomes 007 and 1234 stays 1234. The largest uint16_t has five
    // digits, so the buffer is ample.
    std::snprintf(text, sizeof(text), "%03d", static_cast<int32_t>(number));
    return OS::Utf8ToUtf16(text);
}

bool IsTitleShown(const CTitleList::TitleInfo& title)
{
    return title.state == CTitleList::kOpen || title.state == CTitleList::kOwned;
}

// One option line: the positive template for a value above 0 when there is one, else the other.
std::u16string TitleOptionLine(float value, const std::u16string& positive, const std::u16string& negative,
                          const std::u16string& optionText, const std::u16string& valueText)
{
    // A value of 0 or below takes the negative template, and so does a positive value when the
    // positive template is empty.
    const std::u16string& line = value > 0.0f && !positive.empty() ? positive : negative;
    // The template receives the option text first and the value second. An empty template gives an
    // empty line instead of being formatted.
    return line.empty() ? std::u16string{} : FormatText(std::u16string_view(line), {optionText, valueText});
}

std::u16string TitleOptionValueText(const CTitleList::TitleOption& option)
{
    const int32_t code = option.statId < kNumberedCodes ? option.statId + kOptionCodeShift : option.statId;
    const tb_Option_String* row = GameTableManager::GetInstance()->FindOptionString(static_cast<uint16_t>(code));
    if (!row) return {};
    const std::u16string number = FormatUINumber(option.value, 2, true, true);
    // The percent sign is added before the cut, so the limit of 31 covers it too.
    return BoundedText(row->f5_6[0] == kPercentOption ? number + u"%" : number, kValueLength);
}

// Must turn the id into a row code exactly as TitleOptionValueText does; otherwise a line could
// pass this test and then show an empty value.
bool HasTitleOptionRow(const CTitleList::TitleOption& option)
{
    const int32_t code = option.statId < kNumberedCodes ? option.statId + kOptionCodeShift : option.statId;
    return GameTableManager::GetInstance()->FindOptionString(static_cast<uint16_t>(code)) != nullptr;
}

// An acquired title names its options with their values, a revealed one hides both behind "???".
std::u16string TitleDescription(const CTitleList::TitleInfo& title, const tb_Title_String& texts)
{
    const std::u16string positive = GetUIString(kPositiveLineText);
    const std::u16string negative = GetUIString(kNegativeLineText);
    std::u16string description;
    // Descriptions and options are paired by index, so the shorter list sets the number of lines.
    const size_t lines = std::min(title.descriptions.size(), title.options.size());
    for (size_t k = 0; k < lines; ++k)
    {
        const CTitleList::TitleOption& option = title.options[k];
        if (title.state == CTitleList::kOwned)
        {
            // An option without effect or without a row is skipped together with its line break,
            // leaving no blank line.
            if (option.value == 0.0f || !HasTitleOptionRow(option)) continue;
            description += TitleOptionLine(option.value, positive, negative, title.descriptions[k], TitleOptionValueText(option));
        }
        else
        {
            // The value still picks the template here, so a revealed title shows whether an option
            // is positive although its name and amount are hidden. Zero values are not skipped in
            // this branch.
            description += TitleOptionLine(option.value, positive, negative, kUnknownTitleText, kUnknownTitleText);
        }
        description += u"\n";
    }
    if (title.state == CTitleList::kOwned)
        description += u"\n" + std::u16string(texts.texts[1]) + u"\n\n" + std::u16string(texts.texts[2]);
    else
        description += u"\n???\n" + std::u16string(texts.texts[2]);
    return description;
}
} // namespace

// A list callback with fewer arguments than it reads does nothing.
const MovieCallbackRows<TitleDialog_cl> TitleDialog_cl::kCallbacks = {
    {"onClickTitleEvent", MovieCallback<TitleDialog_cl>::kAnyArgs, &TitleDialog_cl::OnClickTitleEvent},
    {"onClickTitleCancleEvent", MovieCallback<TitleDialog_cl>::kAnyArgs, &TitleDialog_cl::OnClickTitleCancleEvent},
    {"onClickFirstTitleList", MovieCallback<TitleDialog_cl>::kAnyArgs, &TitleDialog_cl::OnClickFirstTitleList},
    {"onClickSecondTitleList", MovieCallback<TitleDialog_cl>::kAnyArgs, &TitleDialog_cl::OnClickSecondTitleList},
    {"onClickFirstTitleListCheckBtn", MovieCallback<TitleDialog_cl>::kAnyArgs, &TitleDialog_cl::OnClickFirstTitleListCheckBtn},
    {"onClickSecondTitleListCheckBtn", MovieCallback<TitleDialog_cl>::kAnyArgs, &TitleDialog_cl::OnClickSecondTitleListCheckBtn},
};

// Id 0 means no title in all four members, matching the first entry of BuildList.
void TitleDialog_cl::ClearAll()
{
    m_displayed1 = 0;
    m_displayed2 = 0;
    m_selected1 = 0;
    m_selected2 = 0;
}

void TitleDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The fixed texts go to the movie once, while the lists are rebuilt on each Open, because
    // titles may have changed in between.
    if (!(GetRuntimeFlags() & kRuntimeTextsSent))
    {
        SetTitleText();
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTextsSent);
    }
    RefreshTitleList();
}

void TitleDialog_cl::SetTitleText() const
{
    // The eight texts are matched by position; text 908 fills two of them.
    InvokeRoot("SetTitleText",
               VScaleformValueArg{BoundedText(GetUIString(903), kTitleNameLength), GetUIString(908), GetUIString(908),
                                  GetUIString(3), GetUIString(2), GetUIString(2003), GetUIString(60), GetUIString(912)});
}

std::vector<TitleDialog_cl::TitleListEntry> TitleDialog_cl::BuildList(int32_t list)
{
    // The first entry has id 0 and the no-title text, so choosing it removes the title of that
    // list.
    std::vector<TitleListEntry> entries{{0, BoundedText(GetUIString(kNoTitleText), kTitleNameLength), {}, false}};
    for (const CTitleList::TitleInfo* title : CTitleList::GetInstance().GetSortedTitles())
    {
        // The kept value of a title decides which of the two lists it belongs to. Titles without a
        // table row cannot supply an id or number and are left out.
        if (!title || !title->row || title->kept != list) continue;
        if (title->row->f6 == kHiddenTitle && title->state != CTitleList::kOwned) continue;
        entries.push_back({static_cast<int32_t>(title->row->id),
                           title->state == CTitleList::kNotOpen ? std::u16string(kUnknownTitleText) : title->name,
                           TitleNumberText(title->row->f5), title->state == CTitleList::kOwned});
    }
    return entries;
}

void TitleDialog_cl::SendList(const char* function, const std::vector<TitleListEntry>& entries) const
{
    std::vector<VScaleformValue> values;
    // The list is sent flat, four values per entry in the order id, name, number, acquired: two
    // entries make eight values. The movie has no other separator, so this order and count must
    // not change on one side alone.
    for (const TitleListEntry& entry : entries)
        values.insert(values.end(), {VScaleformValue(entry.titleId), VScaleformValue(entry.name),
                                     VScaleformValue(entry.numberText), VScaleformValue(entry.acquired)});
    InvokeRoot(function, VScaleformValueArg(std::move(values)));
}

void TitleDialog_cl::RefreshTitleList()
{
    // Returns before the members are loaded, so with no root clip the selection stays as it was.
    if (GetMovieValue(kRootClip).IsUndefined()) return;
    // Old entries and texts are cleared first, then the lists are filled, and the selection comes
    // last because it refers to entries that must already be in the lists.
    InvokeRoot("SetFirstListClear");
    InvokeRoot("SetSecondListClear");
    SetFirstMainText(0);
    SetSecondMainText(0);
    SendList("SetFirstTitleList", BuildList(kFirstList));
    // The no-title entry alone is still a list: the player can take the second title off.
    SendList("SetSecondTitleList", BuildList(kSecondList));
    const CTitleList& titles = CTitleList::GetInstance();
    // Overwrites unsent choices with the titles currently in effect and on display.
    m_selected1 = titles.GetEffectTitle(0);
    m_selected2 = titles.GetEffectTitle(1);
    m_displayed1 = titles.GetDisplayTitle(0);
    m_displayed2 = titles.GetDisplayTitle(1);
    RefreshSelection();
}

// Sends the whole state of the four ids: marked rows, check boxes, both description panes and the
// combined title line.
void TitleDialog_cl::RefreshSelection() const
{
    InvokeRoot("SetListSelected", VScaleformValueArg{VScaleformValue(m_selected1), VScaleformValue(m_selected2)});
    InvokeRoot("SetListCheckSelected",
               VScaleformValueArg{VScaleformValue(m_displayed1), VScaleformValue(m_displayed2)});
    SetFirstMainText(m_selected1);
    SetSecondMainText(m_selected2);
    SetMainTitle(m_displayed1, m_displayed2);
}

void TitleDialog_cl::SetFirstMainText(int32_t titleId) const
{
    SetMainText("SetFirstMainText", titleId);
}

void TitleDialog_cl::SetSecondMainText(int32_t titleId) const
{
    SetMainText("SetSecondMainText", titleId);
}

void TitleDialog_cl::SetMainText(const char* function, int32_t titleId) const
{
    std::u16string name;
    std::u16string description;
    // An id without a title, as 0 is meant to be, leaves both strings empty, and sending them
    // clears the pane.
    if (const CTitleList::TitleInfo* title = CTitleList::GetInstance().GetTitle(titleId))
    {
        name = title->state == CTitleList::kNotOpen ? std::u16string(kUnknownTitleText) : title->name;
        const tb_Title_String* texts =
            GameTableManager::GetInstance()->FindTitleString(static_cast<uint32_t>(titleId));
        if (texts && title->state != CTitleList::kNotOpen) description = TitleDescription(*title, *texts);
    }
    InvokeRoot(function, VScaleformValueArg{name, description});
}

// Displayed title 1's name, then two spaces and displayed title 2's name, each when revealed or acquired.
void TitleDialog_cl::SetMainTitle(int32_t displayed1, int32_t displayed2) const
{
    const CTitleList& titles = CTitleList::GetInstance();
    std::u16string text;
    // A displayed title that is not open yet adds nothing to the line.
    if (const CTitleList::TitleInfo* first = titles.GetTitle(displayed1); first && IsTitleShown(*first)) text = first->name;
    if (const CTitleList::TitleInfo* second = titles.GetTitle(displayed2); second && IsTitleShown(*second))
        text += u"  " + second->name;
    InvokeRoot("SetMainTitle", VScaleformValueArg{BoundedText(std::move(text), kDisplayedLength)});
}

// Toggle would open a closed dialog, so the open state is tested first.
void TitleDialog_cl::CloseIfOpen()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (IsOpen() && panel) panel->Toggle(kDialogType, nullptr);
}

// The server decides whether the titles may be worn.
void TitleDialog_cl::OnClickTitleEvent(const VOnExternalInterfaceCall&)
{
    if (GetMovieValue(kRootClip).IsUndefined()) return;
    // Selected ids go first, displayed ids second. CTitleList is not changed here, and the dialog
    // closes without waiting for an answer.
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_CHARACTER_UPDATE_TITLE(m_selected1, m_selected2,
                                                                                  m_displayed1, m_displayed2);
    CloseIfOpen();
}

void TitleDialog_cl::OnClickTitleCancleEvent(const VOnExternalInterfaceCall&)
{
    CloseIfOpen();
}

void TitleDialog_cl::OnClickFirstTitleList(const VOnExternalInterfaceCall& call)
{
    // The callback row accepts any number of arguments, so the count is tested here before Arg(0)
    // is read.
    if (call.m_iArgCount < 1) return;
    m_selected1 = call.Arg(0).GetInt();
    // Choosing a row also displays that title, replacing an earlier check box choice in this list.
    // Choosing the no-title entry sets both ids to 0.
    m_displayed1 = m_selected1;
    RefreshSelection();
}

void TitleDialog_cl::OnClickSecondTitleList(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    m_selected2 = call.Arg(0).GetInt();
    // As in the first list, the displayed title follows the chosen row; the first list's ids stay
    // untouched.
    m_displayed2 = m_selected2;
    RefreshSelection();
}

void TitleDialog_cl::OnClickFirstTitleListCheckBtn(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 2) return;
    // The arguments are the title id and the new state of its box; unchecking stores 0. The
    // selected id does not change, so a player can have one title selected and display another, or
    // none.
    m_displayed1 = call.Arg(1).GetBool() ? call.Arg(0).GetInt() : 0;
    // Only the check marks and the title line depend on the displayed ids, so the marked rows and
    // descriptions are not sent again.
    InvokeRoot("SetListCheckSelected",
               VScaleformValueArg{VScaleformValue(m_displayed1), VScaleformValue(m_displayed2)});
    SetMainTitle(m_displayed1, m_displayed2);
}

void TitleDialog_cl::OnClickSecondTitleListCheckBtn(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 2) return;
    // Checking another box replaces the earlier id, so at most one title per list is displayed.
    // Both displayed ids are sent below, since the movie call takes them as a pair.
    m_displayed2 = call.Arg(1).GetBool() ? call.Arg(0).GetInt() : 0;
    InvokeRoot("SetListCheckSelected",
               VScaleformValueArg{VScaleformValue(m_displayed1), VScaleformValue(m_displayed2)});
    SetMainTitle(m_displayed1, m_displayed2);
}
