#pragma once
// The table look-ups the UI texts and the message box read. The game table manager serves them (it sets the
// hooks, rows of UITextTablesHooks.inc, once its tables are loaded); an unbound hook finds nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "GameClient/System/Hook.h"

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

struct UITextTables
{
#define QM_HOOK_OWNER_NAME "UITextTables"
#define QM_HOOK_ROWS "GameClient/UI/Framework/UITextTablesHooks.inc"
#include "GameClient/System/HookStructBody.inc"
};

UITextTables& GetUITextTables();
