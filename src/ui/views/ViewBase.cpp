/*
 * Drives the visibility of views: a reveal activates the object and puts it on top, and a conceal
 * plays the animation and lets the state handler deactivate the object at its end. The
 * m_isConcealing flag links the two.
 */
#include "ui/views/ViewBase.h"

#include <QFile>

namespace Skarn {

ViewBase::ViewBase()
{
    view.OnStateChanged.Add(this, [this](EVisibilityState state) {
        if (state == EVisibilityState::NotVisible && m_isConcealing)
            Object().SetActive(false);
    });
}

void ViewBase::Reveal(bool withAnim)
{
    static int lastShowOrder = 0;
    SetShowOrder(++lastShowOrder);
    // A show that interrupts a hide withdraws the pending deactivation.
    m_isConcealing = false;
    Object().SetActive(true);
    withAnim ? view.Show() : view.ShowAtOnce();
}

void ViewBase::Conceal()
{
    m_isConcealing = true;
    view.Hide();
}

void ViewBase::ConcealAtOnce()
{
    // With the flag down, the state handler ignores the NotVisible that follows and the object
    // stays active.
    m_isConcealing = false;
    Object().SetActive(true);
    view.HideAtOnce();
}

QUrl ViewBase::QmlFile() const
{
    // A class without a file of its own is drawn like its base.
    for (const QMetaObject* type = metaObject(); type != &ViewBase::staticMetaObject; type = type->superClass()) {
        // For TimerPopup this tries TimerPopupView.qml in Screens, Ui and App, then
        // PopupBaseView.qml in the same order. ViewBase itself is not tried, and no match gives an
        // empty URL.
        for (const char* module : {"Screens", "Ui", "App"}) {
            const QString path =
                QString(":/Skarn/%1/%2View.qml").arg(module, QString(type->className()).section("::", -1));
            if (QFile::exists(path))
                return "qrc" + path;
        }
    }
    return {};
}

void SwitchedView::Show(bool withAnim)
{
    Reveal(withAnim);
    OnShow();
}

void SwitchedView::Hide(std::function<void()> onHideEndCallback)
{
    OnHide();
    Conceal();
    if (onHideEndCallback)
        onHideEndCallback();
}

void SwitchedView::ForceHide()
{
    OnHide();
    ConcealAtOnce();
}

} // namespace Skarn
