#pragma once
// The table look-ups the UI texts and the message box read. The game table manager serves them (it sets the
// hooks once its tables are loaded); a hook that is not set finds nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The fields of a tb_UI_PopUp row that the message box reads.
struct UIPopupRow
{
    uint16_t id = 0;
    uint8_t buttonCount = 0;
    uint16_t buttonTextIds[3] = {};
    uint8_t timeFormat = 0; // 1: minutes and seconds
    uint8_t duration = 0;   // seconds; 0: the tb_Time row below
    uint8_t timeRowId = 0;
    uint16_t textId = 0;
    uint16_t titleId = 0;
};

// One row of tb_NameFilter: match type 1 is a whole-name match, any other a match anywhere.
struct UINameFilterRow
{
    int32_t id = 0;
    uint8_t matchType = 0;
    std::u16string word;
};

struct UITextTables
{
    // tb_UI_String: the row's text, or null when the row is missing.
    std::function<const std::u16string*(uint16_t id)> findUIString;
    std::function<std::optional<UIPopupRow>(uint16_t popupId)> getUIPopUp;
    // tb_Time: the row's float value.
    std::function<std::optional<float>(int32_t id)> getTimeValue;
    // tb_item_Title_Value: the UI text id of the row.
    std::function<std::optional<uint16_t>(int32_t id)> getTitleValueTextId;
    // tb_Character_Info: the UI text id named by the row's text field.
    std::function<std::optional<uint16_t>(uint16_t id)> getCharacterInfoTextId;
    // tb_NameFilter rows in id order; the walk stops when `visit` returns false.
    std::function<void(const std::function<bool(const UINameFilterRow&)>& visit)> forEachNameFilterRow;
};

UITextTables& GetUITextTables();
