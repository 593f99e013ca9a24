#include "app/LoginInitMgrBehaviour.h"

#include "app/GlobalUIMgrBehaviour.h"
#include "app/LoginUIMgrBehaviour.h"
#include "engine/scene/Scene.h"

void LoginInitMgrBehaviour::InitUIMgr() {
    engine::Scene::Get().Find("GlobalMgr")->GetOrAdd<GlobalUIMgrBehaviour>();
    GetNode()->GetOrAdd<LoginUIMgrBehaviour>();
}
