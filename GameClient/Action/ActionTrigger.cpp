/*
 * Walks the header fields shared by the trigger kinds in file order, then passes the same visitor
 * to the kind's own list, so one walk covers both.
 */
#include "GameClient/Action/ActionTrigger.h"

#include "GameClient/Action/TriggerFieldReader.h"

bool ActionTrigger::ReadFromChunk(VChunkFile& file, int16_t version)
{
    TriggerFieldReader reader(file, version);
    VisitFields(reader);
    return true;
}

void ActionTrigger::VisitFields(TriggerFieldVisitor& io)
{
    io("m_szName", m_szName);
    io.LowWord("m_nIndex", m_nIndex);
    io("m_fStart", m_fStart);
    io("m_fEnd", m_fEnd);
    io.From(204, [&] {
        io("m_nFilterLow", m_nFilterLow);
        io("m_nFilterHigh", m_nFilterHigh);
    });
    VisitKindFields(io);
}
