/*
 * Runs the life of a popup: showing reveals it, raises the show event and puts it on a static
 * stack; hiding takes it off and raises the hide event. Closing is hiding plus a report of the
 * result to the callback, and buttons and the back key both end there after their sound.
 */
#include "ui/views/PopupBase.h"

#include "core/sound/SoundManager.h"

namespace Skarn {

std::vector<Weak<PopupBase>>& PopupBase::Stack()
{
    static std::vector<Weak<PopupBase>> stack;
    std::erase(stack, nullptr);
    return stack;
}

PopupBase* PopupBase::Last()
{
    // With A and B open this gives B; once B hides it gives null, though A is still on the stack.
    return Stack().size() < 2 ? nullptr : Stack().back().Get();
}

PopupBase* PopupBase::Find(const std::type_info& type)
{
    if (Stack().size() < 2)
        return nullptr;
    for (PopupBase* popup : Stack()) {
        // The typeid of the object itself gives its dynamic class, so a popup of a derived class
        // does not match its base.
        if (typeid(*popup) == type)
            return popup;
    }
    return nullptr;
}

void PopupBase::Show()
{
    Reveal(true);
    // Set before OnShow, so that show handlers already find IsShowed() true.
    m_isShowed = true;
    OnShow();
}

void PopupBase::Hide()
{
    Conceal();
    // Cleared before OnHide: if a hide handler shows the popup again, the flag set by that show
    // must survive.
    m_isShowed = false;
    OnHide();
}

void PopupBase::Close(EBtnClicked result)
{
    // A copy, taken first: hiding and the callback itself may both ask this popup a new question.
    const CloseCallback callback = onClosePopupAction;
    Hide();
    if (callback)
        callback(result);
}

void PopupBase::SetOnShowBtnClickAction(std::function<void()> action)
{
    onShowBtnClickAction.Clear();
    onShowBtnClickAction.Add(this, std::move(action));
}

void PopupBase::SetOnHideBtnClickAction(std::function<void()> action)
{
    onHideBtnClickAction.Clear();
    onHideBtnClickAction.Add(this, std::move(action));
}

void PopupBase::OnShow()
{
    onShowBtnClickAction.Raise();
    if (Last() != this)
        Stack().emplace_back(this);
}

void PopupBase::OnHide()
{
    // Off the stack first, since a handler may show this popup again.
    std::erase(Stack(), this);
    onHideBtnClickAction.Raise();
}

void PopupBase::CloseOnClick(Button& button, EBtnClicked result)
{
    button.OnClick.Add(this, [this, result] {
        PlaySfx(ESfxType::Click);
        Close(result);
    });
}

void PopupBase::CloseByBackKey(EBtnClicked result)
{
    PlaySfx(ESfxType::ClickBack);
    Close(result);
}

} // namespace Skarn
