/*
 * Sets or lists a trigger's fields by name by sending a visitor through the trigger's own
 * VisitFields. AllFields makes the visit independent of the version; Setter writes where the name
 * matches, and Dumper collects names and values as text. The names come from VisitFields, so a new
 * field there needs no change here as long as the visitor interface already handles its type.
 */
#include "tools/ActionData/TriggerFieldText.h"

#include "GameClient/Action/ActionTrigger.h"

#include <charconv>
#include <cstring>
#include <sstream>

namespace
{
// Visits every field; the derived ones are not fields of the file.
class AllFields : public TriggerFieldVisitor
{
public:
    // Goes through the virtual Field, so the derived class sets or dumps a low word like any other
    // int16_t.
    void LowWord(const char* name, int16_t& value) override { Field(name, value); }
    void UnusedDWord() override {}
    void Derived(float&, float) override {}
    bool Includes(int32_t, int32_t) const override { return true; }
};

// For an integer, 0x1F gives 31 and -5 is read as decimal. Going through long long lets one path
// take negative values and the full uint32_t range. Parsing must reach the end of the text, so
// 12abc and a bare 0x are refused.
template <class T> bool ParseDecimalOrHex(const std::string& text, T& value)
{
    std::string digits = text;
    int base = 10;
    if (digits.rfind("0x", 0) == 0)
    {
        digits = digits.substr(2);
        base = 16;
    }
    if constexpr (std::is_floating_point_v<T>)
    {
        std::istringstream stream(text);
        return static_cast<bool>(stream >> value) && stream.eof();
    }
    else
    {
        long long parsed = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed, base);
        if (error != std::errc() || end != digits.data() + digits.size())
            return false;
        value = static_cast<T>(parsed);
        return true;
    }
}

// Carries one name and value through a visit. m_found and m_set are separate so that Done can tell
// an unknown name from a bad value. Both strings are held by reference and must outlive the visit.
class Setter : public AllFields
{
public:
    Setter(const std::string& name, const std::string& value) : m_name(name), m_value(value) {}

    void Field(const char* name, uint8_t& value) override { Set(name, value); }
    void Field(const char* name, int16_t& value) override { Set(name, value); }
    void Field(const char* name, int32_t& value) override { Set(name, value); }
    void Field(const char* name, uint32_t& value) override { Set(name, value); }
    void Field(const char* name, float& value) override { Set(name, value); }
    void Text(const char* name, char* text, size_t size) override
    {
        if (m_name != name)
            return;
        m_found = true;
        if (m_value.size() >= size)
        {
            m_error = "text longer than " + std::to_string(size - 1) + " characters";
            return;
        }
        // Zeroing the buffer first removes the tail of a longer earlier text and supplies the
        // terminator; a buffer of 8 takes up to 7 characters.
        std::memset(text, 0, size);
        std::memcpy(text, m_value.data(), m_value.size());
        m_set = true;
    }

    bool Done(std::string& error) const
    {
        error = m_found ? (m_set ? "" : (m_error.empty() ? "not a value: " + m_value : m_error)) : "no field " + m_name;
        return m_set;
    }

private:
    template <class T>
    void Set(const char* name, T& value)
    {
        if (m_name != name)
            return;
        m_found = true;
        m_set = ParseDecimalOrHex(m_value, value);
    }

    const std::string& m_name;
    const std::string& m_value;
    bool m_found = false;
    bool m_set = false;
    std::string m_error;
};

class Dumper : public AllFields
{
public:
    // to_string shows the byte as a number, where a stream would print it as a character.
    void Field(const char* name, uint8_t& value) override { Add(name, std::to_string(value)); }
    void Field(const char* name, int16_t& value) override { Add(name, std::to_string(value)); }
    void Field(const char* name, int32_t& value) override { Add(name, std::to_string(value)); }
    void Field(const char* name, uint32_t& value) override { Add(name, std::to_string(value)); }
    void Field(const char* name, float& value) override
    {
        // A stream gives 0.2 where to_string would give 0.200000. It keeps six significant digits,
        // so a dumped float can be rounded.
        std::ostringstream text;
        text << value;
        Add(name, text.str());
    }
    void Text(const char* name, char* text, size_t size) override { Add(name, std::string(text, strnlen(text, size))); }

    std::vector<std::pair<std::string, std::string>> fields;

private:
    void Add(const char* name, std::string value) { fields.emplace_back(name, std::move(value)); }
};
} // namespace

bool SetTriggerField(ActionTrigger& trigger, const std::string& name, const std::string& value, std::string& error)
{
    Setter setter(name, value);
    trigger.VisitFields(setter);
    return setter.Done(error);
}

// The pairs come back in the order in which VisitFields passes the fields.
std::vector<std::pair<std::string, std::string>> DumpTriggerFields(ActionTrigger& trigger)
{
    Dumper dumper;
    trigger.VisitFields(dumper);
    return dumper.fields;
}
