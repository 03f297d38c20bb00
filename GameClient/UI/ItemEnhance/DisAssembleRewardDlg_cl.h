#pragma once
// Dialog type 70 of the in-game panel (movie "division"). What is built of it yet is the list of what a dismantling
// gave, which it shows as its result; the window itself grows with its feature. The panel creates it and gives it
// its movie.
#include <cstdint>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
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

    // Shows what the dismantling gave ("SetResult", one call per entry).
    void ShowResult(const std::vector<STDisassembleEntry>& entries);
    const std::vector<STDisassembleEntry>& GetShownResult() const { return m_shown; }

private:
    std::vector<STDisassembleEntry> m_shown;
};
