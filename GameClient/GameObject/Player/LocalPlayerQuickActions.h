#pragma once
// The local player's quick bindings beside attacks and skills, acting on its player: the consumable
// items of the four item slots, the record cards of the five card slots and, outside mazes, the gestures of the
// gesture slots with the test that decides whether one may start now and its end. The slots themselves are the
// skill list's; nothing but the player is kept here.
#include <cstdint>

class CMyPlayer;
struct tb_Gesture;

class LocalPlayerQuickActions
{
public:
    explicit LocalPlayerQuickActions(CMyPlayer& owner) : m_owner(owner) {}

    static bool ActionUseQuickItem(int32_t slot);
    bool ActionAkashic(int32_t slot);
    bool ActionGesture(int32_t slot);
    bool IsCanGesture(const tb_Gesture* gesture);
    void EndGesture();
    // The record-card switch: while it is off (nothing turns it on) the record cards cannot be used from the quick
    // slots, and the hot-key bar shows its cards of kinds 1 and 2 as unusable.
    static bool AreRecordCardsUsable();

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
};
