#pragma once
// The characters that the graphic options reach when one of them is applied: the local player's character,
// then the other players, the monsters, the NPCs, the record-card summons and the interactive objects, each kind
// in id order.
#include <vector>

class CMover;
class CObjectMng;

void CollectGraphicOptionCharacters(const CObjectMng& objects, std::vector<CMover*>& out);
