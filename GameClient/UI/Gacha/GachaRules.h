#pragma once
// What the inventory and both gacha windows test before a gacha item is used: room for its prizes in the
// inventory that receives them, and whether its group's use period is over. Also the ticket's look.
#include <cstdint>
#include <functional>
#include <string>

class VisCallback_cl;

struct tb_Item;
struct tb_Item_Classify;
struct tb_Random_Get_Group;

namespace GachaRules
{
// The use kind of a gacha item's tb_Item row.
constexpr uint16_t kGachaUseKind = 5;
// The presentation kinds of a gacha group.
constexpr int32_t kKindPlain = 0;
constexpr int32_t kKindAkashic = 1;
constexpr int32_t kKindBrooch = 2;
constexpr int32_t kKindNormal = 3;
// A plural use opens at most this many at once.
constexpr int32_t kMaxPluralCount = 10;
// The pop-ups of a use: no room for the prizes, the use period over.
constexpr uint16_t kNoRoomPopup = 45301;
constexpr uint16_t kPeriodOverPopup = 45302;
// The plural button's label, "{0}" the count.
constexpr uint16_t kPluralLabelText = 45313;
// The act sounds of both windows play in this mode.
constexpr int32_t kActSoundMode = 4;
// The confirming button of their pop-ups.
constexpr int32_t kConfirmButton = 0;

// The confirmation pop-up of a use by presentation kind; 0 for a kind that has none.
uint16_t ConfirmPopupOf(int32_t kind);

// Start-up hands the gacha windows the server clock (0 while the client has none) and the engine callback on
// which the in-game panel closes its transient windows (the video events), which closes them too.
void SetServerClock(std::function<int64_t()> clock);
void SetTransientCloseCallback(VisCallback_cl* callback);
VisCallback_cl* TransientCloseCallback();

// Whether the inventory that receives the prizes (by the item's category: 94 the room's cube, 55 the bag, 106
// the costumes, any other the cash tab) has an n-th empty slot; a missing window has none.
bool HasPrizeRoom(const tb_Item_Classify& classify, int32_t n);
// The item's gacha group, by its random-get group id; null without one.
const tb_Random_Get_Group* FindGroup(const tb_Item& item);
// Whether the group may no longer be used: its period flag is 1 and the server time is past the end of its end
// date in local time (00:00 of the following day still counts). Without a server time nothing is over.
bool IsUsePeriodOver(const tb_Random_Get_Group& group);
// The player's count of the item in the inventory, capped at the plural limit; 0 without the inventory.
int32_t PluralCount(int32_t itemId);
// The icon path ("<icon>.png") and the name of the item's text row; empty without one.
std::u16string IconPath(const tb_Item& item);
std::u16string ItemName(const tb_Item& item);
} // namespace GachaRules
