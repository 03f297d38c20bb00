// The models, animation sets and transition tables of every open class's base parts, loaded once per process
// after a world has loaded so that players of a class share them, and let go when the client leaves for the
// lobby or shuts down.
#include "GameClient/GameObject/Player/PlayerClassResources.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisAnimSequenceSet_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/OS/WinFormat.h"

#include <array>

namespace
{
// One base part's slot. The smart pointers keep the mesh and animation set alive while the slot
// holds them; the transition table is kept only as a file name.
struct ClassPart
{
    VSmartPtr<VDynamicMesh> mesh;
    VSmartPtr<VisAnimSequenceSet_cl> animations;
    std::string transitions;
};

// By class number and base part number.
using ClassTable = std::array<std::array<ClassPart, CEquipItem::kBasePartCount + 1>, tb_Character_Info::kLastClass + 1>;

// The table is built on the first call. Its dimensions are one larger than the highest class and
// part numbers, so both index it directly without subtracting 1.
ClassTable& Table()
{
    static ClassTable table;
    return table;
}

bool g_classResourcesPreloaded = false;

// Guards the indexing of the table: part 0 has a place in the array but is refused, as is a class
// outside the first to last range.
bool ValidSlot(int32_t classId, int32_t basePart)
{
    return classId >= tb_Character_Info::kFirstClass && classId <= tb_Character_Info::kLastClass && basePart >= 1 &&
           basePart <= CEquipItem::kBasePartCount;
}

// Swaps whatever follows the last dot, so "x_District.Anim" with ".xml" gives "x_District.xml"; a
// name without a dot just gets the ending appended.
std::string WithEnding(const std::string& name, const char* ending)
{
    const size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ending;
}
} // namespace

// Loads the meshes, animation sets and transition tables of the base parts of every open class once per
// process; later calls return at once until the release. Always true.
bool PlayerClassResources::PreloadCharacterClassResources(bool)
{
    if (g_classResourcesPreloaded) return true;
    g_classResourcesPreloaded = true;
    CGeneral* general = CGeneral::GetInstance();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!general || !tables) return true;
    for (int32_t classId = tb_Character_Info::kFirstClass; classId <= tb_Character_Info::kLastClass; ++classId)
    {
        if (!general->IsClassOpen(static_cast<uint8_t>(classId))) continue;
        const tb_Character_Info* row =
            tables->FindCharacterInfo(static_cast<uint16_t>(classId * tb_Character_Info::kClassRowStep));
        if (!row) continue;
        // Part numbers start at 1, and a part id of 0 means the class row names no part there, so
        // that slot stays empty.
        for (int32_t part = 1; part <= CEquipItem::kBasePartCount; ++part)
            if (const uint32_t partId = row->BasePartId(part); partId != 0)
                LoadClassPartResources(static_cast<int32_t>(partId), classId, part);
    }
    return true;
}

// Fills one slot from the part's table row, replacing what it held. An invalid slot or unknown
// part id leaves the table as it was. It neither reads nor sets the preloaded flag.
void PlayerClassResources::LoadClassPartResources(int32_t partId, int32_t classId, int32_t basePart)
{
    if (!ValidSlot(classId, basePart)) return;
    const tb_Character_Parts* row = GameTableManager::GetInstance()->FindCharacterParts(static_cast<uint16_t>(partId));
    if (!row) return;
    ClassPart& slot = Table()[static_cast<size_t>(classId)][static_cast<size_t>(basePart)];
    const std::string model = WideToStdString(row->modelFile.c_str());
    const std::string animation = WideToStdString(row->animationFile.c_str());
    slot.mesh = VDynamicMesh::LoadDynamicMesh(OS::Format("%s.model", model.c_str()).c_str());
    // The world kind at load time picks the animation file, and the slot keeps that choice until
    // it is loaded again or released.
    const bool maze = GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze;
    const std::string animationFile = OS::Format(maze ? "%s.Anim" : "%s_District.Anim", animation.c_str());
    const std::string listFile = WithEnding(animationFile, ".xml");
    // The .Anim file is preferred; the .xml list of the same base name is tried only when it is
    // missing. With neither, the slot has no animations.
    if (Vision::File.Exists(animationFile))
        slot.animations = new VisAnimSequenceSet_cl(animationFile.c_str());
    else
        slot.animations = Vision::File.Exists(listFile) ? new VisAnimSequenceSet_cl(listFile.c_str()) : nullptr;
    // Clearing first keeps a reloaded slot from holding an old name when no animation set was
    // found.
    slot.transitions.clear();
    if (slot.animations) slot.transitions = OS::Format("%s_District.vTransition", model.c_str());
}

void PlayerClassResources::ReleaseCharacterClassResources()
{
    // Assigning an empty table drops the slots' references; a mesh still referenced elsewhere
    // lives on. Resetting the flag lets the next preload fill the table again.
    Table() = ClassTable{};
    g_classResourcesPreloaded = false;
}

bool PlayerClassResources::AreClassResourcesPreloaded()
{
    return g_classResourcesPreloaded;
}

PlayerClassResources::ClassPartResources PlayerClassResources::GetClassPartResources(int32_t classId, int32_t basePart)
{
    if (!ValidSlot(classId, basePart)) return {};
    const ClassPart& slot = Table()[static_cast<size_t>(classId)][static_cast<size_t>(basePart)];
    // Names are copied out, so the result stays valid after a release.
    return {slot.mesh ? slot.mesh->GetFilename() : "", slot.animations ? slot.animations->GetFilename() : "",
            slot.transitions};
}
