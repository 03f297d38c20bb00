#pragma once
// The developer console command "ItemRecords": what the client keeps of the player's item-side records, one log
// line per question ("ItemRecords>> ..."):
//   ItemRecords credit <key>        the NPC credit of a credit key: grade, points and count
//   ItemRecords shop <id>           a shop item's purchase count and benefit mark, in the first and second map
//   ItemRecords exchange            the search results, the interest list and the own registrations
//   ItemRecords sockets <server id> an item's gems by socket slot
//   ItemRecords brooches <server id> an item's fifteen brooch ids
//   ItemRecords use <kind>          the use count of a use kind
//   ItemRecords league <slot>       the server id of the item in a slot of the league's inventory
//   ItemRecords titles              the worn titles of the local player and how many titles are owned and open
//   ItemRecords slots <kind>        the filled slots of a container kind (slot:item x count) and its open rows
#include <memory>

#include "Platform/Engine/VAction.h"

class ItemRecordsAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ItemRecordsAction>(); }
    bool Do(const VArgList& args) override;
};

