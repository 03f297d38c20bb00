// The chat tabs: the first four each show the line categories of their filter row, which the player edits in the
// check-box window of a right-clicked tab; the rows are kept per account in "chattingTabFilter.xml", several
// accounts in one file. The option box opens help, the blocked users and the chat options.
#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include <filesystem>
#include <string>

#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr const char* kFilterFileName = "chattingTabFilter.xml";
// The root name doubles as the format check: IsTabFilterFileValid accepts no other, and
// SaveTabFilter then starts a new document. Changing it drops the stored rows of every account in
// an existing file at the next load or save.
constexpr const char* kFilterRootName = "ChattingSetting_1.3";
// Tab buttons are numbered from 1; buttons 5 and 6 have no filter row.
constexpr int32_t kTabButtonCount = 6;
constexpr int32_t kHelpPage = 1201;
constexpr int32_t kBlockedUsersTab = 3;
constexpr int32_t kChatOptionPage = 6;

// The default rows: tab 0 shows everything but the combat lines 5 to 8, tabs 1 to 3 their own category.
constexpr std::array<std::array<bool, ChattingDialog_cl::kCategoryCount>, ChattingDialog_cl::kFilterTabCount>
    kDefaultRows = {{
        {true, true, true, true, true, false, false, false, false, true, true, true},
        {false, true, false, false, false, false, false, false, false, false, false, false},
        {false, false, true, false, false, false, false, false, false, false, false, false},
        {false, false, false, true, false, false, false, false, false, false, false, false},
    }};

// Account 7 gives "User_7". The prefix is needed because an XML element name may not begin with a
// digit.
std::string AccountElementName(int32_t account)
{
    return "User_" + std::to_string(account);
}

// Takes the 0-based tab index, not the button number: the row of tab button 1 is
// "chattingTabFilter0".
std::string TabElementName(int32_t tab)
{
    return "chattingTabFilter" + std::to_string(tab);
}

std::string CategoryAttributeName(int32_t category)
{
    return "Type" + std::to_string(category);
}

// Guards the index into m_tabFilter, which has four rows, while m_editTab can hold 0 to 5 after a
// left click.
bool IsFilterTab(int32_t tab)
{
    return tab >= 0 && tab < ChattingDialog_cl::kFilterTabCount;
}
} // namespace

// Only stores the path and the account; no row is read or changed until LoadTabFilter runs, so
// this comes before it.
void ChattingDialog_cl::SetTabFilterAccount(const std::string& rootFolder, int32_t accountNumber)
{
    m_tabFilterPath = rootFolder + "/UserData/" + kFilterFileName;
    m_accountNumber = accountNumber;
}

// Sets the rows in memory and sends them to the movie, but leaves the file alone. Without a movie
// the rows are still reset, since only ApplyTabFilter gives up then.
void ChattingDialog_cl::ResetTabFilter()
{
    m_tabFilter = kDefaultRows;
    for (int32_t tab = 0; tab < kFilterTabCount; ++tab)
        ApplyTabFilter(tab);
}

void ChattingDialog_cl::ApplyTabFilter(int32_t tab) const
{
    if (!IsFilterTab(tab) || GetMovieValue(kRootClip).IsUndefined()) return;
    InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    if (!movie) return;
    VScaleformValue row;
    movie->CreateArray(row);
    for (const bool shown : m_tabFilter[static_cast<size_t>(tab)])
        row.PushBack(VScaleformValue(shown));
    // The movie gets two arguments, the 0-based tab and an array of 12 booleans whose position is
    // the category.
    InvokeRoot("SetChattingOption", VScaleformValueArg{VScaleformValue(tab), row});
}

// Looks no deeper than the root element. An account or tab missing below it does not make the file
// invalid; LoadTabFilter deals with those itself.
bool ChattingDialog_cl::IsTabFilterFileValid() const
{
    TiXmlDocument document;
    if (!document.LoadFile(m_tabFilterPath.c_str())) return false;
    const TiXmlElement* root = document.RootElement();
    return root && std::string(root->Value()) == kFilterRootName;
}

void ChattingDialog_cl::LoadTabFilter()
{
    // The defaults go in first, so whatever the file lacks keeps its default, and both early saves
    // below write the default rows.
    ResetTabFilter();
    if (!IsTabFilterFileValid())
    {
        SaveTabFilter();
        return;
    }
    TiXmlDocument document;
    document.LoadFile(m_tabFilterPath.c_str());
    const TiXmlElement* account = document.RootElement()->FirstChildElement(AccountElementName(m_accountNumber).c_str());
    if (!account)
    {
        // The file itself is good here, so this save adds the account with the default rows and
        // keeps the other accounts' elements.
        SaveTabFilter();
        return;
    }
    for (int32_t tab = 0; tab < kFilterTabCount; ++tab)
    {
        const TiXmlElement* element = account->FirstChildElement(TabElementName(tab).c_str());
        if (!element) continue;
        for (int32_t category = 0; category < kCategoryCount; ++category)
        {
            // In a tab element that exists, a category without its attribute counts as shown,
            // whatever the default row says. One that has the attribute starts from 0 and is shown
            // only if a number above 0 is read, so "0" hides it and "1" shows it.
            int value = 1;
            if (element->Attribute(CategoryAttributeName(category).c_str()))
            {
                value = 0;
                element->QueryIntAttribute(CategoryAttributeName(category).c_str(), &value);
            }
            m_tabFilter[static_cast<size_t>(tab)][static_cast<size_t>(category)] = value > 0;
        }
    }
    // ResetTabFilter has already sent the defaults to the movie, so the rows read from the file
    // must be sent again to replace them.
    for (int32_t tab = 0; tab < kFilterTabCount; ++tab)
        ApplyTabFilter(tab);
}

// Reads the file anew and rewrites only this account's element, so the rows of the other accounts
// in it survive. If the file cannot be read or has another root, the document starts over with
// this account alone.
void ChattingDialog_cl::SaveTabFilter() const
{
    const std::string path = m_tabFilterPath;
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    if (IsTabFilterFileValid() && document.LoadFile(path.c_str()))
        root = document.RootElement();
    else
        root = document.SetRootElement(kFilterRootName);
    TiXmlElement* account = root->FirstChildElement(AccountElementName(m_accountNumber).c_str());
    // The old tab elements must go first: new ones are added at the end, and LoadTabFilter takes
    // the first of each name, so it would go on finding the old values.
    if (account)
        account->Clear();
    else
        account = root->InsertEndChild(AccountElementName(m_accountNumber).c_str());
    for (int32_t tab = 0; tab < kFilterTabCount; ++tab)
    {
        TiXmlElement* element = account->InsertEndChild(TabElementName(tab).c_str());
        for (int32_t category = 0; category < kCategoryCount; ++category)
            element->SetAttribute(CategoryAttributeName(category).c_str(),
                                  m_tabFilter[static_cast<size_t>(tab)][static_cast<size_t>(category)] ? 1 : 0);
    }
    // With an error code the call does not throw when the folder cannot be made; the failure shows
    // when SaveFile cannot write.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!document.SaveFile(path.c_str()))
        CDebugLog::GetInstance()->ShowLog(0, "ChattingDialog_cl::SaveTabFilter>> cannot write(%s)", path.c_str());
}

void ChattingDialog_cl::_OnChattingTabButtonClick(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    const int32_t tab = call.Arg(0).GetInt() - 1;
    // Buttons 5 and 6 are accepted too and leave m_editTab at 4 or 5, where check boxes have no
    // effect. A number outside 1 to 6 keeps the tab chosen before.
    if (tab >= 0 && tab < kTabButtonCount) m_editTab = tab;
}

// The fifth tab button has no filter row: its right-click opens no check boxes, which would edit nothing.
void ChattingDialog_cl::_OnTabButtonRightClick(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1 || GetMovieValue(kRootClip).IsUndefined()) return;
    const int32_t tab = call.Arg(0).GetInt() - 1;
    if (!IsFilterTab(tab)) return;
    m_editTab = tab;
    // Here the 12 states go as separate arguments in category order, not as one array as in
    // ApplyTabFilter.
    VScaleformValueArg row(kCategoryCount);
    for (uint32_t category = 0; category < kCategoryCount; ++category)
        row.Set(category, VScaleformValue(m_tabFilter[static_cast<size_t>(tab)][category]));
    InvokeRoot("SetCheckBoxOpen", row);
    CDebugLog::GetInstance()->ShowLog(1, "onTabButtonRightClick iTabIdx:%d", tab);
}

// While a tab without a filter row is the edited one, a check box changes nothing.
void ChattingDialog_cl::_OnCheckBoxWinCheckBtnChange(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 2) return;
    const int32_t category = call.Arg(0).GetInt();
    if (category < 0 || category >= kCategoryCount) return;
    if (!IsFilterTab(m_editTab))
    {
        CDebugLog::GetInstance()->ShowLog(1, "ChattingDialog_cl::OnCheckBoxWinCheckBtnChange no filter row(%d)",
                                          m_editTab);
        return;
    }
    const bool selected = call.Arg(1).GetBool();
    bool& shown = m_tabFilter[static_cast<size_t>(m_editTab)][static_cast<size_t>(category)];
    // Compared before the assignment, because shown refers to the stored row itself. The movie is
    // told only of a real change, while the file is written either way.
    const bool changed = shown != selected;
    shown = selected;
    if (changed) ApplyTabFilter(m_editTab);
    SaveTabFilter();
    CDebugLog::GetInstance()->ShowLog(1, "onCheckBoxWinCheckBtnChange iTabType:%d, bIsselected:%s", category,
                                      selected ? "true" : "false");
}

void ChattingDialog_cl::_OnOptionBoxBtnClick(const VOnExternalInterfaceCall& call)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (call.m_iArgCount < 1 || !panel) return;
    switch (call.Arg(0).GetInt())
    {
    case 0:
        if (auto* help = panel->Find<HelpDialog_cl>()) help->SelectHelp(kHelpPage);
        break;
    case 1:
        if (auto* community = panel->Find<CommunityDialog_cl>())
        {
            // Toggle would close a community window that is already open, so it runs only for a
            // closed one; the tab is selected in both cases.
            if (!community->IsOpen()) panel->Toggle(CommunityDialog_cl::kDialogType, nullptr);
            community->SelectTab(kBlockedUsersTab);
        }
        break;
    case 2:
        if (auto* option = panel->Find<OptionDialog_cl>())
        {
            if (option->IsOpen())
                option->SelectPage(kChatOptionPage);
            else
            {
                // A closed option window is given its page before Toggle opens it; an open one
                // switches page directly and is not toggled.
                option->SetPageToOpen(kChatOptionPage);
                panel->Toggle(OptionDialog_cl::kDialogType, nullptr);
            }
        }
        break;
    default: break;
    }
}
