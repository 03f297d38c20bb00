#pragma once
// Lets another program on the desktop talk to the running client through copy-data messages to the main
// window: kind 1 runs a chat command text, kind 2 asks for the district and maze lists, which go back to the
// asking window as kind 3. A chat command from outside acts as the player, so it is taken only while the
// developer setting allows it and only from a live window; every text is read within its byte count.
#include "Platform/Engine/VisCallback.h"
#include "Platform/OS/Window.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class TableText;
class VCopyDataMessageDataObject;

class EtcWindowMessageHandler : public IVisCallbackHandler_cl
{
public:
    static constexpr uint32_t kKindChatCommand = 1;
    static constexpr uint32_t kKindListRequest = 2;
    static constexpr uint32_t kKindListReply = 3;
    // The longest chat command accepted from outside, in UTF-16 units without the terminator.
    static constexpr size_t kMaxCommandUnits = 512;

    struct ListedDistrict
    {
        int16_t id = 0;
        uint32_t nameTextId = 0;
    };
    struct ListedMaze
    {
        uint16_t id = 0;
        uint32_t nameTextId = 0;
        uint32_t subNameTextId = 0;
        uint8_t difficulty = 0;
    };
    using TextLookup = std::function<const TableText*(uint32_t textId)>;
    using ChatCommandRunner = std::function<void(const std::u16string& text)>;

    EtcWindowMessageHandler() = default;
    ~EtcWindowMessageHandler() override;

    // Registers on and deregisters from the engine's copy-data callback.
    void Register();
    void Deregister();

    // The developer setting that lets other programs run chat commands; off unless start-up turns it on.
    void SetExternalChatCommandsAllowed(bool allowed) { m_externalCommandsAllowed = allowed; }
    // Where accepted chat commands go (the chat-command manager, as if the player had typed them).
    void SetChatCommandRunner(ChatCommandRunner runner) { m_runChatCommand = std::move(runner); }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    void RunChatCommand(OS::WindowHandle window, const std::u16string& text);
    void SendTableLists(OS::WindowHandle window);

    // "id,name," per district, then "id,name[sub-name][difficulty]," per maze; entries whose texts are missing
    // are left out.
    static std::u16string BuildListText(std::span<const ListedDistrict> districts, std::span<const ListedMaze> mazes,
                                        const TextLookup& findText);
    static std::u16string_view GetDifficultyName(uint8_t difficulty);
    // The text of a kind-1 record: its terminator must lie within the byte count, and it must not be longer
    // than kMaxCommandUnits. False (with one log line) otherwise.
    static bool ReadCommandText(const VCopyDataMessageDataObject& record, std::u16string& text);

private:
    bool m_externalCommandsAllowed = false;
    ChatCommandRunner m_runChatCommand;
};
