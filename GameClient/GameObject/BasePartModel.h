#pragma once
// A character's base part dressed from a parts row of its own kind (NPC parts, record-card parts): the body
// becomes the character's own mesh, any other part an item entity of its own.
#include <cstdint>
#include <string>

class CItem;
class CMoverEx;

// The body item type, whose model is the character's mesh.
constexpr uint8_t kBasePartBodyItemType = 8;

// The base part's item of the type and id with the model; the body plays the animation, another part keeps it
// as its animation path when one is given. Null for a base part outside 1 to 6.
CItem* DressBasePart(CMoverEx& mover, uint8_t basePart, uint8_t itemType, uint32_t id, const std::string& model,
                     const std::string& animation);
