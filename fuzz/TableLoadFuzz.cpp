// The table file reader under every table's typed load: the first two bytes pick the table (little-endian,
// modulo the number of tables plus one, the last being "Data_c"), the rest is that table's file in a data root
// whose other tables are whole and empty. The load reads what the file holds and no more, and ends.
#include "fuzz/FuzzHome.h"
#include "fuzz/FuzzTarget.h"

#include "GameClient/Table/GameTableManager.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <memory>
#include <string>
#include <string_view>

namespace
{
struct DataRoot
{
    DataRoot()
    {
        Testing::WriteEmptyTables(dir);
        emptyTable = dir.Read("Table/" + std::string(GameTableManager::GetTableNames().front()) + ".res");
        emptyDataC = dir.Read("Table/Data_c.res");
    }
    const Testing::TempDir& home = Fuzz::Home(); // first: the configuration below writes beside itself
    Testing::TempDir dir;
    Testing::LooseTableConfig config;
    std::string emptyTable;
    std::string emptyDataC;
};

DataRoot& GetDataRoot()
{
    static DataRoot root;
    return root;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    DataRoot& root = GetDataRoot();
    const auto names = GameTableManager::GetTableNames();
    const size_t choice = static_cast<size_t>(data[0] | data[1] << 8) % (names.size() + 1);
    const bool dataC = choice == names.size();
    const std::string name = dataC ? "Data_c" : names[choice];
    Testing::WriteTableFile(root.dir, name, std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
    {
        const auto tables = std::make_unique<GameTableManager>();
        tables->LoadAll(Testing::TableRoot(root.dir));
    }
    OS::Testing::TakeShownMessages();
    Testing::WriteTableFile(root.dir, name, dataC ? root.emptyDataC : root.emptyTable);
    return 0;
}
