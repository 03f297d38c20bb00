/*
 * Gives element-level access to the pugixml tree by way of a node pointer and the owning document.
 * Navigation and insertion return elements through the document's Wrap, so asking twice for the
 * same node yields the same pointer. Removal calls the document's Forget before the node is freed,
 * which also destroys the wrappers below it.
 */
#include "Platform/Engine/TiXmlElement.h"

#include "Platform/Engine/TiXmlDocument.h"

#include <climits>
#include <cstdlib>
#include <pugixml.hpp>
#include <string_view>

namespace
{
pugi::xml_attribute FindAttribute(pugi::xml_node_struct* node, const char* name)
{
    return name ? pugi::xml_node(node).attribute(name) : pugi::xml_attribute();
}

pugi::xml_attribute FindOrAppendAttribute(pugi::xml_node_struct* node, const char* name)
{
    pugi::xml_node element(node);
    pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? attribute : element.append_attribute(name);
}
} // namespace

// Text and other non-element nodes never match, even when a null name accepts any element.
bool TiXmlElement::IsElementNamed(pugi::xml_node_struct* node, const char* name)
{
    const pugi::xml_node n(node);
    return n.type() == pugi::node_element && (!name || std::string_view(n.name()) == name);
}

const char* TiXmlElement::Value() const
{
    return pugi::xml_node(m_node).name();
}

// Looks at the first child only: "<a>x<b/></a>" gives "x", while "<a><b/>x</a>" gives null.
const char* TiXmlElement::GetText() const
{
    const pugi::xml_node first = pugi::xml_node(m_node).first_child();
    const bool isText = first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
    return isText ? first.value() : nullptr;
}

TiXmlElement* TiXmlElement::FirstChildElement(const char* name) const
{
    for (pugi::xml_node child : pugi::xml_node(m_node).children())
        if (IsElementNamed(child.internal_object(), name)) return m_document->Wrap(child.internal_object());
    return nullptr;
}

TiXmlElement* TiXmlElement::NextSiblingElement(const char* name) const
{
    for (pugi::xml_node next = pugi::xml_node(m_node).next_sibling(); next; next = next.next_sibling())
        if (IsElementNamed(next.internal_object(), name)) return m_document->Wrap(next.internal_object());
    return nullptr;
}

const char* TiXmlElement::Attribute(const char* name) const
{
    const pugi::xml_attribute attribute = FindAttribute(m_node, name);
    return attribute ? attribute.value() : nullptr;
}

// The value pointer may be null when only the presence and type matter.
int TiXmlElement::QueryIntAttribute(const char* name, int* value) const
{
    const char* text = Attribute(name);
    if (!text) return TIXML_NO_ATTRIBUTE;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // strtol leaves end at the start when it found no digits, as for "px12" or an empty value.
    if (end == text) return TIXML_WRONG_TYPE;
    // Clamps where long is wider than int: "3000000000" gives 2147483647 instead of a wrapped
    // number.
    if (value) *value = static_cast<int>(number < INT_MIN ? INT_MIN : (number > INT_MAX ? INT_MAX : number));
    return TIXML_SUCCESS;
}

// Works like the integer query but through strtof, so "1.5m" gives 1.5 with success.
int TiXmlElement::QueryFloatAttribute(const char* name, float* value) const
{
    const char* text = Attribute(name);
    if (!text) return TIXML_NO_ATTRIBUTE;
    char* end = nullptr;
    const float number = std::strtof(text, &end);
    if (end == text) return TIXML_WRONG_TYPE;
    if (value) *value = number;
    return TIXML_SUCCESS;
}

// A null value is stored as an empty string, so the attribute exists afterwards; a null name
// changes nothing.
void TiXmlElement::SetAttribute(const char* name, const char* value)
{
    if (name) FindOrAppendAttribute(m_node, name).set_value(value ? value : "");
}

void TiXmlElement::SetAttribute(const char* name, int value)
{
    if (name) FindOrAppendAttribute(m_node, name).set_value(value);
}

void TiXmlElement::SetDoubleAttribute(const char* name, double value)
{
    if (name) FindOrAppendAttribute(m_node, name).set_value(value);
}

TiXmlElement* TiXmlElement::InsertEndChild(const char* name)
{
    return m_document->Wrap(pugi::xml_node(m_node).append_child(name ? name : "").internal_object());
}

// Only a direct child is accepted; a grandchild or an element of another document is refused with
// nothing changed.
bool TiXmlElement::RemoveChild(TiXmlElement* child)
{
    if (!child || child->m_document != m_document || pugi::xml_node(child->m_node).parent() != pugi::xml_node(m_node))
        return false;
    // Copied first because Forget destroys the child object, after which child->m_node can no
    // longer be read.
    pugi::xml_node_struct* node = child->m_node;
    m_document->Forget(node);
    return pugi::xml_node(m_node).remove_child(pugi::xml_node(node));
}

void TiXmlElement::Clear()
{
    pugi::xml_node element(m_node);
    // Takes the first child afresh each round, since a removed node can no longer lead to its
    // sibling.
    for (pugi::xml_node child = element.first_child(); child; child = element.first_child())
    {
        m_document->Forget(child.internal_object());
        element.remove_child(child);
    }
}
