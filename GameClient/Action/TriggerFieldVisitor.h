#pragma once
// The one walk over a trigger's fields. Every trigger kind lists its fields once, in file order and with the
// file versions that hold them; the file reader, the file writer of the tools and the tests' field dumps are
// visitors of that list.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// A text field of a trigger: the file's string read into a buffer of N bytes, always ended by a zero.
template <size_t N>
struct TriggerText
{
    char sz[N] = {};
    const char* c_str() const { return sz; }
};

class TriggerFieldVisitor
{
public:
    // Versions a visitor sees when it ignores versions (it visits every field).
    static constexpr int32_t kNoBound = -1;

    virtual ~TriggerFieldVisitor() = default;

    virtual void Field(const char* name, uint8_t& value) = 0;
    virtual void Field(const char* name, int16_t& value) = 0;
    virtual void Field(const char* name, int32_t& value) = 0;
    virtual void Field(const char* name, uint32_t& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    // A string of the file read into a buffer of that size.
    virtual void Text(const char* name, char* text, size_t size) = 0;
    // A 32-bit value of the file of which the low 16 bits are kept.
    virtual void LowWord(const char* name, int16_t& value) = 0;
    // A 32-bit value of the file that is read and not kept.
    virtual void UnusedDWord() = 0;
    // A value computed from fields read before it (the file holds nothing for it).
    virtual void Derived(float& target, float value) = 0;
    // Whether the fields present from version `from` (kNoBound: any) and before version `before` (kNoBound: any)
    // are in the file.
    virtual bool Includes(int32_t from, int32_t before) const = 0;

    template <class T>
    void operator()(const char* name, T& value)
    {
        Field(name, value);
    }
    template <size_t N>
    void operator()(const char* name, char (&text)[N])
    {
        Text(name, text, N);
    }
    template <size_t N>
    void operator()(const char* name, TriggerText<N>& text)
    {
        Text(name, text.sz, N);
    }
    // A run of values, each its own field "name[i]".
    template <class T, size_t N>
    void operator()(const char* name, std::array<T, N>& values, size_t first = 0, size_t count = N)
    {
        for (size_t i = first; i < first + count && i < N; ++i)
            (*this)((std::string(name) + "[" + std::to_string(i) + "]").c_str(), values[i]);
    }

    template <class Fields>
    void From(int32_t version, Fields&& fields)
    {
        if (Includes(version, kNoBound))
            fields();
    }
    template <class Fields>
    void Before(int32_t version, Fields&& fields)
    {
        if (Includes(kNoBound, version))
            fields();
    }
    template <class Fields>
    void Between(int32_t from, int32_t before, Fields&& fields)
    {
        if (Includes(from, before))
            fields();
    }
};

