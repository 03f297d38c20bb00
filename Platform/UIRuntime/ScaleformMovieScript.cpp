#include "Platform/UIRuntime/ScaleformMovieScript.h"

ScaleformScriptArg ClipArg(std::string path)
{
    ScaleformScriptArg arg{VScaleformValue()};
    arg.clip = std::move(path);
    arg.isClip = true;
    return arg;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::Returns(ScaleformScriptArg value)
{
    result = std::move(value);
    succeeds = true;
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
    externalCalls.push_back({std::move(method), std::move(args)});
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::LoadsChildMovie(int32_t nameArg, int32_t extensionArg)
{
    childNameArg = nameArg;
    childExtensionArg = extensionArg;
    return *this;
}

ScaleformMovieScript::Function& ScaleformMovieScript::Function::UnloadsChildMovie(int32_t nameArg)
{
    unloadChildNameArg = nameArg;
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

ScaleformMovieScript::Function& ScaleformMovieScript::Define(std::string_view clip, std::string_view name)
{
    for (auto& function : m_functions)
    {
        if (function.clip == clip && function.name == name) return function;
    }
    if (!clip.empty() && clip.front() != '@') Clip(clip);
    Function& function = m_functions.emplace_back();
    function.clip = clip;
    function.name = name;
    return function;
}

ScaleformMovieScript& ScaleformMovieScript::OnLoad(std::string method, std::vector<ScaleformScriptArg> args)
{
    m_loadCalls.push_back({std::move(method), std::move(args)});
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

const ScaleformMovieScript::Function* ScaleformMovieScript::FindFunction(std::string_view clip,
                                                                         std::string_view name) const
{
    for (const auto& function : m_functions)
    {
        if (function.clip == clip && function.name == name) return &function;
    }
    return nullptr;
}

const ScaleformMovieScript::Symbol* ScaleformMovieScript::FindSymbol(std::string_view name) const
{
    for (const auto& symbol : m_symbols)
    {
        if (symbol.name == name) return &symbol;
    }
    return nullptr;
}
