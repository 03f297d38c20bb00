/*
 * Turns a test's maps of texts and pop-ups into two table files and has the table manager load
 * them with the rest of their folder. Load lets LoadedTableFolder choose and prepare the folder
 * before it writes, because preparing the own folder writes every table empty and would wipe the
 * rows. The destructor takes the rows out of the manager again if it still reads from the own
 * folder.
 */
#include "tests/Support/UITextRows.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableConfig.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace Testing
{
namespace
{
template <class Record> void WriteTableInto(const std::string& tableFolder, std::string_view tableName,
                                            const std::vector<Record>& records)
{
    const std::string path = tableFolder + "/" + TableConfig::LocalizedName(tableName) + ".res";
    const std::string contents = MakeTableFile(records);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(contents.data(),
                                                                   static_cast<std::streamsize>(contents.size()));
}
} // namespace

tb_UI_PopUp PopUpRow(uint16_t id, uint8_t buttonCount, uint16_t textId, uint16_t titleId,
                     std::array<uint16_t, 3> buttonTextIds)
{
    tb_UI_PopUp row;
    row.id = id;
    row.buttonCount = buttonCount;
    row.buttonTextIds = buttonTextIds;
    row.messageTextId = textId;
    row.titleTextId = titleId;
    return row;
}

UITextRows::UITextRows() = default;

UITextRows::~UITextRows()
{
    // A manager that reads from another folder keeps its tables, even when Load wrote the two
    // tables there.
    if (GameTableManager::GetInstance()->GetTableRoot() != TableRoot(m_root)) return;
    TempDir empty;
    WriteEmptyTables(empty);
    // The manager's root now names a folder that is deleted as this scope ends, which is why
    // LoadedTableFolder looks on the disk before it reuses a root.
    GameTableManager::GetInstance()->LoadAll(TableRoot(empty));
}

std::string UITextRows::LoadedTableFolder() const
{
    // Tables a test loaded itself (CharacterTables) keep theirs; a folder gone with its test is not reused. The
    // own folder is written anew, in the language the test has set by now.
    const std::string& loaded = GameTableManager::GetInstance()->GetTableRoot();
    if (!loaded.empty() && loaded != TableRoot(m_root) && std::filesystem::exists(loaded + "/Data_c.res"))
    {
        CGeneral::GetInstance()->m_iFileArchive = 0;
        return loaded;
    }
    WriteEmptyTables(m_root);
    return TableRoot(m_root);
}

void UITextRows::Load() const
{
    std::vector<tb_UI_String> textRows;
    for (const auto& [id, text] : texts)
    {
        tb_UI_String row;
        row.id = id;
        row.text = text;
        textRows.push_back(row);
    }
    std::vector<tb_UI_PopUp> popupRows;
    // The id written is the pop-up's own and the map key only orders the rows, unlike the texts
    // above, whose key becomes the id.
    for (const auto& [id, popup] : popups)
        popupRows.push_back(popup);
    const std::string folder = LoadedTableFolder();
    WriteTableInto(folder, "tb_UI_String", textRows);
    WriteTableInto(folder, "tb_UI_PopUp", popupRows);
    EXPECT_TRUE(GameTableManager::GetInstance()->LoadAll(folder));
}
} // namespace Testing
