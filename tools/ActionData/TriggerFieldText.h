#pragma once
// A trigger's fields by name, as the readable action-data sources and the tests name them ("m_fStart",
// "m_aValue[3]", "m_vScopeOffset.x"): every field set from text, or all of them shown as text. Every field is
// visited, whatever the version.
#include <string>
#include <utility>
#include <vector>

class ActionTrigger;

// False when the trigger has no field of that name or the text is not a value of the field's type (or a text
// longer than its buffer).
bool SetTriggerField(ActionTrigger& trigger, const std::string& name, const std::string& value, std::string& error);
std::vector<std::pair<std::string, std::string>> DumpTriggerFields(ActionTrigger& trigger);
