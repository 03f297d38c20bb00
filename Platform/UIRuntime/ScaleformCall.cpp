#include "Platform/UIRuntime/ScaleformCall.h"

#include <ostream>

void PrintTo(const ScaleformInvocation& call, std::ostream* out)
{
    *out << call.function << "(";
    for (size_t i = 0; i < call.args.size(); ++i)
        *out << (i ? ", " : "") << DescribeValue(call.args[i]);
    *out << ")";
}
