/*
 * Loads, builds and saves an XML tree held by pugixml, handing out one wrapper object per element.
 * Loading reads the whole file into memory and passes it to the parser; saving prints the tree to
 * a string first and writes that. Wrappers are cached by node address, so the cache has to lose an
 * entry before its node is freed. Failures leave a description in the shared error text, which an
 * empty string marks as no error.
 */
#include "Platform/Engine/TiXmlDocument.h"

#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/VisFile.h"

#include <algorithm>
#include <pugixml.hpp>
#include <unordered_map>

namespace
{
// Collects pugixml's output, which arrives in pieces, by appending each to a string that must
// outlive the writer.
class StringWriter : public pugi::xml_writer
{
public:
    explicit StringWriter(std::string& out) : m_out(out) {}
    void write(const void* data, size_t size) override { m_out.append(static_cast<const char*>(data), size); }

private:
    std::string& m_out;
};
VisFile_cl& FilesOf(VisFile_cl* fileManager)
{
    return fileManager ? *fileManager : Vision::File;
}
} // namespace

struct TiXmlDocument::Impl
{
    pugi::xml_document document;
    // Owns the wrappers. A pointer given to a caller survives rehashing, because only the
    // unique_ptr moves and not the element.
    std::unordered_map<pugi::xml_node_struct*, std::unique_ptr<TiXmlElement>> elements;
    std::string error;
};

TiXmlDocument::TiXmlDocument() : m_impl(std::make_unique<Impl>()) {}

// Defaulted here because destroying the unique_ptr needs the complete Impl type.
TiXmlDocument::~TiXmlDocument() = default;

bool TiXmlDocument::LoadFile(const char* path, VisFile_cl* fileManager)
{
    Clear();
    if (!HasPath(path)) return false;
    const auto stream = FilesOf(fileManager).Open(path);
    if (!stream)
    {
        SetError(std::string("file not found: ") + path);
        return false;
    }
    // A negative size counts as zero; cast directly to size_t it would ask for an enormous string.
    std::string text(static_cast<size_t>(std::max<int64_t>(stream->GetSize(), 0)), '\0');
    if (stream->Read(text.data(), text.size()) != text.size())
    {
        SetError(std::string("cannot read: ") + path);
        return false;
    }
    return Parse(text);
}

bool TiXmlDocument::Parse(std::string_view text)
{
    Clear();
    // load_buffer copies the text, so the caller's buffer may go once this returns.
    const pugi::xml_parse_result result = m_impl->document.load_buffer(text.data(), text.size());
    if (!result)
    {
        SetError(std::string(result.description()) + " at offset " + std::to_string(result.offset));
        // pugixml keeps the part it read before the error, so it is dropped to leave the document
        // empty.
        m_impl->document.reset();
        return false;
    }
    if (!RootElement())
    {
        SetError("no root element");
        return false;
    }
    return true;
}

bool TiXmlDocument::SaveFile(const char* path, VisFile_cl* fileManager) const
{
    if (!HasPath(path)) return false;
    const auto stream = FilesOf(fileManager).Create(path);
    if (!stream)
    {
        SetError(std::string("cannot create: ") + path);
        return false;
    }
    const std::string text = Print();
    // A short write and a failed flush both count as failure. The tree itself is untouched either
    // way.
    if (stream->Write(text.data(), text.size()) != text.size() || !stream->Flush())
    {
        SetError(std::string("cannot write: ") + path);
        return false;
    }
    m_impl->error.clear();
    return true;
}

std::string TiXmlDocument::Print() const
{
    std::string text;
    StringWriter writer(text);
    m_impl->document.save(writer, "    ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text;
}

void TiXmlDocument::Clear()
{
    m_impl->elements.clear();
    m_impl->document.reset();
    m_impl->error.clear();
}

TiXmlElement* TiXmlDocument::SetRootElement(const char* name)
{
    Clear();
    return Wrap(m_impl->document.append_child(name ? name : "").internal_object());
}

TiXmlElement* TiXmlDocument::FirstChildElement(const char* name) const
{
    for (pugi::xml_node child : m_impl->document.children())
        if (TiXmlElement::IsElementNamed(child.internal_object(), name)) return Wrap(child.internal_object());
    return nullptr;
}

bool TiXmlDocument::Error() const
{
    return !m_impl->error.empty();
}

const char* TiXmlDocument::ErrorDesc() const
{
    return m_impl->error.c_str();
}

// Const look-ups can fill the cache because m_impl points to a mutable Impl. The element
// constructor is private, so plain new is used here as a friend; make_unique could not reach it.
TiXmlElement* TiXmlDocument::Wrap(pugi::xml_node_struct* node) const
{
    if (!node) return nullptr;
    auto& slot = m_impl->elements[node];
    if (!slot) slot.reset(new TiXmlElement(const_cast<TiXmlDocument*>(this), node));
    return slot.get();
}

// Goes depth first and erases only cache entries, so walking the children stays valid. Nodes that
// were never wrapped, such as text, erase nothing. A leftover entry would be returned for a new
// node that pugixml places at the same address.
void TiXmlDocument::Forget(pugi::xml_node_struct* node) const
{
    const pugi::xml_node top(node);
    for (pugi::xml_node child : top.children())
        Forget(child.internal_object());
    m_impl->elements.erase(node);
}

bool TiXmlDocument::HasPath(const char* path) const
{
    if (path && *path) return true;
    SetError("no file name");
    return false;
}

void TiXmlDocument::SetError(std::string description) const
{
    m_impl->error = std::move(description);
}
