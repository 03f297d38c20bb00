/*
 * Keeps the module's descriptive strings beside a list of action types, each pairing a name and
 * help text with the factory that makes the action.
 */
#pragma once
// An engine module: a named set of engine types and console actions, registered with the action manager.
#include <memory>
#include <string>
#include <vector>

class VAction;

class VModule
{
public:
    using ActionFactory = std::unique_ptr<VAction> (*)();
    struct ActionType
    {
        std::string name;
        std::string help;
        // A plain function pointer, so a factory carries no captured state; the caller owns the
        // action it returns.
        ActionFactory create;
    };

    VModule(std::string name, std::string author, std::string description)
        : m_name(std::move(name)), m_author(std::move(author)), m_description(std::move(description))
    {
    }

    const std::string& GetName() const { return m_name; }
    const std::string& GetAuthor() const { return m_author; }
    const std::string& GetDescription() const { return m_description; }

    void RegisterScriptAction(std::string name, std::string help, ActionFactory create);
    const std::vector<ActionType>& GetActionTypes() const { return m_actions; }
    const ActionType* FindAction(const std::string& name) const;

private:
    std::string m_name;
    std::string m_author;
    std::string m_description;
    // Growing this vector can move its elements, so a pointer or reference to an ActionType may
    // not outlive the next registration.
    std::vector<ActionType> m_actions;
};
