#pragma once
// A record the frame asks for many times over under the same id (the current maze's row), looked up once and kept
// until the id changes or the tables load again, a load freeing every record handed out before.
#include "GameClient/Table/GameTableManager.h"

#include <cstdint>

template <class Record> class KeptRecord
{
public:
    const Record* Find(TableLookupKey<Record> id)
    {
        const uint32_t loads = GameTableManager::GetLoadCount();
        if (m_looked && m_id == id && m_loads == loads) return m_record;
        m_record = GameTableManager::GetInstance()->Find<Record>(id);
        m_id = id;
        m_loads = loads;
        m_looked = true;
        return m_record;
    }

private:
    const Record* m_record = nullptr;
    TableLookupKey<Record> m_id{};
    uint32_t m_loads = 0;
    bool m_looked = false;
};
