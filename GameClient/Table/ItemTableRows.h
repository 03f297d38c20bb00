#pragma once
// An item that a script hands the player gets its table rows here, from its id.
class CItem;

// Attaches the item's "tb_Item" row and its script row; an item without a row or classify row keeps what it
// had. A classify row of type 0 makes the item's type 0.
void SetupItemTableRows(CItem& item);
