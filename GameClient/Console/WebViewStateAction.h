#pragma once
// The developer console command "WebViewState": logs the web pages the game shows and what each page received,
// as "WebViewState>> views(<n>) focus(<id>) input(<0|1>)" and, per view in id order,
// "WebViewState>> view <id> url(<address>) size(<w>x<h>) input(<0|1>) events(<n>)" followed by one line per
// event received, "WebViewState>> view <id> event <kind> <x> <y> <key> <native>". Nothing starts the web core:
// without it the command logs views(0).
#include <memory>

#include "Platform/Engine/VAction.h"

class WebViewStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<WebViewStateAction>(); }
    bool Do(const VArgList& args) override;
};
