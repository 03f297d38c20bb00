#pragma once
// The UI texts and pop-ups a test gives, as rows of tb_UI_String and tb_UI_PopUp. Load writes both tables into
// the table folder the manager has loaded (a folder of empty tables of its own when there is none) and loads every
// table again, so that the program reads them from the table manager as it reads its own files; the records
// handed out before are gone. A missing text is missing, as in the shipped tables.
#include "GameClient/Table/TableRecords.h"
#include "tests/Support/TempDir.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace Testing
{
// A pop-up with its number of buttons, the text ids of its message, its title and its buttons.
tb_UI_PopUp PopUpRow(uint16_t id, uint8_t buttonCount = 0, uint16_t textId = 0, uint16_t titleId = 0,
                     std::array<uint16_t, 3> buttonTextIds = {});

class UITextRows
{
public:
    UITextRows();
    ~UITextRows();
    UITextRows(const UITextRows&) = delete;
    UITextRows& operator=(const UITextRows&) = delete;

    void Load() const;

    std::map<uint16_t, std::u16string> texts;
    std::map<uint16_t, tb_UI_PopUp> popups;

private:
    std::string LoadedTableFolder() const;

    TempDir m_root;
};
} // namespace Testing
