#pragma once
// Dialog type 84 of the in-game panel (movie "itemOptionChange"). What is built of it yet is what the server's
// option-change and rank-change answers do to the inventory item; the window itself grows with its feature. The
// panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class RandomOptionChangeDlg_cl : public UIObjectOf<RandomOptionChangeDlg_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RandomOptionChangeDlg_cl";
    static constexpr int32_t kDialogType = 84;
    static constexpr DialogSlot kSlot{{u"itemOptionChange"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The inventory item of the record's server id takes the record's five options and is redrawn; the movie is
    // told ("ResultItemOptionChange").
    void ResultItemOptionChange(const STItemInfo& item);
    // The same after a rank change ("ResultItemRankChange"), with the result and the value of the answer.
    void ResultItemRankChange(uint8_t result, int16_t value, const STItemInfo& item);

private:
    // False (with a log line) when the inventory holds no item of the server id.
    static bool TakeOptions(const STItemInfo& item, const char* caller);
};
