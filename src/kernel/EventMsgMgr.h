// The bus on which screens and services raise the events of `MessageDef`, with a list of arguments:
//
//     EventMsgMgr::Ins().RegisterEvent(MessageDef::UPDATE_LEVELID, {this, &Hall::OnLevelChanged});
//     EventMsgMgr::Ins().SendEvent(MessageDef::UPDATE_LEVELID, {levelID});
//     void Hall::OnLevelChanged(const BoxedList& objs) { Show(objs.at(0).As<int>()); }
#pragma once

#include "kernel/EventBus.h"
#include "util/Boxed.h"
#include "util/Singleton.h"

class EventMsgMgr : public EventBus<BoxedList, Boxed>, public Singleton<EventMsgMgr> {};
