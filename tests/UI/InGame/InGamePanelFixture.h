#pragma once
// The program's in-game panel, as the UI manager creates it, over the shipped game container: "UILoad" queues
// each child, which arrives on the next pump and hands over its root clip; a child the runtime cannot find comes
// back as "onSWFLoadError". Four shipped children are there: the inventory, the cube inventory and the NPC shop
// (loaded with the container) and the item information (loaded on demand).
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/CharacterHeadUpDisplay.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/UI/UITestFixture.h"

namespace Testing
{
class InGamePanelFixture : public UITestFixture
{
protected:
    static constexpr int32_t kInventory = 0;
    static constexpr int32_t kItemInfo = 39;
    // The status dialog's slot (its class names none), the cash shop's HUD widget and the cursor of a
    // decomposition that may go ahead.
    static constexpr int32_t kStatus = 16;
    static constexpr int32_t kCashShopWidget = 16;
    static constexpr int32_t kDecomposeCursor = 2;

    void SetUp() override
    {
        UITestFixture::SetUp();
        movies.RegisterMovieScript(GetMovieFolder() + "GameContainer.gfx", ContainerScript());
        for (const char* child : {"inventory", "informationitem", "myroominven", "shop"})
            movies.RegisterMovieScript(std::string(child) + ".gfx", SampleMovie(child));
        panel = GetInGamePanel();
        ASSERT_NE(panel, nullptr);
        // The bag's tabs as the server sizes them when a world has loaded.
        if (InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>()) ApplyServerBagSlotCounts(*inventory);
    }

    // The shipped game container with the clip "DialogClip" that a test's own dialogs take as their root; a test
    // adds the functions its dialogs call there.
    static ScaleformMovieScript ContainerScript()
    {
        ScaleformMovieScript script = SampleMovie("GameContainer");
        script.Clip("DialogClip").Define("DialogClip", "onToggleUI");
        script.Define("DialogClip", "onEnterClick").ReturnsInTurn({VScaleformValue(true), VScaleformValue(false)});
        for (const char* function : {"CloseCheckBox", "SetDropdownSelected", "SetText", "SetTime"})
            script.Define("DialogClip", function);
        // The maze result fills itself when it opens.
        LendChildFunctions(script, "DialogClip", "result", "MazeResultThis");
        return script;
    }

    // A clip of the container stands for a child's clip and answers the functions that the child's shipped
    // description gives that clip.
    static void LendChildFunctions(ScaleformMovieScript& script, const std::string& clip, const std::string& child,
                                   const std::string& childClip)
    {
        const ScaleformMovieScript shipped = SampleMovie(child);
        for (const auto& function : shipped.GetFunctions())
            if (function.clip == childClip) script.Define(clip, function.name);
    }
    void LendChildFunctions(const std::string& clip, const std::string& child, const std::string& childClip) const
    {
        LendChildFunctions(Container()->Script(), clip, child, childClip);
    }

    // A plate in the head-up display's list with no entity and no quad, of the key and list kind.
    static EntityHeadUpDisplay& AddPlate(HeadUpDisplay_cl& hud, uint32_t key, int32_t listKind)
    {
        auto plate = std::make_unique<CharacterHeadUpDisplay>(static_cast<int32_t>(key), nullptr, 0.0f);
        plate->SetListKind(listKind);
        return *hud.AddHeadUpDisplay(std::move(plate));
    }

    // The panel becomes current: its container loads and asks for its children.
    void Activate() { SetCurrentPanel(panel); }
    // The children asked for arrive, then the panel runs a frame.
    void PumpAndUpdate()
    {
        movies.Advance(0.0f);
        panel->OnPanelUpdate();
    }
    VScaleformMovieInstance* Container() const { return MovieOf(*panel); }
    // The movie names of the container's "UILoad" calls, in order, from the call with this many before.
    std::vector<std::string> LoadedNames(size_t skipCalls = 0) const
    {
        std::vector<std::string> names;
        for (const auto& call : Container()->Invocations())
        {
            if (call.function != "UILoad") continue;
            if (skipCalls > 0)
            {
                --skipCalls;
                continue;
            }
            for (size_t i = 1; i < call.args.size(); ++i)
                names.push_back(call.args[i].GetString());
        }
        return names;
    }
    // A call's arguments, each as text.
    static std::vector<std::string> ArgumentTexts(const std::vector<VScaleformValue>& arguments)
    {
        std::vector<std::string> texts;
        for (const auto& arg : arguments)
            texts.push_back(arg.IsBool()     ? (arg.GetBool() ? "true" : "false")
                            : arg.IsNumber() ? std::to_string(static_cast<int64_t>(arg.GetNumber()))
                                             : arg.GetString());
        return texts;
    }
    // The calls of one function on a clip from the index on, each argument as text.
    std::vector<std::vector<std::string>> Calls(const std::string& clip, const std::string& function,
                                                size_t from = 0) const
    {
        std::vector<std::vector<std::string>> calls;
        const auto invocations = Container()->InvocationsOn(clip);
        for (size_t i = from; i < invocations.size(); ++i)
            if (invocations[i].function == function) calls.push_back(ArgumentTexts(invocations[i].args));
        return calls;
    }
    // The container's calls of one function on any clip, each argument as text.
    std::vector<std::vector<std::string>> Calls(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        for (const auto& call : Container()->Invocations())
            if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    // An element of an array argument of the last call of a function on a clip, as text, or one member of that
    // element where a member is named.
    std::string ArrayElement(const std::string& clip, const std::string& function, size_t argument, uint32_t index,
                             const char* member = nullptr) const
    {
        const auto calls = Container()->InvocationsOn(clip);
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        {
            if (call->function != function || call->args.size() <= argument) continue;
            VScaleformValue element, value;
            if (!call->args[argument].GetElement(index, element)) return "(no element)";
            if (member == nullptr) return ArgumentTexts({element})[0];
            if (!element.GetMember(member, value)) return "(no member)";
            return ArgumentTexts({value})[0];
        }
        return "(not called)";
    }
    // The arguments of the container's last call of the function; "(not called)" without one.
    std::vector<std::string> LastCall(const std::string& function) const
    {
        const auto calls = Calls(function);
        return calls.empty() ? std::vector<std::string>{"(not called)"} : calls.back();
    }
    size_t CallCount(const std::string& clip) const { return Container()->InvocationsOn(clip).size(); }
    size_t CountCalls(const std::string& function) const
    {
        size_t count = 0;
        for (const auto& call : Container()->Invocations())
            count += call.function == function ? 1 : 0;
        return count;
    }
    QuillmarshDialogBase_cl* Dialog(int32_t type) const { return panel->DialogOfType(type); }
    // Gives a dialog without a movie of its own a root clip in the container, as if its movie had loaded; a dialog
    // whose shipped movie has loaded keeps its own.
    QuillmarshDialogBase_cl* Loaded(int32_t type) const
    {
        QuillmarshDialogBase_cl* dialog = Dialog(type);
        if (dialog->GetMovieValue(dialog->GetRootClipName()).IsDisplayObject()) return dialog;
        VScaleformValue clip;
        Container()->GetVariable("DialogClip", clip);
        dialog->StoreDictionaryValue(dialog->GetRootClipName(), clip);
        return dialog;
    }

    InGamePanel_cl* panel = nullptr;
};
} // namespace Testing
