#pragma once
// An element of a TiXmlDocument. Elements belong to their document: a pointer stays good until the element
// is removed (RemoveChild, Clear), the document is cleared, reloaded or destroyed. Names and values are
// UTF-8; a name of null in a look-up means "any element".
namespace pugi
{
struct xml_node_struct;
}

class TiXmlDocument;

enum
{
    TIXML_SUCCESS,
    TIXML_NO_ATTRIBUTE,
    TIXML_WRONG_TYPE,
};

class TiXmlElement
{
public:
    TiXmlElement(const TiXmlElement&) = delete;
    TiXmlElement& operator=(const TiXmlElement&) = delete;

    // The element's name.
    const char* Value() const;
    // The element's text content, or null when it has none.
    const char* GetText() const;
    TiXmlDocument* GetDocument() const { return m_document; }

    TiXmlElement* FirstChildElement(const char* name = nullptr) const;
    TiXmlElement* NextSiblingElement(const char* name = nullptr) const;

    // Null when the attribute is absent.
    const char* Attribute(const char* name) const;
    // TIXML_SUCCESS with the value read as a decimal number (leading blanks skipped, reading stops at the first
    // character that does not fit: "12px" is 12); TIXML_WRONG_TYPE when no number starts the text;
    // TIXML_NO_ATTRIBUTE when absent. The output is written only on success.
    int QueryIntAttribute(const char* name, int* value) const;
    int QueryFloatAttribute(const char* name, float* value) const;
    // Replaces the value of an existing attribute in place, or appends a new one.
    void SetAttribute(const char* name, const char* value);
    void SetAttribute(const char* name, int value);
    void SetDoubleAttribute(const char* name, double value);

    // Appends a new empty child element and returns it.
    TiXmlElement* InsertEndChild(const char* name);
    // False when `child` is not a child of this element.
    bool RemoveChild(TiXmlElement* child);
    // Removes every child (elements and text); attributes stay.
    void Clear();

private:
    friend class TiXmlDocument;
    TiXmlElement(TiXmlDocument* document, pugi::xml_node_struct* node) : m_document(document), m_node(node) {}
    static bool IsElementNamed(pugi::xml_node_struct* node, const char* name);

    TiXmlDocument* m_document;
    pugi::xml_node_struct* m_node;
};
