#pragma once
// Writes a trigger's fields into its chunk, each only when the file's version holds it: the tools' and tests'
// side of the trigger reader.
#include "GameClient/Action/TriggerFieldVisitor.h"

class ActionTrigger;
class VChunkFile;

class TriggerFieldWriter : public TriggerFieldVisitor
{
public:
    TriggerFieldWriter(VChunkFile& file, int16_t version) : m_file(file), m_version(version) {}

    void Field(const char* name, uint8_t& value) override;
    void Field(const char* name, int16_t& value) override;
    void Field(const char* name, int32_t& value) override;
    void Field(const char* name, uint32_t& value) override;
    void Field(const char* name, float& value) override;
    void Text(const char* name, char* text, size_t size) override;
    void LowWord(const char* name, int16_t& value) override;
    void UnusedDWord() override;
    void Derived(float&, float) override {}
    bool Includes(int32_t from, int32_t before) const override;

private:
    VChunkFile& m_file;
    int16_t m_version;
};

// One trigger in a chunk of its own: its 16-bit kind, its header and its fields.
void WriteActionTrigger(VChunkFile& file, ActionTrigger& trigger, int16_t version);
