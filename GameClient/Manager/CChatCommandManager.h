#pragma once
// The chat's slash commands: text typed into the chat that begins with "/" is offered here before it is sent.
// A process-wide manager without state; its commands grow with the chat.
class CChatCommandManager
{
public:
    virtual ~CChatCommandManager() = default;

    static CChatCommandManager& GetInstance();
};
