#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"

#include "GameClient/UI/Chat/ChattingDialog_cl.h"

void ServerRadioDialog_cl::AddItemLink(const std::u16string& linkText, uint8_t type, const STItemInfo& item)
{
    ChattingDialog_cl::InvokeAddLink(*this, linkText, type, item);
}
