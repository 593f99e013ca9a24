/*
 * Looks up, repeats and attaches nodes among the direct children of a parent, and reports unusual
 * cases to the log instead of throwing.
 */
#include "util/HierarchyTool.h"

using namespace engine;

Ref<Node> HierarchyTool::FindChild(const Ref<Node>& parnt, std::string_view childName) {
    Ref<Node> found;
    for (const Ref<Node>& child : DarvekListExtensions::GetChildTransforms(parnt)) {
        if (child->Name() != childName) continue;
        // The scan goes on after a find so that duplicates get logged.
        if (found) {
            LogMgr::Ins().LogError("存在同名子物体");
        } else {
            found = child;
        }
    }
    return found;
}

void HierarchyTool::InstantiateCorrspondingCountGo(const Ref<Node>& item, int cout) {
    const Ref<Node> row = item->Parent();
    if (!row) return LogMgr::Ins().LogError("要创建的父对象下面一个子对象都没有无法创建");
    // With three children, a count of 5 shows all three and adds two copies, while 2 hides the
    // third. Child(0) exists because `item` is itself in the row.
    for (int i = 0; i < row->ChildCount(); ++i) row->Child(i)->SetActive(i < cout);
    while (row->ChildCount() < cout) row->Child(0)->Copy(row);
}

void HierarchyTool::Attachment(const Ref<Node>& parent, const Ref<Node>& child) {
    child->SetParent(parent);
    child->SetPosition({0, 0});
    child->SetDepth(0);
    child->SetScale(1);
    child->SetRotation(0);
}
