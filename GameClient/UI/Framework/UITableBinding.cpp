/*
 * Connects the UI's text look-ups to the game tables by storing two lambdas that query the manager
 * at call time, so no table is copied here.
 */
#include "GameClient/UI/Framework/UITableBinding.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/UITextTables.h"

void BindUITextTables(GameTableManager& tables)
{
    UITextTables& ui = GetUITextTables();
    ui.findUIString = [&tables](uint16_t id) -> const std::u16string*
    {
        const tb_UI_String* row = tables.FindUIString(id);
        // Points into the table row itself, so the result is usable only while that row stays in
        // place.
        return row ? &row->text : nullptr;
    };
    ui.getUIPopUp = [&tables](uint16_t popupId) -> std::optional<UIPopupRow>
    {
        const tb_UI_PopUp* row = tables.GetUIPopUp(popupId);
        if (!row) return std::nullopt;
        UIPopupRow popup;
        popup.id = row->id;
        popup.buttonCount = row->buttonCount;
        // The row's array may hold at most three ids, the size of the target; places it does not
        // fill stay 0.
        for (size_t i = 0; i < row->buttonTextIds.size(); ++i)
            popup.buttonTextIds[i] = row->buttonTextIds[i];
        popup.timeFormat = row->timeFormat;
        popup.duration = row->durationSeconds;
        popup.timeRowId = row->timeId;
        popup.textId = row->messageTextId;
        popup.titleId = row->titleTextId;
        return popup;
    };
}
