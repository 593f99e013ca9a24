// The bus for events that carry a `Body`.
#pragma once

#include "kernel/Body.h"
#include "kernel/EventBus.h"
#include "util/Singleton.h"

class EventSystemMgr : public EventBus<Body, Body>, public Singleton<EventSystemMgr> {};
