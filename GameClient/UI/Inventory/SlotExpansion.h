#pragma once
// The expansion steps of the inventory's tabs and of the cube inventory, which one table prices: what a page's four
// locked blocks show, and the purchase of the next block. One definition for both windows.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"

class QuillmarshUIBase_cl;

namespace SlotExpansion
{
constexpr int32_t kBlocksPerPage = 4;
constexpr uint16_t kPayWithItemPopup = 327;
constexpr uint16_t kLevelTooLowPopup = 328;
constexpr uint16_t kNoPayingItemPopup = 329;

// What the page's blocks show, the block of the highest step first: the level a step needs (from level 2), whether
// the player has reached it, and the icon of an item that pays for it.
struct PageTexts
{
    std::array<std::u16string, kBlocksPerPage> texts{};
    std::array<std::u16string, kBlocksPerPage> icons{};
    std::array<bool, kBlocksPerPage> enabled{};
};
// The steps from the highest down, of the row group (an inventory tab 0 to 2, or the cube); steps below 0 show
// nothing.
PageTexts TextsOfSteps(int32_t highestStep, int32_t group);

// The window's root clip shows the page's locked blocks and what each shows ("SetSlotExpand", "SetSlotExpandText",
// "SetSlotExpandIcon", "SetSlotExpandColorEnabled").
void ShowPage(const QuillmarshUIBase_cl& window, int32_t lockedBlocks, const PageTexts& page);

// The step's row (its id taken as a byte); null without one.
const tb_Inven_Slot_Extend* StepRow(int32_t step);
// Buys the container's next block with the step's price: a level the player lacks asks nothing of the server
// (box 328), gold or cash the player lacks does nothing, an item the bag lacks is named (box 329), and an item
// the bag holds is asked about first (box 327). The log lines, when given, name the gold and the cash purchase.
void BuyNextBlock(const tb_Inven_Slot_Extend::Step& step, uint8_t containerKind, const char* goldLog = nullptr,
                  const char* cashLog = nullptr);
} // namespace SlotExpansion
