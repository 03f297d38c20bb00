#pragma once
// Dialog type 40 of the in-game panel (movie "help"): the help browser. It lists every help topic of the
// character's help state in the movie's category tree (the search and the tree are the movie's), shows the text
// of the topic the player clicks and tells the help state that the topic was read. The manager, the minimap's
// alarm and the dialogs' help buttons open it at a topic; the topic is kept and selected again after every load
// of the movie.
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class HelpDialog_cl : public UIObjectOf<HelpDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelpDialog_cl";
    static constexpr int32_t kDialogType = 40;
    static constexpr DialogSlot kSlot{{u"help"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "HelpDialog";
    static constexpr const char* kLoadCallback = "onLoadHelp";
    static const MovieCallbackRows<HelpDialog_cl> kCallbacks;
    // The help pop-up asked for at every click on a topic (it shows once).
    static constexpr int32_t kTopicClickPopup = 315;

    void Open(VTypedObject* arg) override;
    void Close() override;
    void ClearAll() override;
    void ProcessToggleReservation() override;
    void UnregisterCallbacks() override;

    // Every topic of the help state, in ascending id, as the movie lists them.
    void AddHelpContents() const;
    // Keeps the topic, opens the dialog when it is closed and selects the topic in the movie.
    void SelectHelp(int32_t helpId);
    int32_t GetSelectedHelpId() const { return m_selectedHelpId; }
    // Whether the search field holds the text focus (Enter then types there, not in the chat).
    bool IsSearchFocused() const { return m_searchFocused; }

private:
    void OnClickHelpContents(const VOnExternalInterfaceCall& call);
    void OnSearchFocusIn(const VOnExternalInterfaceCall& call);
    void OnSearchFocusOut(const VOnExternalInterfaceCall& call);

    bool m_searchFocused = false;
    int32_t m_selectedHelpId = 0;
    bool m_staticTextSent = false;
};
