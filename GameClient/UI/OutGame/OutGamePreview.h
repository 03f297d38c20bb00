#pragma once
// What the three character screens share in dressing and placing their preview players.
#include <cstdint>

class CPlayer;
class hkvVec3;
struct tb_Character_Info;

// The most a preview turns in one frame of a mouse drag, in degrees.
constexpr float kMaxPreviewDragStep = 18.0f;

// The character row a class is created from: row 100 of the class's rows; null when it is missing.
const tb_Character_Info* FindCreationCharacterInfo(int32_t classId);
// Empties the equipment slots that dressing a preview fills again.
void UndressPreview(CPlayer& player);

// Equips the item in the slot its classification gives (with its sub-model set when asked); false, and
// nothing equipped, when the item or its classification has no row.
bool EquipPreviewItem(CPlayer& player, int32_t itemId, uint8_t upgrade, bool withSubModels);
// The weapon of a character record: nothing for -1 or a missing row.
void EquipPreviewWeapon(CPlayer& player, int32_t itemId, uint8_t upgrade);
// Whether the item's row marks it as hiding the hair.
bool ItemHidesHair(int32_t itemId);
// The position (and orientation) of the lobby scene's object with the key; false when there is none.
bool FindLobbyAnchor(const char* key, hkvVec3& position, hkvVec3* orientation = nullptr);
// The outline every previewed character gets.
void InitPreviewOutline(CPlayer& player);
// An instance of the effect file at the position, unless the name is empty or "0" or the file is missing.
void CreatePreviewParticleEffect(const char* file, const hkvVec3& position);
