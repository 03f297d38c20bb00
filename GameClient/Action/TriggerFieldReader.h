#pragma once
// Reads a trigger's fields from its open chunk, each only when the file's version holds it. After the first
// failed read nothing more is read, so the remaining fields keep their defaults.
#include "GameClient/Action/TriggerFieldVisitor.h"

class VChunkFile;

class TriggerFieldReader : public TriggerFieldVisitor
{
public:
    TriggerFieldReader(VChunkFile& file, int16_t version) : m_file(file), m_version(version) {}

    bool IsGood() const { return m_good; }

    void Field(const char* name, uint8_t& value) override;
    void Field(const char* name, int16_t& value) override;
    void Field(const char* name, int32_t& value) override;
    void Field(const char* name, uint32_t& value) override;
    void Field(const char* name, float& value) override;
    void Text(const char* name, char* text, size_t size) override;
    void LowWord(const char* name, int16_t& value) override;
    void UnusedDWord() override;
    void Derived(float& target, float value) override { target = value; }
    bool Includes(int32_t from, int32_t before) const override;

private:
    template <class T>
    void ReadValue(T& value);

    VChunkFile& m_file;
    int16_t m_version;
    bool m_good = true;
};
