#pragma once
// The base of the option objects: each holds the values of one group of settings, knows its built-in
// defaults, reads and writes its sections of the option files, compares itself with another object of its
// class and copies itself (by copy assignment).
#include <cstdint>
#include <string>

class COptionBase
{
public:
    // The version that marks a default file: the read-only files the options start from.
    static constexpr int32_t kDefaultFileVersion = -1;

    virtual ~COptionBase() = default;
    // Every value the class resets to its built-in default.
    virtual void SetDefault() = 0;
    // Reads the class's sections from a file of the given layout version.
    virtual void Load(int32_t version, const std::string& file) = 0;
    // Writes the class's sections into the class's own file.
    virtual void Save() = 0;
    // False for a null object or one of another class; otherwise whether any stored value differs.
    virtual bool IsChanged(const COptionBase* other) const = 0;

    // No values of its own: the classes compare their values.
    bool operator==(const COptionBase&) const = default;
};
