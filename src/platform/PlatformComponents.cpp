/*
 * Gives the engine four platform components under fixed texts equal to their class names; since
 * templates refer to those texts, renaming a class must leave them unchanged.
 */
#include "platform/PlatformComponents.h"

#include "engine/scene/Template.h"
#include "platform/bridge/MyAndroidSDK.h"
#include "platform/bridge/SdkCallbackMgrBehaviour.h"
#include "platform/extras/VbtTest.h"
#include "platform/servers/NetWorkSiteMgr.h"

using engine::RegisterComponent;

void RegisterPlatformComponents() {
    RegisterComponent<MyAndroidSDK>("MyAndroidSDK");
    RegisterComponent<NetWorkSiteMgr>("NetWorkSiteMgr");
    RegisterComponent<SdkCallbackMgrBehaviour>("SdkCallbackMgrBehaviour");
    RegisterComponent<VbtTest>("VbtTest");
}
