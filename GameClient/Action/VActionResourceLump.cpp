/*
 * Reads an action-data file chunk by chunk into actions with their triggers and extra lists, then
 * numbers the attack judgments for lookup. Reload drives this: LoadFromFile fills the lists, and
 * NumberAttackJudgments builds the map from them. The map holds raw pointers to triggers that the
 * actions own, so it has to be rebuilt or cleared whenever the actions change. Jump curves come
 * from files of their own, through LoadJumpData.
 */
#include "GameClient/Action/VActionResourceLump.h"

#include "GameClient/Action/ActionTriggerFactory.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisError.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <strings.h>

namespace
{
constexpr int16_t kLowestRefusedVersion = 200;
// Files from this version on hold one more short in each action; reading it from an older file
// would shift every field after it.
constexpr int16_t kVersionParamE = 235;
constexpr int16_t kVersionExtraC = 241;

bool ReadDWords(VChunkFile& file, uint32_t* values, size_t count)
{
    return file.Read(values, count * sizeof(uint32_t));
}
} // namespace

VActionResourceLump::~VActionResourceLump()
{
    Unload();
}

bool VActionResourceLump::Reload()
{
    const std::string path = GetPathWithoutLeadingSlash();
    const bool read = LoadFromFile(path.c_str());
    // Size and numbering are worked out after a failed read too, because the lump keeps whatever
    // actions it has.
    SetNewMemSize(sizeof(VAnimationInfo) * m_aActions.size());
    NumberAttackJudgments();
    return read;
}

bool VActionResourceLump::Unload()
{
    // The map goes first, since it points at triggers that the next line releases.
    m_mapAttackJudgment.clear();
    m_aActions.clear();
    m_aJumpCurves.clear();
    return true;
}

void VActionResourceLump::AddMemorySize(size_t& uniqueSize, size_t&)
{
    uniqueSize += sizeof(VAnimationInfo) * m_aActions.size();
}

bool VActionResourceLump::LoadFromFile(const char* path)
{
    VChunkFile file;
    if (!file.Open(path) || !file.OpenChunk())
        return false;
    // The version opens the outer chunk, which stays open; the action count, the values and the
    // actions follow inside it, each in a chunk of its own.
    if (!file.ReadShort(m_nVersion))
        return false;
    if (m_nVersion <= kLowestRefusedVersion)
    {
        Vision::Error.Warning("VActionResourceLump::LoadFromFile>> Wrong version file : %s(%d)", path, m_nVersion);
        return false;
    }

    int32_t actionCount = 0;
    if (!file.OpenChunk() || !file.ReadInt(actionCount))
        return false;
    file.CloseChunk();

    int32_t valueCount = 0;
    if (!file.OpenChunk() || !file.ReadInt(valueCount) || !file.HasRoomFor(valueCount, sizeof(uint32_t)))
        return false;
    m_aValues.assign(static_cast<size_t>(valueCount), 0);
    ReadDWords(file, m_aValues.data(), m_aValues.size());
    file.CloseChunk();

    if (!file.OpenChunk())
        return false;
    // Every action block takes more than one byte of the file, so a count beyond the bytes left is damage.
    if (!file.HasRoomFor(actionCount, 1))
    {
        CDebugLog::GetInstance()->ShowLog(0, "VActionResourceLump::LoadFromFile>> Wrong action count : %s(%d)", path,
                                          actionCount);
        return false;
    }
    m_aActions.clear();
    // The list gets its full length before any action is read, so when one fails, GetActionCount
    // still counts those after it, which keep their defaults.
    m_aActions.resize(static_cast<size_t>(actionCount));
    for (VAnimationInfo& action : m_aActions)
    {
        if (!ReadAction(file, action))
            return false;
    }
    file.CloseChunk();
    return true;
}

bool VActionResourceLump::ReadAction(VChunkFile& file, VAnimationInfo& action)
{
    // Most values pass through a local and are stored only when their read succeeds, so a failed
    // read leaves the action's default. The order of the reads is the file's layout.
    int16_t kind = 0, paramA = 0, paramB = 0, paramC = 0, paramE = 0, paramF = 0, unused = 0;
    file.ReadString(action.m_szName, sizeof action.m_szName);
    if (file.ReadShort(kind))
        action.m_nActionKind = kind;
    if (file.ReadShort(paramA))
        action.m_nParamA = paramA;
    file.ReadShort(action.m_nActionId);
    if (file.ReadShort(paramB))
        action.m_nParamB = paramB;
    if (file.ReadShort(paramC))
        action.m_nParamC = paramC;
    file.ReadFloat(action.m_fParam);
    if (m_nVersion >= kVersionParamE && file.ReadShort(paramE))
        action.m_nParamE = paramE;
    file.ReadFloat(action.m_fDuration);
    if (file.ReadShort(paramF))
    {
        action.m_nParamF = paramF;
        action.m_nParamFCopy = paramF;
    }
    file.ReadShort(unused);
    // A failed field read above does not end the action by itself; the result comes from the two
    // list readers, triggers first as in the file.
    return ReadTriggers(file, action) && ReadExtraLists(file, action);
}

bool VActionResourceLump::ReadTriggers(VChunkFile& file, VAnimationInfo& action)
{
    int32_t count = -1;
    if (!file.ReadInt(count) || (count > 0 && !file.HasRoomFor(count, kSmallestTriggerChunk)))
        return false;
    // An action without triggers is valid and not an error.
    if (count <= 0)
        return true;
    action.m_aTriggers.assign(static_cast<size_t>(count), nullptr);
    for (VSmartPtr<ActionTrigger>& slot : action.m_aTriggers)
    {
        if (!file.OpenChunk())
            return false;
        // The slot may stay null and still keeps its place in the list, so whoever walks the
        // triggers has to test each one.
        slot = ReadActionTrigger(file, m_nVersion);
        if (slot)
        {
            uint8_t& kindCount = action.m_aKindCount[slot->m_eKind];
            // The counter is one byte and stays at 255 instead of wrapping to 0.
            kindCount = static_cast<uint8_t>(std::min(kindCount + 1, 255));
        }
        file.CloseChunk();
    }
    return true;
}

bool VActionResourceLump::ReadExtraLists(VChunkFile& file, VAnimationInfo& action)
{
    // Each list is a count, followed by a chunk only when the count is above zero. The chunk is
    // opened and closed even when its content is not wanted, which takes the reader on to the next
    // count.
    int32_t countA = 0;
    if (!file.ReadInt(countA))
        return false;
    if (countA > 0)
    {
        if (!file.OpenChunk())
            return false;
        if (m_bLoadExtraLists == 1 && file.HasRoomFor(countA, sizeof(uint32_t) * 4))
        {
            action.m_aExtraA.resize(static_cast<size_t>(countA));
            for (std::array<uint32_t, 4>& record : action.m_aExtraA)
                ReadDWords(file, record.data(), record.size());
        }
        file.CloseChunk();
    }

    int32_t countB = 0;
    if (!file.ReadInt(countB))
        return false;
    if (countB > 0)
    {
        if (!file.OpenChunk())
            return false;
        int32_t inner = 0;
        // The chunk starts with the number of records per entry, the same for all entries: 2
        // entries of 3 records need 2 * 36 = 72 bytes. A negative number is refused before the
        // cast to size_t would make it huge.
        if (m_bLoadExtraLists == 1 && file.ReadInt(inner) && inner >= 0 &&
            file.HasRoomFor(countB, sizeof(uint32_t) * 3 * static_cast<size_t>(inner)))
        {
            action.m_aExtraB.assign(static_cast<size_t>(countB), std::vector<std::array<uint32_t, 3>>(inner));
            for (std::vector<std::array<uint32_t, 3>>& entry : action.m_aExtraB)
            {
                for (std::array<uint32_t, 3>& record : entry)
                    ReadDWords(file, record.data(), record.size());
            }
            // One more value per record follows the whole block of records, so 2 entries of 3 take
            // another 24 bytes.
            if (m_nVersion >= kVersionExtraC && file.HasRoomFor(countB, sizeof(uint32_t) * inner))
            {
                action.m_aExtraC.assign(static_cast<size_t>(countB), std::vector<uint32_t>(inner));
                for (std::vector<uint32_t>& entry : action.m_aExtraC)
                    ReadDWords(file, entry.data(), entry.size());
            }
        }
        file.CloseChunk();
    }
    return true;
}

// Numbers the attack judgments in file order from 1. An action with 3 of them takes 1 to 3 and
// leaves the counter at 4; 4 + 51 - 4 is 51, where the next action with judgments starts. Actions
// without any do not move the counter.
void VActionResourceLump::NumberAttackJudgments()
{
    m_mapAttackJudgment.clear();
    uint16_t number = 1;
    for (VAnimationInfo& action : m_aActions)
    {
        bool hadJudgment = false;
        for (VSmartPtr<ActionTrigger>& trigger : action.m_aTriggers)
        {
            if (!trigger || trigger->m_eKind != eTRIGGER_ATTACK_JUDGMENT)
                continue;
            // Trigger and map get the same number, so a judgment's m_nIndex can be passed to
            // FindAttackJudgment.
            trigger->m_nIndex = static_cast<int16_t>(number);
            m_mapAttackJudgment[static_cast<int16_t>(number)] = static_cast<AttackJudgmentTrigger*>(trigger.GetPtr());
            ++number;
            hadJudgment = true;
        }
        // Each action with attack judgments starts at the next 50k + 1.
        if (hadJudgment)
            number = static_cast<uint16_t>(number + 51 - number % 50);
    }
}

// The result carries no reference, so a caller that keeps it beyond an Unload needs one of its
// own.
AttackJudgmentTrigger* VActionResourceLump::FindAttackJudgment(int16_t number) const
{
    const auto found = m_mapAttackJudgment.find(number);
    return found == m_mapAttackJudgment.end() ? nullptr : found->second;
}

bool VActionResourceLump::LoadJumpData(const char* path)
{
    VChunkFile file;
    int16_t unused = 0;
    // The first short is read only to get past it; the curve lies in the chunk nested after it.
    if (!file.Open(path) || !file.OpenChunk() || !file.ReadShort(unused) || !file.OpenChunk())
        return false;
    JumpDataCurve curve;
    int32_t keyCount = 0;
    if (!file.ReadString(curve.m_szName, sizeof curve.m_szName) || !file.ReadInt(keyCount) ||
        !file.HasRoomFor(keyCount, sizeof(JumpDataCurve::Key)))
        return false;
    curve.m_aKeys.resize(static_cast<size_t>(keyCount));
    for (JumpDataCurve::Key& key : curve.m_aKeys)
    {
        file.ReadFloat(key.x);
        file.ReadFloat(key.y);
    }
    // Reached only once the name and key count are read, so a refused file adds nothing. Loading a
    // file twice adds its curve twice, and FindJumpCurve then returns the earlier one.
    m_aJumpCurves.push_back(std::move(curve));
    return true;
}

// The result points into the vector, so a later LoadJumpData may move the curves and leave it
// dangling.
const JumpDataCurve* VActionResourceLump::FindJumpCurve(const char* name) const
{
    for (const JumpDataCurve& curve : m_aJumpCurves)
    {
        if (strcasecmp(curve.m_szName, name ? name : "") == 0)
            return &curve;
    }
    return nullptr;
}
