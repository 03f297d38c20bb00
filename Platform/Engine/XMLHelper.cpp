/*
 * Finds a named child element, appending a new one only if none exists and the caller asks.
 */
#include "Platform/Engine/XMLHelper.h"

#include "Platform/Engine/TiXmlElement.h"

TiXmlElement* XMLHelper::SubNode(TiXmlElement* parent, const char* name, bool create)
{
    if (!parent || !name) return nullptr;
    if (TiXmlElement* found = parent->FirstChildElement(name)) return found;
    return create ? parent->InsertEndChild(name) : nullptr;
}
