#include "GameClient/Table/ItemTableRows.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "Platform/GamePlugin/CItem.h"

void SetupItemTableRows(CItem& item)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables->GetItem(item.GetID());
    if (!row) return;
    const tb_Item_Classify* classify = tables->FindItemClassify(row->Item_Classify);
    if (!classify) return;
    if (classify->itemType == 0) item.SetType(0);
    item.SetTblItem(row);
    item.SetTblScript(tables->FindItemScript(row->Item_Script_ID));
}
