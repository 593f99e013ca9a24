// The application's notification core, through which every screen is opened and closed:
//
//     DarvekFacade::Ins().SendNotification(SHOW_TIPS_VIEW, Body::ValueFactory("text"));
#pragma once

#include "kernel/core/Facade.h"
#include "util/Singleton.h"

class DarvekFacade : public Facade, public Singleton<DarvekFacade> {};
