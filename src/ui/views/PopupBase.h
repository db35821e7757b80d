#pragma once

#include "ui/views/ViewBase.h"

#include <typeinfo>

namespace Skarn {

/// A modal popup that reports how it was closed.
class PopupBase : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are made by the UI manager")
    SKARN_WIDGET(Label, contentText)

public:
    enum class EBtnClicked { FirstBtn, SecondBtn, ThirdBtn, Unknown };
    using CloseCallback = std::function<void(EBtnClicked)>;

    /// The newest entry of the popup stack. Null while it has fewer than two, so that the back key reaches the
    /// screen below a lone popup.
    static PopupBase* Last();
    /// The first entry of exactly that class; likewise null while the stack has fewer than two.
    static PopupBase* Find(const std::type_info& type);

    virtual void Show();
    /// Does not report to the close callback.
    virtual void Hide();
    /// Hides the popup, then reports to the close callback. The back key closes with Unknown.
    void Close(EBtnClicked result);

    virtual void SetContentText(std::string text) { contentText.SetText(std::move(text)); }
    void SetCallback(CloseCallback callback) { onClosePopupAction = std::move(callback); }
    /// Each replaces all handlers of its event.
    void SetOnShowBtnClickAction(std::function<void()> action);
    void SetOnHideBtnClickAction(std::function<void()> action);

    bool IsShowed() const { return m_isShowed; }

    Event<> onShowBtnClickAction;
    Event<> onHideBtnClickAction;

protected:
    /// An override that leaves out the base version keeps the popup off the popup stack.
    virtual void OnShow();
    virtual void OnHide();

    /// Makes a button play the click sound and close the popup with that result.
    void CloseOnClick(Button& button, EBtnClicked result);
    /// Plays the back sound and closes the popup with that result.
    void CloseByBackKey(EBtnClicked result);

    CloseCallback onClosePopupAction;

private:
    static std::vector<Weak<PopupBase>>& Stack();

    bool m_isShowed = false;
};

} // namespace Skarn
