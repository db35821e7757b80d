/*
 * Switches sub-views on and off and keeps one static stack of those shown, oldest first, shared by
 * all screens. Each show or hide edits the stack and then recomputes which sub-views are covered:
 * all but the last. An override of OnShow or OnHide has to call the base version to stay in this
 * order.
 */
#include "ui/roots/BaseRoot.h"

namespace Skarn {

BaseRoot::BaseRoot()
{
    mainRootObj.SetActive(false);
}

std::vector<Weak<BaseRoot>>& BaseRoot::Stack()
{
    static std::vector<Weak<BaseRoot>> stack;
    std::erase(stack, nullptr);
    return stack;
}

BaseRoot* BaseRoot::Last()
{
    return Stack().empty() ? nullptr : Stack().back().Get();
}

void BaseRoot::Show()
{
    mainRootObj.SetActive(true);
    OnShow();
}

void BaseRoot::Hide()
{
    mainRootObj.SetActive(false);
    OnHide();
}

void BaseRoot::MarkCovered()
{
    const auto& stack = Stack();
    for (const Weak<BaseRoot>& root : stack)
        root->SetCovered(root.Get() != stack.back().Get());
}

void BaseRoot::ResetScrollPosition()
{
    for (ScrollView* scroller : contentScrollers)
        scroller->ScrollTo(0);
}

void BaseRoot::OnShow()
{
    ResetScrollPosition();
    // Showing again moves the entry to the end instead of adding a second one.
    std::erase(Stack(), this);
    Stack().emplace_back(this);
    MarkCovered();
}

void BaseRoot::OnHide()
{
    auto& stack = Stack();
    if (const auto entry = std::find(stack.begin(), stack.end(), this); entry != stack.end())
        stack.erase(entry);
    // Once off the stack, this sub-view is no longer reached by MarkCovered, so its flag is
    // cleared here.
    SetCovered(false);
    MarkCovered();
}

} // namespace Skarn
