/*
 * Supplies the DarvekFacade instance as the core behind the base class.
 */
#include "kernel/core/Facade.h"

#include "kernel/DarvekFacade.h"

Facade& Facade::Instance() { return DarvekFacade::Ins(); }
