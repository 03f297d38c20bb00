/*
 * Keeps a movie as a tree of nodes under one root clip, built from the paths in its script, and
 * answers the program's reads, writes and function calls against that tree. A function call enters
 * through RunFunction, which looks for a scripted function, falls back to the built-in clip
 * functions, and may then load or drop child movies, set variables and raise external calls
 * through the manager. Child movies are merged into the same tree, and their scripts are searched
 * after the movie's own. Nodes and queued loads share the token m_life, whose movie pointer Detach
 * clears, so code that may run after the movie has gone tests that pointer first.
 */
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <algorithm>

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/UIRuntime/ScaleformNode.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
using ValueKind = VScaleformValue::Kind;

// "status.gfx" and "status" both name the child "status".
std::string_view Stem(std::string_view fileName)
{
    // The cut is at the last dot, so "a.b.gfx" gives "a.b". The result is a view into the argument
    // and must not outlive it.
    const size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}
} // namespace

// m_life has to exist before the body runs, because MakeNode copies it into the root. BuildClips
// reads m_script because the parameter has been moved from. The script's load calls are not made
// here; RunLoadCalls is a separate step.
VScaleformMovieInstance::VScaleformMovieInstance(std::string fileName, ScaleformMovieScript script)
    : m_fileName(std::move(fileName)), m_script(std::move(script)),
      m_life(std::make_shared<ScaleformMovieLife>(ScaleformMovieLife{this}))
{
    m_root = MakeNode(ValueKind::DisplayObject, "");
    BuildClips(m_script);
}

VScaleformMovieInstance::~VScaleformMovieInstance()
{
    Detach();
}

void VScaleformMovieInstance::Detach()
{
    // Clears the pointer inside the shared token instead of dropping the token, so nodes and
    // queued loads that still hold it see null. Calling it twice does no harm, which matters
    // because the destructor calls it again.
    m_life->movie = nullptr;
}

std::shared_ptr<ScaleformNode> VScaleformMovieInstance::MakeNode(ValueKind kind, std::string name)
{
    auto node = std::make_shared<ScaleformNode>();
    node->kind = kind;
    node->name = std::move(name);
    node->life = m_life;
    if (kind == ValueKind::DisplayObject)
    {
        // Clips start with these members, so a read of "alpha" on a clip nobody has touched gives
        // 1.0. Arrays and plain objects start with none.
        node->members = {{"x", 0.0}, {"y", 0.0}, {"visible", true}, {"rotation", 0.0}, {"alpha", 1.0}};
    }
    return node;
}

namespace
{
// The member `name` of `parent` as an object, created with `kind` when it is missing.
std::shared_ptr<ScaleformNode> ChildOrNew(const std::shared_ptr<ScaleformNode>& parent, std::string_view name,
                                          ValueKind kind, const std::function<std::shared_ptr<ScaleformNode>()>& make)
{
    // A member that already refers to a node is reused whatever its kind; one that holds a plain
    // value, such as a number, is replaced by the new node.
    if (const VScaleformValue* member = parent->FindMember(name); member && member->GetNode()) return member->GetNode();
    auto child = make();
    // The link upwards is weak and the parent's member holds the child, so the two do not keep
    // each other alive. Removing the member is what lets a child go.
    child->parent = parent;
    parent->SetMember(name, VScaleformValue::Reference(child));
    return child;
}

// A function's call with the arguments it hands on from the function filled in.
std::vector<ScaleformScriptArg> HandOnArguments(std::vector<ScaleformScriptArg> callArgs,
                                                const std::vector<VScaleformValue>& given)
{
    // Works on its own copy of the list, so the script's call stays as described. With two
    // arguments given, fromArg 1 takes the second, and fromArg 2 lies past the end and becomes an
    // empty value.
    for (ScaleformScriptArg& arg : callArgs)
        if (arg.fromArg >= 0)
            arg = static_cast<size_t>(arg.fromArg) < given.size()
                      ? ScaleformScriptArg(given[static_cast<size_t>(arg.fromArg)])
                      : ScaleformScriptArg(VScaleformValue());
    return callArgs;
}
} // namespace

void VScaleformMovieInstance::BuildClips(const ScaleformMovieScript& script)
{
    // Clips come first so that the later loops find them as display objects. For the clip
    // "list.item" and the member "list.item.count", the second loop walks the two existing clips
    // and sets "count" on the inner one; in the other order, ChildOrNew would have made both as
    // plain objects.
    for (const auto& path : script.GetClips())
    {
        auto node = m_root;
        for (const auto part : SplitPath(path))
            node = ChildOrNew(node, part, ValueKind::DisplayObject,
                              [&] { return MakeNode(ValueKind::DisplayObject, std::string(part)); });
    }
    for (const auto& [path, value] : script.GetMembers())
    {
        const auto parts = SplitPath(path);
        if (parts.empty()) continue;
        auto node = m_root;
        // Stops before the last part, which names the member itself. Writing i + 1 on the left
        // keeps the comparison free of unsigned underflow.
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            node = ChildOrNew(node, parts[i], ValueKind::Object,
                              [&] { return MakeNode(ValueKind::Object, std::string(parts[i])); });
        node->SetMember(parts.back(), value);
    }
    for (const auto& path : script.GetArrayMembers())
    {
        const auto parts = SplitPath(path);
        if (parts.empty()) continue;
        auto node = m_root;
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            node = ChildOrNew(node, parts[i], ValueKind::Object,
                              [&] { return MakeNode(ValueKind::Object, std::string(parts[i])); });
        // A new empty array each time, put in place of whatever the name held. Merging a child
        // script that lists the same path therefore starts that array afresh.
        auto array = MakeNode(ValueKind::Array, std::string(parts.back()));
        array->className = "Array";
        array->parent = node;
        node->SetMember(parts.back(), VScaleformValue::Reference(array));
    }
}

VScaleformValue VScaleformMovieInstance::GetRoot() const
{
    return VScaleformValue::Reference(m_root);
}

bool VScaleformMovieInstance::GetVariable(std::string_view path, VScaleformValue& out) const
{
    if (!m_life->movie) return false;
    // "_root" names the root clip as well.
    if (path.starts_with("_root.")) path.remove_prefix(6);
    else if (path == "_root") path = {};
    // Reached with an empty path as given or with what is left of "_root". "_root.a.b" has become
    // "a.b" by now, while a name like "_rootBar" is not stripped and is looked up as an ordinary
    // member.
    if (path.empty())
    {
        out = GetRoot();
        return true;
    }
    return GetRoot().GetMember(path, out);
}

bool VScaleformMovieInstance::SetVariable(std::string_view path, const VScaleformValue& value)
{
    return GetRoot().SetMember(path, value);
}

bool VScaleformMovieInstance::CreateObject(VScaleformValue& out, std::string_view className,
                                           const VScaleformValueArg* args)
{
    if (!m_life->movie) return false;
    const bool dataProvider = className == kDataProviderClass;
    auto node = MakeNode(dataProvider ? ValueKind::Array : ValueKind::Object, "");
    node->className = className.empty() ? "Object" : std::string(className);
    // Kept on the node for any class, but only a data provider acts on them here.
    if (args) node->constructorArgs = args->GetValues();
    const bool made = !dataProvider || TakeDataProviderSource(*node);
    // Recorded whether or not the object was made, so a refused data provider still shows in the
    // call log. In that case `out` keeps its earlier value.
    Record({ScaleformCall::Kind::Create, "", node->className, node->constructorArgs, made});
    if (made) out = VScaleformValue::Reference(node);
    return made;
}

// The data provider copies its source's elements, so a later change to the source does not reach the list.
bool VScaleformMovieInstance::TakeDataProviderSource(ScaleformNode& provider) const
{
    if (provider.constructorArgs.empty()) return true;
    const VScaleformValue& source = provider.constructorArgs.front();
    // An undefined or null source counts as no source and leaves the provider empty. An array is
    // refused when its own movie can no longer be reached, just as a value that is not an array
    // is.
    if (source.IsUndefined() || source.IsNull()) return true;
    if (!source.IsArray() || !source.GetMovie()) return false;
    provider.elements = source.GetNode()->elements;
    return true;
}

bool VScaleformMovieInstance::CreateArray(VScaleformValue& out)
{
    if (!m_life->movie) return false;
    auto node = MakeNode(ValueKind::Array, "");
    node->className = "Array";
    Record({ScaleformCall::Kind::Create, "", "Array", {}, true});
    out = VScaleformValue::Reference(node);
    return true;
}

void VScaleformMovieInstance::SetDimensions(int32_t x, int32_t y, int32_t width, int32_t height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

void VScaleformMovieInstance::GetDimensions(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const
{
    // Width and height read -1 until SetDimensions has been called; x and y read 0.
    x = m_x;
    y = m_y;
    width = m_width;
    height = m_height;
}

void VScaleformMovieInstance::GetAuthoredSize(int32_t& width, int32_t& height) const
{
    width = m_script.GetAuthoredWidth();
    height = m_script.GetAuthoredHeight();
}

void VScaleformMovieInstance::ForceCollectGarbage(int32_t kind)
{
    // Only counts the request: nothing is freed and `kind` is not used. Nodes go when their last
    // shared pointer does.
    ++m_garbageCollections;
}

bool VScaleformMovieInstance::HitTest(double x, double y, int32_t testType) const
{
    if (!m_visible || !m_life->movie) return false;
    for (const auto& area : m_script.GetHitAreas())
    {
        // The left and top edges belong to the area, the right and bottom edges do not. An area at
        // x 10 with width 20 takes 10 up to but not including 30, so two areas side by side never
        // both claim the shared edge.
        if (x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height) return true;
    }
    return false;
}

// `ok` is only ever cleared here, never set, so one missing clip deep inside nested elements still
// reaches the caller. The caller has to initialise it.
VScaleformValue VScaleformMovieInstance::Resolve(const ScaleformScriptArg& arg, bool& ok)
{
    if (arg.isClip)
    {
        VScaleformValue value;
        if (!GetVariable(arg.clip, value)) ok = false;
        return value;
    }
    const bool array = arg.made == ValueKind::Array;
    if (!array && arg.made != ValueKind::Object) return arg.value;
    auto node = MakeNode(arg.made, "");
    node->className = array ? "Array" : "Object";
    const VScaleformValue made = VScaleformValue::Reference(node);
    // Array elements are appended in order, while object elements pair with the name at the same
    // index: names "id" and "count" with elements 7 and 2 give id = 7 and count = 2. An element
    // without a name is resolved but not stored.
    for (size_t i = 0; i < arg.elements.size(); ++i)
    {
        const VScaleformValue element = Resolve(arg.elements[i], ok);
        if (array)
            made.PushBack(element);
        else if (i < arg.names.size())
            made.SetMember(arg.names[i], element);
    }
    return made;
}

bool VScaleformMovieInstance::CallExternal(std::string_view method, const std::vector<ScaleformScriptArg>& args)
{
    std::vector<VScaleformValue> values;
    if (!ResolveAll(args, values)) return false;
    // Done before the call is raised, because it reads this movie's members and a handler may take
    // the movie down. The true returned below means the call was raised, not that the program
    // accepted it.
    ReportIfNeverMade(method);
    VScaleformManager::GlobalManager().RaiseExternalCall(this, method, values);
    return true;
}

std::string VScaleformMovieInstance::ClickExternal(std::string_view method, const std::vector<ScaleformScriptArg>& args)
{
    std::vector<VScaleformValue> values;
    if (!ResolveAll(args, values)) return "the movie has no clip the call names";
    ReportIfNeverMade(method);
    return VScaleformManager::GlobalManager().RaiseExternalCall(this, method, values);
}

void VScaleformMovieInstance::ReportIfNeverMade(std::string_view method) const
{
    if (!MakesCall(method))
        VScaleformManager::GlobalManager().ReportMissingName({m_fileName, "", std::string(method), IsDescribed()});
}

bool VScaleformMovieInstance::ResolveAll(const std::vector<ScaleformScriptArg>& args,
                                         std::vector<VScaleformValue>& values)
{
    if (!m_life->movie) return false;
    bool ok = true;
    values.reserve(args.size());
    // Goes on after a failure, so `values` has one entry per argument even when the result is
    // false.
    for (const auto& arg : args)
        values.push_back(Resolve(arg, ok));
    return ok;
}

void VScaleformMovieInstance::RunLoadCalls(const ScaleformMovieScript& script)
{
    // A handler may take the movie down during a call. The local copy keeps the token readable
    // after that, and the test in the loop leaves before any member is used again.
    const auto life = m_life;
    for (const auto& call : script.GetLoadCalls())
    {
        if (!life->movie) return;
        CallExternal(call.method, call.args);
    }
}

std::vector<std::string> VScaleformMovieInstance::GetChildMovies() const
{
    std::vector<std::string> names;
    for (const auto& child : m_children)
        names.push_back(child.fileName);
    return names;
}

void VScaleformMovieInstance::MergeChild(std::string fileName, const ScaleformMovieScript& script)
{
    // Stored before the load calls run, so that MakesCall already finds the child's script when
    // those calls are checked.
    m_children.push_back({std::move(fileName), script});
    BuildClips(m_children.back().script);
    // A load call can merge or drop another child, which moves or erases the elements of
    // m_children. Running from a local copy keeps the loop's script valid through that.
    const ScaleformMovieScript copy = m_children.back().script;
    RunLoadCalls(copy);
}

void VScaleformMovieInstance::DropChild(std::string_view name)
{
    for (auto it = m_children.begin(); it != m_children.end();)
    {
        // Names match without extension and without regard to case, so "Status" drops
        // "status.gfx". The loop carries on after a match and removes each child of that name.
        if (!OS::EqualsIgnoreCase(Stem(it->fileName), Stem(name)))
        {
            ++it;
            continue;
        }
        for (const auto& path : it->script.GetClips())
        {
            const auto parts = SplitPath(path);
            // Only top clips are taken off the root; deeper ones leave with them. For "status" and
            // "status.icon", the first is removed and the second skipped.
            if (parts.size() != 1) continue;
            if (const VScaleformValue* member = m_root->FindMember(parts[0]); member && member->GetNode())
            {
                // The local shared pointer keeps the node alive once RemoveMember has dropped the
                // root's reference; `member` must not be used after that.
                auto node = member->GetNode();
                m_root->RemoveMember(parts[0]);
                DetachTree(*node);
            }
        }
        it = m_children.erase(it);
    }
}

size_t VScaleformMovieInstance::Record(ScaleformCall call)
{
    m_calls.push_back(std::move(call));
    // Callers get an index, not a pointer, because calls made in the meantime can grow the vector
    // and move its entries.
    return m_calls.size() - 1;
}

void VScaleformMovieInstance::SetCallResult(size_t entry, bool succeeded)
{
    // The log may have been cleared since the entry was recorded; an index past the end is then
    // ignored.
    if (entry < m_calls.size()) m_calls[entry].succeeded = succeeded;
}

std::vector<ScaleformInvocation> VScaleformMovieInstance::Invocations() const
{
    std::vector<ScaleformInvocation> calls;
    for (const auto& call : m_calls)
    {
        if (call.kind == ScaleformCall::Kind::Invoke) calls.push_back({call.name, call.args});
    }
    return calls;
}

std::vector<ScaleformInvocation> VScaleformMovieInstance::InvocationsOn(std::string_view target) const
{
    std::vector<ScaleformInvocation> calls;
    for (const auto& call : m_calls)
    {
        if (call.kind == ScaleformCall::Kind::Invoke && call.target == target) calls.push_back({call.name, call.args});
    }
    return calls;
}

const ScaleformMovieScript::Function* VScaleformMovieInstance::FindFunction(const ScaleformNode& node,
                                                                            std::string_view name) const
{
    const std::string path = node.Path();
    const std::string symbolKey = node.symbol.empty() ? std::string() : "@" + node.symbol;
    // A function described for the exact path wins over one described for the clip's symbol. A
    // clip at "list.row0" made from "Row" is tried as "list.row0" and then as "@Row", both in one
    // script before the next script is searched. The pointer returned leads into that script, so
    // it must not be kept across anything that changes the script.
    auto find = [&](const ScaleformMovieScript& script) -> const ScaleformMovieScript::Function*
    {
        if (const auto* function = script.FindFunction(path, name)) return function;
        return symbolKey.empty() ? nullptr : script.FindFunction(symbolKey, name);
    };
    if (const auto* function = find(m_script)) return function;
    for (const auto& child : m_children)
    {
        if (const auto* function = find(child.script)) return function;
    }
    return nullptr;
}

bool VScaleformMovieInstance::RunFunction(const VScaleformValue& self, std::string_view name,
                                          const std::vector<VScaleformValue>& args, VScaleformValue& result)
{
    // `self` must refer to a node, since it is dereferenced without a test.
    const ScaleformMovieScript::Function* found = FindFunction(*self.GetNode(), name);
    if (!found)
    {
        // Only clips are reported; an unknown function on an array or object just fails. Built-in
        // names are left out because RunBuiltIn handles them next.
        if (!IsBuiltIn(name) && self.GetNode()->kind == ValueKind::DisplayObject) ReportMissingFunction(self, name);
        return RunBuiltIn(self, name, args, result);
    }
    // The function's description may move while it runs (a test adding functions), so work on a copy.
    const ScaleformMovieScript::Function function = *found;
    // A body's answer replaces this start value entirely, while Resolve can only turn it to false.
    // A failed call returns before any of the effects below: no child load, no unload, no variable
    // and no external call.
    bool ok = function.succeeds;
    if (function.body)
        ok = function.body(self, args, result);
    else
        result = Resolve(function.result, ok);
    if (!ok) return false;

    auto argText = [&](int32_t index)
    { return (index >= 0 && static_cast<size_t>(index) < args.size()) ? args[index].GetString() : std::string(); };
    if (function.childNameArg >= 0)
    {
        const std::string extension = argText(function.childExtensionArg);
        // Each argument from childNameArg on is a child name, except the one that holds the
        // extension. With name index 0, extension index 1 and arguments "status", ".gfx", "chat",
        // the loop queues "status" and "chat", both with ".gfx".
        for (size_t index = static_cast<size_t>(function.childNameArg); index < args.size(); ++index)
            if (static_cast<int32_t>(index) != function.childExtensionArg)
                QueueChildLoad(args[index].GetString(), extension, function.childLoadError);
    }
    // Takes effect at once, whereas loads wait for the next advance, so a child queued just above
    // is not yet there to be dropped.
    if (function.unloadChildNameArg >= 0) DropChild(argText(function.unloadChildNameArg));
    for (const auto& [path, index] : function.memberArgs)
        if (index >= 0 && static_cast<size_t>(index) < args.size()) SetVariable(path, args[static_cast<size_t>(index)]);

    // The token is held for the same reason as in RunLoadCalls: an external call may end the
    // movie. The remaining calls are then skipped, but the function itself still counts as having
    // succeeded.
    const auto life = m_life;
    for (const ScaleformMovieScript::ExternalCall* call : function.CallsFor(args))
    {
        if (!life->movie) break;
        CallExternal(call->method, HandOnArguments(call->args, args));
    }
    return true;
}

// The child arrives on the next advance, found by its script or as a movie file next to its container.
void VScaleformMovieInstance::QueueChildLoad(std::string name, std::string extension, std::string errorMethod)
{
    // Held weakly so that a waiting load does not keep the token alive. The callback has two cases
    // to turn away: the token is gone, or it is still held by someone but the movie was detached.
    std::weak_ptr<ScaleformMovieLife> life = m_life;
    VScaleformManager::GlobalManager().QueueForAdvance(
        [life, name = std::move(name), extension = std::move(extension), errorMethod = std::move(errorMethod)]
        {
            const auto alive = life.lock();
            if (!alive || !alive->movie) return;
            VScaleformMovieInstance& container = *alive->movie;
            auto& manager = VScaleformManager::GlobalManager();
            const std::string fileName = name + extension;
            const ScaleformMovieScript* script = manager.FindMovieScript(fileName);
            // The full name is tried first, then the name without its extension, so a script
            // registered as "status" also serves "status.gfx".
            if (!script) script = manager.FindMovieScript(Stem(fileName));
            if (script)
            {
                container.MergeChild(fileName, *script);
                return;
            }
            const std::string& containerPath = container.GetFileName();
            // Either slash ends the folder: for the container "ui/main.gfx" the child "status.gfx"
            // is read from "ui/status.gfx". A container path without a slash gives an empty folder
            // and the bare file name.
            const size_t slash = containerPath.find_last_of("/\\");
            const std::string folder = slash == std::string::npos ? std::string() : containerPath.substr(0, slash + 1);
            const std::string path = folder + fileName;
            ScaleformMovieScript fromFile;
            if (manager.ReadMovieFile(path, fromFile))
            {
                container.MergeChild(fileName, fromFile);
                return;
            }
            // A damaged file has been logged by the reader. A child that is not there is what a data root without
            // every window has, not an error: the container hears of it through its error method.
            if (!Vision::File.Exists(path))
                CDebugLog::GetInstance()->ShowLog(1, "LoadChildMovie>> Missing child movie(%s)", path.c_str());
            // Reached for a missing file and for an unreadable one alike. The method receives the
            // name as the function was given it, without the extension.
            if (!errorMethod.empty()) container.CallExternal(errorMethod, {VScaleformValue(name)});
        });
}

bool VScaleformMovieInstance::IsBuiltIn(std::string_view name)
{
    // Must list the same names that RunBuiltIn handles. A name handled there but absent here would
    // run and still be reported as missing.
    static constexpr std::string_view kBuiltIns[] = {"gotoAndStop", "gotoAndPlay", "play",           "stop",
                                                     "validateNow", "attachMovie", "removeMovieClip"};
    return std::find(std::begin(kBuiltIns), std::end(kBuiltIns), name) != std::end(kBuiltIns);
}

bool VScaleformMovieInstance::MakesCall(std::string_view method) const
{
    if (m_script.MakesCall(method)) return true;
    return std::any_of(m_children.begin(), m_children.end(),
                       [&](const Child& child) { return child.script.MakesCall(method); });
}

bool VScaleformMovieInstance::IsDescribed() const
{
    // One child without a description makes the whole answer false, since the call in question
    // could be that child's.
    return m_script.IsDescribed() && std::all_of(m_children.begin(), m_children.end(),
                                                 [](const Child& child) { return child.script.IsDescribed(); });
}

// The clip belongs to the child movie that declares its top clip, else to the movie itself.
void VScaleformMovieInstance::ReportMissingFunction(const VScaleformValue& self, std::string_view name) const
{
    const std::string path = self.GetNode()->Path();
    // "status.icon.label" gives "status"; a path without a dot is its own top clip. If several
    // children declare that clip, the last one merged is named.
    const std::string top = path.substr(0, path.find('.'));
    const std::string* movie = &m_fileName;
    bool described = m_script.IsDescribed();
    for (const auto& child : m_children)
    {
        if (!child.script.DeclaresClip(top)) continue;
        movie = &child.fileName;
        described = child.script.IsDescribed();
    }
    VScaleformManager::GlobalManager().ReportMissingName({*movie, path, std::string(name), described});
}

bool VScaleformMovieInstance::RunBuiltIn(const VScaleformValue& self, std::string_view name,
                                         const std::vector<VScaleformValue>& args, VScaleformValue& result)
{
    const std::shared_ptr<ScaleformNode>& node = self.GetNode();
    if (!node || node->kind != ValueKind::DisplayObject) return false;
    const VScaleformValue noArg;
    // Stands in for the first argument when there is none, so the code below need not test the
    // count before reading it.
    const VScaleformValue& first = args.empty() ? noArg : args[0];

    if (name == "gotoAndStop" || name == "gotoAndPlay")
    {
        // A number sets the frame and a string the label, each leaving the other as it was.
        // gotoAndPlay("open") sets currentLabel to "open" and isPlaying to true; an argument of
        // another type changes nothing.
        if (first.IsNumber())
            node->SetMember("currentFrame", first);
        else if (first.IsString())
            node->SetMember("currentLabel", first.GetString());
        else
            return false;
        node->SetMember("isPlaying", name == "gotoAndPlay");
        return true;
    }
    if (name == "play" || name == "stop")
    {
        node->SetMember("isPlaying", name == "play");
        return true;
    }
    if (name == "validateNow") return true;
    if (name == "attachMovie")
    {
        const std::string symbolName = first.GetString();
        const ScaleformMovieScript::Symbol* symbol = m_script.FindSymbol(symbolName);
        for (size_t i = 0; !symbol && i < m_children.size(); ++i)
            symbol = m_children[i].script.FindSymbol(symbolName);
        if (!symbol) return false;
        std::string instanceName = args.size() > 1 ? args[1].GetString() : std::string();
        // The counter is shared by all symbols and moves only for unnamed clips: "Row" attached
        // first becomes "Row0", and "Icon" attached next becomes "Icon1".
        if (instanceName.empty()) instanceName = symbolName + std::to_string(m_attachCounter++);
        auto clip = MakeNode(ValueKind::DisplayObject, instanceName);
        // FindFunction uses this to find functions described for the symbol, whatever name or
        // place the clip gets.
        clip->symbol = symbolName;
        clip->parent = node;
        node->SetMember(instanceName, VScaleformValue::Reference(clip));
        for (const auto& inner : symbol->clips)
        {
            auto at = clip;
            // Inner paths are relative to the new clip, so "icon.glow" makes "icon" under it and
            // "glow" under that.
            for (const auto part : SplitPath(inner))
                at = ChildOrNew(at, part, ValueKind::DisplayObject,
                                [&] { return MakeNode(ValueKind::DisplayObject, std::string(part)); });
        }
        result = VScaleformValue::Reference(clip);
        return true;
    }
    if (name == "removeMovieClip")
    {
        // A clip without a living parent, such as the root, cannot be removed. Otherwise `self`
        // still holds the node after the parent lets go of it, so DetachTree has a live node to
        // work on.
        const auto parent = node->parent.lock();
        if (!parent) return false;
        parent->RemoveMember(node->name);
        DetachTree(*node);
        return true;
    }
    return false;
}

// A child movie loaded into this one brings its exported images along.
bool VScaleformMovieInstance::HasImageResource(std::string_view name) const
{
    const auto exports = [name](const ScaleformMovieScript& script)
    {
        const auto& images = script.GetExportedImages();
        return std::find(images.begin(), images.end(), name) != images.end();
    };
    if (exports(m_script)) return true;
    return std::any_of(m_children.begin(), m_children.end(), [&exports](const auto& child) { return exports(child.script); });
}

bool VScaleformMovieInstance::ReplaceImage(std::string_view name, VTextureObject* picture)
{
    // Names no script exports are refused. A second picture for the same name overwrites the first
    // entry, so m_images keeps one picture per name.
    if (!HasImageResource(name)) return false;
    for (auto& [imageName, image] : m_images)
    {
        if (imageName == name)
        {
            image = picture;
            return true;
        }
    }
    m_images.emplace_back(std::string(name), picture);
    return true;
}

VTextureObject* VScaleformMovieInstance::GetImage(std::string_view name) const
{
    for (const auto& [imageName, image] : m_images)
    {
        // The pointer is borrowed: the entry keeps the reference, and a caller that needs the
        // picture beyond the next ReplaceImage must hold its own.
        if (imageName == name) return image.GetPtr();
    }
    return nullptr;
}
