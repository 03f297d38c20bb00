/*
 * Defines the root's record, with neither a base nor a factory.
 */
#include "Platform/Engine/VTypedObject.h"

VType VTypedObject::classVTypedObject("VTypedObject", nullptr, nullptr, sizeof(VTypedObject));
