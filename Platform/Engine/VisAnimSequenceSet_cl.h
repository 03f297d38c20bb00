#pragma once
// A character's set of animation sequences, as a resource snapshot creates it; the stand-in keeps its name.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"

class VisAnimSequenceSet_cl : public VRefCounter
{
public:
    explicit VisAnimSequenceSet_cl(const char* fileName) : m_fileName(fileName) {}
    const char* GetFilename() const { return m_fileName.AsChar(); }

private:
    VString m_fileName;
};
