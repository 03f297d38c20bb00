#pragma once
// The engine's XML document. Files are read and written through the engine file system (Vision::File unless
// another file manager is given), so data-directory paths in Windows form work. Saved documents carry no XML
// declaration and are indented with four spaces.
#include <memory>
#include <string>
#include <string_view>

namespace pugi
{
struct xml_node_struct;
}

class TiXmlElement;
class VisFile_cl;

class TiXmlDocument
{
public:
    TiXmlDocument();
    ~TiXmlDocument();
    TiXmlDocument(const TiXmlDocument&) = delete;
    TiXmlDocument& operator=(const TiXmlDocument&) = delete;

    // False when the file is missing or is not XML with a root element; the document is then empty and
    // ErrorDesc says why.
    bool LoadFile(const char* path, VisFile_cl* fileManager = nullptr);
    bool Parse(std::string_view text);
    // False when the file cannot be created or written.
    bool SaveFile(const char* path, VisFile_cl* fileManager = nullptr) const;
    // The text SaveFile writes.
    std::string Print() const;

    void Clear();
    // Empties the document and gives it a new root element.
    TiXmlElement* SetRootElement(const char* name);

    TiXmlElement* RootElement() const { return FirstChildElement(); }
    TiXmlElement* FirstChildElement(const char* name = nullptr) const;

    bool Error() const;
    const char* ErrorDesc() const;

private:
    friend class TiXmlElement;
    struct Impl;

    // The one element object of a node, made on first use; null for null.
    TiXmlElement* Wrap(pugi::xml_node_struct* node) const;
    // Drops the element objects of a node and everything below it, before the node goes.
    void Forget(pugi::xml_node_struct* node) const;
    // False, with the error set, for a null or empty path.
    bool HasPath(const char* path) const;
    void SetError(std::string description) const;

    std::unique_ptr<Impl> m_impl;
};
