/*
 * Applies QM_INSTANTIATE_RECORD to the types QM_CHARACTER_RECORDS lists, and defines the Reset
 * chain, where each derived record resets its base part first.
 */
#include "GameClient/Network/Records/CharacterRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_CHARACTER_RECORDS(QM_INSTANTIATE_RECORD)

void STCharInfo::Reset()
{
    // The stats, the title ids and the league are left as the last message set them.
    charId = 0xFFFFFFFF;
    base = {};
    myRoomId = 0;
    level = 1;
    shownItem1 = {};
    shownItem2 = {};
    // Assigning {} here would leave 0 in the slots, where a fresh record has -1.
    equipItems.fill(-1);
    costumeItems.fill(-1);
    equipValue = 0;
    protectState = 0;
    extraValue = 0;
    privateShop = {};
    fp = {};
    echelonId = 0;
    echelonValue = 0;
    stanceState = 0;
    stateFlags = 0;
    // Reading appends, so three buffs kept here and two read next would make five.
    buffs.clear();
    lastFlag = 0;
}

void STCharInfoEx::Reset()
{
    STCharInfo::Reset();
    position.worldId = 0;
    position.worldKey = 0;
    position.direction = 0;
    superArmor = 0;
    superArmorMax = 0;
}

void STMyCharInfoEx::Reset()
{
    STCharInfoEx::Reset();
    exp = 0;
    amounts = {};
    timeValue = 0;
    flags = {};
    accountFlag = 0;
    accountText.clear();
    value1 = 0;
    value2 = 0;
}
