#pragma once
// The local player's quick bindings beside attacks and skills, acting on the player passed in: the consumable
// items of the four item slots, the record cards of the five card slots and, outside mazes, the gestures of the
// gesture slots with the test that decides whether one may start now and its end. The slots themselves are the
// skill list's; nothing is kept here.
#include <cstdint>

class CMyPlayer;
struct tb_Gesture;

class LocalPlayerQuickActions
{
public:
    static bool ActionUseQuickItem(int32_t slot);
    static bool ActionAkashic(CMyPlayer& me, int32_t slot);
    static bool ActionGesture(CMyPlayer& me, int32_t slot);
    static bool IsCanGesture(CMyPlayer& me, const tb_Gesture* gesture);
    static void EndGesture(CMyPlayer& me);
    // The record-card switch: while it is off (nothing turns it on) the record cards cannot be used from the quick
    // slots, and the hot-key bar shows its cards of kinds 1 and 2 as unusable.
    static bool AreRecordCardsUsable();
};
