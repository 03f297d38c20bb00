/*
 * Feeds the help movie with topic titles, categories and texts, and passes the player's clicks
 * back to the help state. A load of the movie runs through ProcessToggleReservation, which sends
 * the topic list and then selects the kept topic again. A click comes in through kCallbacks, has
 * its text looked up by id and marks the topic as read. The selected id outlives the movie, while
 * the mark for the sent search label is dropped with the movie's callbacks.
 */
#include "GameClient/UI/Help/HelpDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <map>

namespace
{
constexpr uint16_t kHelpSearchText = 49501;
constexpr const char* kHelpWindowSound = "Window_Normal";
constexpr int32_t kHelpOpenSound = 2;
constexpr int32_t kHelpCloseSound = 3;
// With packed data the movie reads the topic's text file itself, from its place beside the movie.
constexpr int32_t kPackedArchive = 2;
constexpr const char16_t* kPackedHelpFolder = u"..\\Localization\\help\\";
constexpr size_t kHelpPathLength = 511;

void PlayHelpWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kHelpWindowSound, variant);
}

// Returns the description as it stands unless m_iFileArchive is 2. In that case the description
// serves as a file name: "a.txt" becomes "..\Localization\help\a.txt", passed on with a bound of
// 511 characters.
std::u16string HelpTopicText(const tb_Help& row)
{
    const std::u16string description(row.description);
    if (CGeneral::GetInstance()->m_iFileArchive != kPackedArchive) return description;
    return BoundedText(kPackedHelpFolder + description, kHelpPathLength);
}
} // namespace

const MovieCallbackRows<HelpDialog_cl> HelpDialog_cl::kCallbacks = {
    {"onClickHelpContents", 1, &HelpDialog_cl::OnClickHelpContents},
    {"onSearchFocusIn", MovieCallback<HelpDialog_cl>::kAnyArgs, &HelpDialog_cl::OnSearchFocusIn},
    {"onSearchFocusOut", MovieCallback<HelpDialog_cl>::kAnyArgs, &HelpDialog_cl::OnSearchFocusOut},
    MovieCallback<HelpDialog_cl>::Ignored("HelpPadPosition"),
};

void HelpDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The mark is set only when the call reports success, so an Open that comes before the movie
    // is ready leaves the label to be sent by a later one.
    if (!m_staticTextSent && InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kHelpSearchText))}))
        m_staticTextSent = true;
    PlayHelpWindowSound(kHelpOpenSound);
}

void HelpDialog_cl::Close()
{
    // Cleared here as well as on focus-out, so IsSearchFocused does not stay true for a closed
    // dialog if the movie sends no focus-out.
    m_searchFocused = false;
    UIObjectOf::Close();
    PlayHelpWindowSound(kHelpCloseSound);
}

void HelpDialog_cl::ClearAll()
{
    m_searchFocused = false;
}

void HelpDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    AddHelpContents();
    // The list has to be in the movie before a topic in it can be selected; id 0 means that no
    // topic was asked for.
    if (m_selectedHelpId != 0) SelectHelp(m_selectedHelpId);
}

void HelpDialog_cl::UnregisterCallbacks()
{
    // A movie loaded later has not had the label, so the next Open must send it again.
    m_staticTextSent = false;
    UIObjectOf::UnregisterCallbacks();
}

// The whole list each time: the movie keeps what it was given before.
void HelpDialog_cl::AddHelpContents() const
{
    if (!HasFlashRoot()) return;
    const auto topics = CHelpDataManager::GetInstance().GetEntries();
    for (const auto& [helpId, entry] : topics)
    {
        if (!entry.row) continue;
        InvokeRoot("AddHelpContents",
                   VScaleformValueArg{VScaleformValue(GetUIString(entry.row->titleTextId)),
                                      VScaleformValue(GetUIString(entry.row->categoryTextId)), VScaleformValue(helpId)});
    }
}

void HelpDialog_cl::SelectHelp(int32_t helpId)
{
    // Stored before anything can return: if the movie is not there yet, ProcessToggleReservation
    // selects this id once it has loaded.
    m_selectedHelpId = helpId;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!IsOpen() && panel) panel->Toggle(kDialogType, nullptr);
    if (!HasFlashRoot()) return;
    InvokeRoot("ReduceCategoryTree");
    InvokeRoot("SelectHelpContents", VScaleformValueArg{VScaleformValue(helpId)});
}

void HelpDialog_cl::OnClickHelpContents(const VOnExternalInterfaceCall& call)
{
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kTopicClickPopup);
    if (!HasFlashRoot()) return;
    const int32_t helpId = call.Arg(0).GetInt();
    CHelpDataManager& help = CHelpDataManager::GetInstance();
    const CHelpDataManager::HelpStateEntry* entry = help.FindEntry(helpId);
    // An unknown id, or an entry without a table row, changes neither the text shown nor the read
    // state.
    if (!entry || !entry->row) return;
    InvokeRoot("SetHelpDescText", VScaleformValueArg{VScaleformValue(HelpTopicText(*entry->row))});
    help.MarkHelpRead(helpId);
}

void HelpDialog_cl::OnSearchFocusIn(const VOnExternalInterfaceCall&)
{
    m_searchFocused = true;
}

void HelpDialog_cl::OnSearchFocusOut(const VOnExternalInterfaceCall&)
{
    m_searchFocused = false;
}
