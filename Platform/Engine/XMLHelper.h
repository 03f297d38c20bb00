#pragma once
// Small helpers over the XML classes.
class TiXmlElement;

class XMLHelper
{
public:
    // The first child element of that name; when there is none, a new one appended when `create` is set,
    // else null. Null for a null parent.
    static TiXmlElement* SubNode(TiXmlElement* parent, const char* name, bool create);
};
