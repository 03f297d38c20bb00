#pragma once
// An engine object's key: a text that scenes and scripts find the object by. Empty until set.
#include "Platform/Engine/VString.h"

class VisObjectKey_cl
{
public:
    void SetObjectKey(const char* key) { m_key = key; }
    // Never null; empty when the object has no key.
    const char* GetObjectKey() const { return m_key.AsChar(); }
    bool HasObjectKey(const char* key, bool caseSensitive = true) const
    {
        return caseSensitive ? m_key.Compare(key) == 0 : m_key.CompareNoCase(key) == 0;
    }

private:
    VString m_key;
};
