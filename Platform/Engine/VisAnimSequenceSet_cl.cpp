#include "Platform/Engine/VisAnimSequenceSet_cl.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/OS/PathResolve.h"

#include <sstream>
#include <string>

VisAnimSequence_cl* VisAnimSequenceSet_cl::GetSequence(const char* name) const
{
    if (!name || !*name) return nullptr;
    for (const VSmartPtr<VisAnimSequence_cl>& sequence : m_sequences)
        if (OS::EqualsIgnoreCase(sequence->GetName(), name)) return sequence.GetPtr();
    return nullptr;
}

void VisAnimSequenceSet_cl::AddMemorySize(size_t& uniqueSize, size_t&)
{
    uniqueSize += m_sequences.size() * sizeof(VisAnimSequence_cl);
}

bool VisAnimSequenceSet_cl::Reload()
{
    std::string text;
    if (!Vision::File.ReadText(GetFilename(), text)) return false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream in(line);
        std::string kind;
        std::string name;
        float length = 0.0f;
        if (!(in >> kind >> name >> length) || kind != "sequence") continue;
        std::string loop;
        in >> loop;
        m_sequences.emplace_back(new VisAnimSequence_cl(name, length, loop == "loop"));
    }
    return true;
}

bool VisAnimSequenceSet_cl::Unload()
{
    m_sequences.clear();
    return true;
}
