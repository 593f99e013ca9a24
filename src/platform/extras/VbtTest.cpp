#include "platform/extras/VbtTest.h"

#include "engine/scene/Fields.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "util/CommonUtils.h"
#include "util/LogMgr.h"

void VbtTest::Describe(engine::Fields& fields) { fields("mBtn1", mBtn1); }

void VbtTest::Started() {
    DarvekDisplayExtensions::AddClickListener(mBtn1, engine::Bind(this, &VbtTest::Test01), true);
}

void VbtTest::Test01() {
    for (const TextMatch& match : CommonUtils::MidStrEx_Multi("[{7,10,3,0,0},{9,10,3,10,8}]", "{", "}")) {
        LogMgr::Ins().LogRed("value:   " + match.value);
    }
}
