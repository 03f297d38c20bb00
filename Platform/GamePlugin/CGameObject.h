#pragma once
// The game plug-in's identity part of every game object: object id, object type, status word, name and
// sector. The plug-in sets id and type when the object is initialised.
#include <cstdint>
#include <string>

class CGameObject
{
public:
    virtual ~CGameObject() = default;

    uint32_t GetID() const { return m_id; }
    void SetID(uint32_t id) { m_id = id; }
    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t type) { m_type = type; }

    uint32_t GetStatus() const { return m_status; }
    void SetStatus(uint32_t bits) { m_status |= bits; }
    void ClearStatus(uint32_t bits) { m_status &= ~bits; }
    uint32_t IsStatus(uint32_t bits) const { return m_status & bits; }
    void ResetStatus() { m_status = 0; }

    int16_t GetSector() const { return m_sector; }
    void SetSector(int16_t sector) { m_sector = sector; }

    // UTF-8; the wide form is converted at the boundary.
    const std::string& GetName() const { return m_name; }
    void SetName(const char* name) { m_name = name ? name : ""; }
    void SetNameW(const char16_t* name);

private:
    uint32_t m_id = 0xFFFFFFFFu;
    uint8_t m_type = 0xFF;
    uint32_t m_status = 0;
    int16_t m_sector = -1;
    std::string m_name;
};
