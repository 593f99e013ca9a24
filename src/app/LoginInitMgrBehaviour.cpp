/*
 * Adds the global and the login screen managers; the scene must already hold the node named by
 * kGlobalMgrName.
 */
#include "app/LoginInitMgrBehaviour.h"

#include "app/GlobalUIMgrBehaviour.h"
#include "app/LoginUIMgrBehaviour.h"
#include "engine/scene/Scene.h"
#include "puzzle/rules/CommonConfig.h"

void LoginInitMgrBehaviour::InitUIMgr() {
    engine::Scene::Get().Find(CommonConfig::kGlobalMgrName)->GetOrAdd<GlobalUIMgrBehaviour>();
    GetNode()->GetOrAdd<LoginUIMgrBehaviour>();
}
