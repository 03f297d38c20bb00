#pragma once
// Dialog type 70 of the in-game panel (movie "division"): what an extended disassembly gave, one entry per
// disassembled item: the source item, the item received and how many, and the ether. The reply handler opens it
// and hands it the list; a list that arrives while the movie loads is kept and shown once the movie is up. Its
// only control closes it.
#include <cstdint>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class DisAssembleRewardDlg_cl : public UIObjectOf<DisAssembleRewardDlg_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "DisAssembleRewardDlg_cl";
    static constexpr int32_t kDialogType = 70;
    static constexpr DialogSlot kSlot{
        {u"division"}, {}, DialogSlot::kCursor | DialogSlot::kEscape | DialogSlot::kAliveOnly, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "DisAssembleDlg";
    static constexpr const char* kLoadCallback = "onLoadDivision";
    static const MovieCallbackRows<DisAssembleRewardDlg_cl> kCallbacks;
    // The movie shows this many entries; each takes this many places of the value list.
    static constexpr size_t kShownEntries = 10;
    static constexpr size_t kValuesPerEntry = 8;

    void OnValueRegistered(const char* name) override;
    void ProcessToggleReservation() override;
    bool OnEnterEvent() override;
    void Close() override;

    // Shows the entries (an empty list does nothing) and keeps a copy of them.
    void SetResult(const std::vector<STDisassembleEntry>& entries);
    const std::vector<STDisassembleEntry>& GetShownResult() const { return m_shown; }

private:
    void OnClickDARConfirmbtn(const VOnExternalInterfaceCall& call);

    std::vector<STDisassembleEntry> m_shown;
};
