#pragma once
// Dialog type 72 of the in-game panel (movie "gacharesult"): the items a gacha draw gave. So far it keeps the
// drawn items and shows them; the window itself grows with its feature. The panel creates it and gives it its
// movie.
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class GachaResultDialog_cl : public UIObjectOf<GachaResultDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "GachaResultDialog_cl";
    static constexpr int32_t kDialogType = 72;
    static constexpr DialogSlot kSlot{
        {u"gacharesult"}, {}, DialogSlot::kDialogModalFlags | DialogSlot::kHoldCursor, DialogSlot::kOnDemand};

    struct Result
    {
        int32_t itemId = 0;
        int32_t count = 0;
        bool operator==(const Result&) const = default;
    };

    void ClearResults() { m_results.clear(); }
    void AddResult(int32_t itemId, int32_t count) { m_results.push_back({itemId, count}); }
    const std::vector<Result>& GetResults() const { return m_results; }
    // Shows the drawn items; an opening shows them too.
    void ShowResults();
    void Open(VTypedObject* arg) override;

private:
    std::vector<Result> m_results;
};
