#pragma once
// Runs a piece of script on the host's state as the body of a function: the text of what it returns, or of the
// error it raises.
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"

#include <string>

namespace Testing
{
inline std::string EvalScript(const std::string& body)
{
    const std::string text =
        "function Test()\n local ok, result = pcall(function()\n" + body + "\n end)\n return tostring(result)\nend\n";
    VSmartPtr<VScriptInstance> instance = Vision::GetScriptManager()->CreateScriptInstanceFromText("Test.lua", text);
    std::string result = "(no instance)";
    if (instance) instance->ExecuteFunctionArg("Test", ">s", {&result});
    return result;
}
} // namespace Testing
