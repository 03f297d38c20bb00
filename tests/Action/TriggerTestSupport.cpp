/*
 * Gives the action-data tests triggers with recognisable contents and a round trip through the
 * file format. A visitor writes a running number into the fields a trigger reports, the dump turns
 * those fields into a map by name, and the round trip writes a trigger into a memory chunk and
 * reads it back, so that a test can compare the two maps.
 */
#include "tests/Action/TriggerTestSupport.h"

#include "GameClient/Action/ActionTriggerFactory.h"
#include "Platform/Engine/VChunkFile.h"
#include "tools/ActionData/TriggerFieldText.h"
#include "tools/ActionData/TriggerFieldWriter.h"

#include <cstring>

namespace
{
class Filler : public TriggerFieldVisitor
{
public:
    // Stays within 2 to 251 however far the counter runs, so a byte never wraps to 0 or 1. A
    // counter of 2 stores 4.
    void Field(const char*, uint8_t& value) override { value = static_cast<uint8_t>(Next() % 250 + 2); }
    void Field(const char*, int16_t& value) override { value = static_cast<int16_t>(Next()); }
    void Field(const char*, int32_t& value) override { value = Next(); }
    void Field(const char*, uint32_t& value) override { value = static_cast<uint32_t>(Next()); }
    void Field(const char*, float& value) override { value = static_cast<float>(Next()) + 0.5f; }
    void Text(const char*, char* text, size_t size) override
    {
        const std::string filled = "T" + std::to_string(Next());
        std::strncpy(text, filled.c_str(), size - 1);
    }
    void LowWord(const char* name, int16_t& value) override { Field(name, value); }
    // Unused and derived values take no number, so they do not shift the numbers of the fields
    // after them.
    void UnusedDWord() override {}
    void Derived(float&, float) override {}
    bool Includes(int32_t, int32_t) const override { return true; }

private:
    int32_t Next() { return m_next++; }
    int32_t m_next = 2;
};
} // namespace

namespace Testing
{
VSmartPtr<ActionTrigger> MakeTrigger(int32_t kind)
{
    // The trigger arrives with one reference and the smart pointer adds its own. Releasing the
    // first leaves the pointer as sole owner; a null result is returned as an empty pointer.
    ActionTrigger* trigger = CreateActionTriggerOfKind(kind);
    VSmartPtr<ActionTrigger> held(trigger);
    if (trigger)
        trigger->Release();
    return held;
}

void FillEveryField(ActionTrigger& trigger)
{
    Filler filler;
    trigger.VisitFields(filler);
}

std::map<std::string, std::string> Fields(ActionTrigger& trigger)
{
    std::map<std::string, std::string> fields;
    for (auto& [name, value] : DumpTriggerFields(trigger))
        fields[name] = value;
    return fields;
}

VSmartPtr<ActionTrigger> WriteAndRead(ActionTrigger& trigger, int16_t version, size_t* remaining)
{
    VChunkFile file;
    file.BeginWriting();
    WriteActionTrigger(file, trigger, version);
    // Copied out before the same file object is reopened for reading on them.
    std::vector<uint8_t> bytes = file.GetBytes();
    file.OpenFromBytes(std::move(bytes));
    if (!file.OpenChunk())
        return nullptr;
    VSmartPtr<ActionTrigger> read = ReadActionTrigger(file, version);
    if (remaining)
        *remaining = file.GetRemaining();
    return read;
}
} // namespace Testing
