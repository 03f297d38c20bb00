#pragma once
// The item slots of a dialog (inventory, bank, equipment, the item-process dialogs).
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "GameClient/UI/Widgets/VUserInterfaceSlotArray.h"

using VUserInterfaceItemArray = VUserInterfaceSlotArray<VUserInterfaceItem>;
