#include "Platform/UIRuntime/ScaleformMovieScript.h"

#include <memory>

#include <algorithm>

namespace
{
ScaleformMovieScript::ExternalCall MakeCall(std::string method, std::vector<ScaleformScriptArg> args)
{
    ScaleformMovieScript::ExternalCall call;
    call.method = std::move(method);
    call.args = std::move(args);
    return call;
}

// Texts compare by their characters whichever width the movie or the program gave them in.
bool SameValue(const VScaleformValue& a, const VScaleformValue& b)
{
    if (a.IsString() && b.IsString()) return a.GetStringW() == b.GetStringW();
    return a == b;
}

bool ConditionMet(const ScaleformMovieScript::ExternalCall& call, const std::vector<VScaleformValue>& args)
{
    return call.ifArg >= 0 && static_cast<size_t>(call.ifArg) < args.size() &&
           SameValue(args[static_cast<size_t>(call.ifArg)], call.equals);
}
} // namespace

ScaleformScriptArg ClipArg(std::string path)
{
    ScaleformScriptArg arg{VScaleformValue()};
    arg.clip = std::move(path);
    arg.isClip = true;
    return arg;
}

ScaleformScriptArg ArrayArg(std::vector<ScaleformScriptArg> elements)
{
    ScaleformScriptArg arg{VScaleformValue()};
    arg.made = VScaleformValue::Kind::Array;
    arg.elements = std::move(elements);
    return arg;
}

ScaleformScriptArg ObjectArg(std::vector<std::pair<std::string, ScaleformScriptArg>> members)
{
    ScaleformScriptArg arg{VScaleformValue()};
    arg.made = VScaleformValue::Kind::Object;
    for (auto& [name, member] : members)
    {
        arg.names.push_back(std::move(name));
        arg.elements.push_back(std::move(member));
    }
    return arg;
}

ScaleformScriptArg FunctionArg(int32_t index)
{
    ScaleformScriptArg arg{VScaleformValue()};
    arg.fromArg = index;
    return arg;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::Returns(ScaleformScriptArg value)
{
    result = std::move(value);
    succeeds = true;
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::ReturnsInTurn(std::vector<VScaleformValue> values)
{
    if (values.empty()) return *this;
    auto next = std::make_shared<size_t>(0);
    succeeds = true;
    body = [values = std::move(values), next](const VScaleformValue&, const std::vector<VScaleformValue>&,
                                              VScaleformValue& result)
    {
        result = values[(*next)++ % values.size()];
        return true;
    };
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::Fails()
{
    succeeds = false;
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::Does(Body action)
{
    body = std::move(action);
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::Calls(std::string method,
                                                                      std::vector<ScaleformScriptArg> args)
{
    externalCalls.push_back(MakeCall(std::move(method), std::move(args)));
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::CallsIf(int32_t argIndex, VScaleformValue equals,
                                                                        std::string method,
                                                                        std::vector<ScaleformScriptArg> args)
{
    ExternalCall& call = externalCalls.emplace_back(MakeCall(std::move(method), std::move(args)));
    call.ifArg = argIndex;
    call.equals = std::move(equals);
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::CallsOtherwise(std::string method,
                                                                               std::vector<ScaleformScriptArg> args)
{
    externalCalls.emplace_back(MakeCall(std::move(method), std::move(args))).otherwise = true;
    return *this;
}

std::vector<const ScaleformMovieScript::ExternalCall*>
ScaleformMovieScript::Function::CallsFor(const std::vector<VScaleformValue>& args) const
{
    const bool anyConditionMet = std::any_of(externalCalls.begin(), externalCalls.end(),
                                             [&](const auto& call) { return ConditionMet(call, args); });
    std::vector<const ExternalCall*> calls;
    for (const ExternalCall& call : externalCalls)
    {
        const bool made = call.otherwise ? !anyConditionMet : call.ifArg < 0 || ConditionMet(call, args);
        if (made) calls.push_back(&call);
    }
    return calls;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::LoadsChildMovie(int32_t nameArg, int32_t extensionArg)
{
    childNameArg = nameArg;
    childExtensionArg = extensionArg;
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::ReportsChildLoadError(std::string method)
{
    childLoadError = std::move(method);
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::UnloadsChildMovie(int32_t nameArg)
{
    unloadChildNameArg = nameArg;
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::SetsMember(std::string path, int32_t argIndex)
{
    memberArgs.emplace_back(std::move(path), argIndex);
    return *this;
}

ScaleformMovieScript& ScaleformMovieScript::Clip(std::string_view path)
{
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1))
        Clip(path.substr(0, dot));
    for (const auto& known : m_clips)
    {
        if (known == path) return *this;
    }
    m_clips.emplace_back(path);
    return *this;
}

ScaleformMovieScript& ScaleformMovieScript::Member(std::string_view path, VScaleformValue value)
{
    for (auto& [key, stored] : m_members)
    {
        if (key == path)
        {
            stored = std::move(value);
            return *this;
        }
    }
    m_members.emplace_back(std::string(path), std::move(value));
    return *this;
}

ScaleformMovieScript& ScaleformMovieScript::ArrayMember(std::string_view path)
{
    for (const auto& known : m_arrayMembers)
        if (known == path) return *this;
    m_arrayMembers.emplace_back(path);
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Define(std::string_view clip, std::string_view name)
{
    for (auto& function : m_functions)
    {
        if (function.clip == clip && function.name == name) return function;
    }
    if (m_described && DeclaresFunctionPlace(clip))
        m_addedToDescription.push_back(clip.empty() ? std::string(name) : std::string(clip) + "." + std::string(name));
    if (!clip.empty() && clip.front() != '@') Clip(clip);
    Function& function = m_functions.emplace_back();
    function.clip = clip;
    function.name = name;
    return function;
}

ScaleformMovieScript& ScaleformMovieScript::OnLoad(std::string method, std::vector<ScaleformScriptArg> args)
{
    m_loadCalls.push_back(MakeCall(std::move(method), std::move(args)));
    return *this;
}

ScaleformMovieScript& ScaleformMovieScript::LibrarySymbol(std::string name, std::vector<std::string> clips)
{
    m_symbols.push_back({std::move(name), std::move(clips)});
    return *this;
}

ScaleformMovieScript& ScaleformMovieScript::AuthoredSize(int32_t width, int32_t height)
{
    m_authoredWidth = width;
    m_authoredHeight = height;
    return *this;
}

ScaleformMovieScript& ScaleformMovieScript::ExportImage(std::string name)
{
    m_images.push_back(std::move(name));
    return *this;
}

ScaleformMovieScript& ScaleformMovieScript::HitArea(double x, double y, double width, double height)
{
    m_hitAreas.push_back({x, y, width, height});
    return *this;
}

bool ScaleformMovieScript::DeclaresFunctionPlace(std::string_view clip) const
{
    if (clip.empty()) return true;
    if (clip.front() == '@')
    {
        const auto described = m_symbols.begin() + static_cast<std::ptrdiff_t>(m_describedSymbolCount);
        return std::any_of(m_symbols.begin(), described,
                           [&](const Symbol& symbol) { return symbol.name == clip.substr(1); });
    }
    const auto described = m_clips.begin() + static_cast<std::ptrdiff_t>(m_describedClipCount);
    return std::find(m_clips.begin(), described, clip) != described;
}

const ScaleformMovieScript::Function* ScaleformMovieScript::FindFunction(std::string_view clip,
                                                                         std::string_view name) const
{
    for (const auto& function : m_functions)
    {
        if (function.clip == clip && function.name == name) return &function;
    }
    return nullptr;
}

ScaleformMovieScript& ScaleformMovieScript::Callback(std::string method)
{
    m_callbacks.push_back(std::move(method));
    return *this;
}

ScaleformMovieScript& ScaleformMovieScript::MarkDescribed()
{
    m_described = true;
    m_describedClipCount = m_clips.size();
    m_describedSymbolCount = m_symbols.size();
    return *this;
}

bool ScaleformMovieScript::MakesCall(std::string_view method) const
{
    auto named = [&](const ExternalCall& call) { return call.method == method; };
    if (std::any_of(m_loadCalls.begin(), m_loadCalls.end(), named)) return true;
    if (std::find(m_callbacks.begin(), m_callbacks.end(), method) != m_callbacks.end()) return true;
    return std::any_of(m_functions.begin(), m_functions.end(),
                       [&](const Function& function)
                       {
                           return function.childLoadError == method ||
                                  std::any_of(function.externalCalls.begin(), function.externalCalls.end(), named);
                       });
}

bool ScaleformMovieScript::DeclaresClip(std::string_view path) const
{
    return std::find(m_clips.begin(), m_clips.end(), path) != m_clips.end();
}

const ScaleformMovieScript::Symbol* ScaleformMovieScript::FindSymbol(std::string_view name) const
{
    for (const auto& symbol : m_symbols)
    {
        if (symbol.name == name) return &symbol;
    }
    return nullptr;
}
