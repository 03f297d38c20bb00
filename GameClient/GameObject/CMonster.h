#pragma once
// A monster of the world. What is built of it yet is its place in the character hierarchy, so that the kinds
// of monster (the defensive weapons among them) are engine classes of their own.
#include "GameClient/GameObject/CMoverEx.h"

class CMonster : public CMoverEx
{
    V_DECLARE_DYNCREATE(CMonster)

public:
    static constexpr uint8_t kObjectTypeMonster = 2;

    CMonster() { SetType(kObjectTypeMonster); }
};
