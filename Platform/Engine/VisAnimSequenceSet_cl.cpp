/*
 * Turns the text of an animation file into sequence objects and finds them by name or by place.
 * Reload fills the list that the look-ups read; Unload empties it and so drops the set's
 * references.
 */
#include "Platform/Engine/VisAnimSequenceSet_cl.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/OS/PathResolve.h"

#include <sstream>
#include <string>

VisAnimSequence_cl* VisAnimSequenceSet_cl::GetSequence(const char* name) const
{
    if (!name || !*name) return nullptr;
    // With duplicate names the first one in the list wins.
    for (const VSmartPtr<VisAnimSequence_cl>& sequence : m_sequences)
        if (OS::EqualsIgnoreCase(sequence->GetName(), name)) return sequence.GetPtr();
    return nullptr;
}

VisAnimSequence_cl* VisAnimSequenceSet_cl::GetSequenceAt(int index) const
{
    if (index < 0 || index >= GetSequenceCount()) return nullptr;
    return m_sequences[static_cast<size_t>(index)].GetPtr();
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
        // All three fields must parse, so blank or incomplete lines are passed over. `sequence run
        // 1.5 loop` gives a looping skeletal sequence of 1.5 seconds.
        if (!(in >> kind >> name >> length) || kind != "sequence") continue;
        bool looping = false;
        auto sequenceKind = VisAnimSequence_cl::Kind::Skeletal;
        for (std::string word; in >> word;)
        {
            // The optional words may come in either order, and unknown ones are ignored.
            if (word == "loop") looping = true;
            if (word == "vertex") sequenceKind = VisAnimSequence_cl::Kind::Vertex;
        }
        m_sequences.emplace_back(new VisAnimSequence_cl(name, length, looping, sequenceKind));
    }
    return true;
}

bool VisAnimSequenceSet_cl::Unload()
{
    m_sequences.clear();
    return true;
}
