/*
 * Drives a QQuickWindow by sending it mouse and key events and by reading its item tree, without
 * drawing frames in between. Lookups start from VisibleItems, which lays the items out, and
 * compare a wanted path with the names that PathOf gathers. Time passes through the step callback,
 * while the waits measure it on the engine's clock. Item pointers hold only until the next step or
 * event, as either may destroy items.
 */
#include "tests/support/Player.h"

#include "engine/Component.h"
#include "engine/Time.h"
#include "engine/widgets/Widgets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace Skarn {

namespace {

/// Swallows a window's requests to be redrawn.
class FrameSkipper final : public QObject {
public:
    using QObject::QObject;
    // Returning true ends the event here, so the window does not render by itself. Draw lifts the
    // filter for the one request it sends.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

Widget* WidgetOf(const QQuickItem& item)
{
    // An item without a "widget" property gives an invalid variant, which becomes a null object
    // and then a null widget.
    return qobject_cast<Widget*>(item.property("widget").value<QObject*>());
}

/// The names from the view down to the item's widget.
QStringList PathOf(const QQuickItem& item)
{
    QStringList names;
    for (const QObject* owner = WidgetOf(item); owner && !qobject_cast<const Component*>(owner);
         owner = owner->parent())
        names.prepend(owner->objectName());

    // List items and views have no parent widget, so the rest is found along the items that draw them.
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        const auto* tile = qobject_cast<Widget*>(above->property("item").value<QObject*>());
        if (tile && !names.contains(tile->objectName()))
            names.prepend(tile->objectName());
        // The namespace is cut off: "Skarn::TwoButtonsPopup" becomes "TwoButtonsPopup".
        if (const auto* view = qobject_cast<Component*>(above->property("view").value<QObject*>()))
            names.prepend(QString(view->metaObject()->className()).section("::", -1));
    }
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

/// The last names must be equal; the others need only come in the same order.
bool Matches(const QStringList& names, const std::string& path)
{
    const QStringList wanted = QString::fromStdString(path).split('/');
    qsizetype next = 0;
    for (const QString& name : wanted) {
        // Each search starts behind the last hit, so order counts: the names Popup, row, button
        // match "Popup/button" but not "button/Popup". A miss is -1, which the addition turns into
        // 0.
        next = names.indexOf(name, next) + 1;
        if (next == 0)
            return false;
    }
    // There is a last name here: split gives at least one part, and an empty list has already
    // failed on it.
    return names.last() == wanted.last();
}

bool IsUsable(const QQuickItem& item)
{
    const auto* control = qobject_cast<Control*>(WidgetOf(item));
    // The item must have one of the two properties by which TryTap later tells whether its press
    // arrived. This also picks the item that takes the input, where a widget is drawn by several.
    return control && control->Interactable() && item.isEnabled()
        && (item.property("pressed").isValid() || item.property("hasFocus").isValid());
}

void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& found)
{
    // A hidden or fully transparent item takes its whole subtree out of the search.
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    // Layout normally happens just before a frame is drawn. With frames held back, sizes and
    // positions would otherwise be out of date.
    item.ensurePolished();
    found.push_back(&item);
    for (QQuickItem* child : item.childItems())
        CollectVisible(*child, found);
}

/// Where a finger reaches the control: a control may reach beyond its face.
QRectF TouchAreaOf(const QQuickItem& control)
{
    QRectF area = control.mapRectToScene(control.boundingRect());
    for (const QQuickItem* child : control.childItems()) {
        if (child->inherits("QQuickMouseArea"))
            area |= child->mapRectToScene(child->boundingRect());
    }
    return area;
}

void ScrollIntoView(const QQuickItem& item)
{
    // Flickables may be nested, so the walk goes on to the top. The centre is mapped anew for each
    // one, because scrolling an inner one moves the item within the outer ones.
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (!above->inherits("QQuickFlickable"))
            continue;
        const QPointF centre = above->mapFromItem(&item, item.boundingRect().center());
        // Puts the item in the middle. With a width of 400, contentX at 100 and the centre at 500,
        // contentX becomes 100 + 500 - 200 = 400, and the centre then lies at 200.
        if (centre.x() < 0 || centre.x() >= above->width())
            above->setProperty("contentX", above->property("contentX").toReal() + centre.x() - above->width() / 2);
        if (centre.y() < 0 || centre.y() >= above->height())
            above->setProperty("contentY", above->property("contentY").toReal() + centre.y() - above->height() / 2);
    }
}

} // namespace

// The frame skipper is a child of the window, which deletes it. It stays installed after this
// Player is gone.
Player::Player(QQuickWindow& window, std::function<void()> step)
    : m_window(window)
    , m_frameSkipper(new FrameSkipper(&window))
    , m_step(std::move(step))
{
    window.installEventFilter(m_frameSkipper);
    window.setFlag(Qt::WindowDoesNotAcceptFocus);
    // Gives the window its native counterpart without showing it; Expose shows it once a picture
    // is needed.
    window.create();
}

Player& Player::Tap(const std::string& path, float patienceSeconds)
{
    // Looking through the window costs more than a frame does.
    int frames = 0;
    // The condition runs once per step, so the tries fall on frames 0, 6, 12 and so on.
    if (!WaitUntil([&] { return frames++ % 6 == 0 && TryTap(path); }, patienceSeconds)) {
        Screenshot("cannot-tap");
        throw std::runtime_error(fmt::format("Cannot tap \"{}\" among: {}", path, fmt::join(Controls(), ", ")));
    }
    return *this;
}

bool Player::TryTap(const std::string& path)
{
    const auto tryVisible = [&] {
        // Guarded pointers, because a failed try still scrolls and sends mouse events, which may
        // destroy another candidate before its turn.
        std::vector<QPointer<QQuickItem>> candidates;
        for (QQuickItem* item : VisibleItems()) {
            if (IsUsable(*item) && Matches(PathOf(*item), path))
                candidates.emplace_back(item);
        }
        return std::ranges::any_of(candidates, [&](const auto& item) { return item && TryTap(*item); });
    };
    // Visible items come first. After a scroll they are gathered afresh, as the list creates other
    // items for its new position.
    return tryVisible() || (ScrollListTo(path) && tryVisible());
}

bool Player::TryTap(QQuickItem& control)
{
    ScrollIntoView(control);
    const QPoint centre = control.mapToScene(control.boundingRect().center()).toPoint();
    if (!QRect({}, m_window.size()).contains(centre))
        return false;

    // The press may run a handler that destroys the control, which counts as a hit. The null test
    // has to come first below, since the reference would then dangle.
    const QPointer<QQuickItem> stillThere = &control;
    QTest::mousePress(&m_window, Qt::LeftButton, {}, centre);
    const bool isHit = !stillThere || control.property("pressed").toBool() || control.property("hasFocus").toBool();
    // Whatever covers the control must not be clicked in its place.
    QQuickItem* cover = isHit ? nullptr : m_window.mouseGrabberItem();
    // Without its grab the covering item does not get the release, so its press does not become a
    // click.
    if (cover)
        cover->ungrabMouse();
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, centre);

    // A failed try lets no frame pass; the stepping is then up to the caller.
    if (isHit)
        m_step();
    return isHit;
}

/// A long list draws only the items near its viewport.
bool Player::ScrollListTo(const std::string& path)
{
    const QStringList names = QString::fromStdString(path).split('/');
    for (QQuickItem* item : VisibleItems()) {
        const auto* list = qobject_cast<ListBase*>(WidgetOf(*item));
        if (!list || !item->inherits("QQuickItemView") || !item->isEnabled())
            continue;
        const auto* model = list->property("model").value<QAbstractListModel*>();
        for (int row = 0; row < list->Count(); ++row) {
            // A row is found when its name equals any part of the path: "chevs_01/button" finds
            // the row "chevs_01". The first such row wins, and a true result only means that a
            // list was moved, so TryTap looks again.
            if (names.contains(model->data(model->index(row), Qt::UserRole).value<QObject*>()->objectName())) {
                constexpr int Centred = 1;
                return QMetaObject::invokeMethod(item, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, Centred));
            }
        }
    }
    return false;
}

// Does not wait as Tap does: the field must be usable at the time of the call, or this throws.
Player& Player::Type(const std::string& path, const std::string& text)
{
    // A window without a screen has no keyboard focus, so the edit goes to the widget as the text input would send it.
    for (QQuickItem* item : VisibleItems()) {
        auto* field = qobject_cast<TextField*>(WidgetOf(*item));
        if (field && IsUsable(*item) && Matches(PathOf(*item), path)) {
            field->edit(QString::fromStdString(text));
            field->endEdit();
            // The step may destroy items that the loop has yet to visit, so the method returns
            // right after it.
            m_step();
            return *this;
        }
    }
    throw std::runtime_error(fmt::format("Cannot type into \"{}\"", path));
}

Player& Player::Drag(QPointF from, QPointF to)
{
    constexpr int Moves = 8;
    QTest::mousePress(&m_window, Qt::LeftButton, {}, from.toPoint());
    // A frame passes before each move and before the release, so the items see a gradual drag and
    // not a jump. From x = 0 to x = 80 the moves land on 10, 20 and so on up to 80.
    for (int move = 1; move <= Moves; ++move) {
        m_step();
        QTest::mouseMove(&m_window, (from + (to - from) * move / Moves).toPoint());
    }
    m_step();
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, to.toPoint());
    m_step();
    return *this;
}

Player& Player::PressBack()
{
    // Escape plays the part of the back button. It is sent straight to the window, which takes no
    // keyboard focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, {});
    QCoreApplication::sendEvent(&m_window, &press);
    m_step();
    return *this;
}

Player& Player::Wait(float seconds)
{
    const double end = Time::Now() + seconds;
    // The extra second of patience lets the wait end by its condition and not by its limit.
    EXPECT_TRUE(WaitUntil([end] { return Time::Now() >= end; }, seconds + 1));
    return *this;
}

bool Player::WaitUntil(const std::function<bool()>& condition, float patienceSeconds)
{
    // The engine's clock may stand still while steps go on, and then never reaches the end. The
    // real clock bounds the loop in that case.
    const QDeadlineTimer realPatience(std::chrono::minutes(10));
    const double end = Time::Now() + patienceSeconds;
    // The condition comes before the time check, so it is tested at least once, even with no
    // patience, and again after the last step.
    while (!condition()) {
        if (Time::Now() >= end || realPatience.hasExpired())
            return false;
        m_step();
    }
    return true;
}

// The item must be enabled but need not be a control, and it may lie outside the window's edges.
bool Player::Sees(const std::string& path) const
{
    return std::ranges::any_of(VisibleItems(),
        [&](const QQuickItem* item) { return item->isEnabled() && WidgetOf(*item) && Matches(PathOf(*item), path); });
}

bool Player::Reads(const std::string& text) const
{
    return std::ranges::any_of(VisibleItems(), [wanted = QString::fromStdString(text)](const QQuickItem* item) {
        return item->isEnabled() && item->inherits("QQuickText") && item->property("text").toString().contains(wanted);
    });
}

std::string Player::FontOf(const std::string& text) const
{
    for (const QQuickItem* item : VisibleItems()) {
        if (item->inherits("QQuickText") && item->property("text").toString() == QString::fromStdString(text))
            return item->property("font").value<QFont>().family().toStdString();
    }
    return {};
}

// When several texts read the same, the first in the item tree counts, with parents before their
// children.
QRectF Player::WhereIs(const std::string& text) const
{
    for (const QQuickItem* item : VisibleItems()) {
        if (item->inherits("QQuickText") && item->property("text").toString() == QString::fromStdString(text))
            return item->mapRectToScene(item->boundingRect());
    }
    return {};
}

std::vector<std::string> Player::Controls() const
{
    std::vector<std::string> paths;
    for (const QQuickItem* item : VisibleItems()) {
        if (IsUsable(*item))
            paths.push_back(PathOf(*item).join('/').toStdString());
    }
    return paths;
}

std::vector<std::string> Player::ControlsUnder(const std::string& path) const
{
    std::vector<const QQuickItem*> controls;
    for (const QQuickItem* item : VisibleItems()) {
        if (IsUsable(*item))
            controls.push_back(item);
    }
    std::vector<std::string> under;
    for (const QQuickItem* control : controls) {
        if (!Matches(PathOf(*control), path))
            continue;
        const QRectF area = TouchAreaOf(*control);
        for (const QQuickItem* other : controls) {
            // Controls that match the path themselves are left out. One that overlaps two matching
            // controls is listed twice.
            if (other != control && !Matches(PathOf(*other), path) && TouchAreaOf(*other).intersects(area))
                under.push_back(PathOf(*other).join('/').toStdString());
        }
    }
    return under;
}

int Player::PicturesOnTheirWay() const
{
    // A picture on its way may be drawn transparent until it is there, so opacity does not count here. Laying the
    // items out first gives each picture the size at which it is asked for.
    VisibleItems();
    constexpr int Loading = 2; // QQuickImageBase::Loading
    int count = 0;
    std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        if (!item.isVisible())
            return;
        count += item.inherits("QQuickImageBase") && item.property("status").toInt() == Loading;
        for (const QQuickItem* child : item.childItems())
            visit(*child);
    };
    visit(*m_window.contentItem());
    return count;
}

Player& Player::Draw()
{
    Expose();
    QCoreApplication::processEvents();
    QEvent request(QEvent::UpdateRequest);
    m_window.update();
    // Pending events have run by now with the filter still on. It is off only for this one
    // request, which sendEvent delivers before it returns, so no other redraw gets through.
    m_window.removeEventFilter(m_frameSkipper);
    QCoreApplication::sendEvent(&m_window, &request);
    m_window.installEventFilter(m_frameSkipper);
    return *this;
}

void Player::Expose()
{
    if (m_window.isExposed())
        return;
    m_window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window, 30'000));
}

Player& Player::Screenshot(const std::string& name)
{
    const QString folder = qEnvironmentVariable("SKARN_SCREENSHOTS");
    // Leaves before the window is shown, so a failing Tap costs no drawing when no folder is set.
    if (folder.isEmpty())
        return *this;

    Expose();
    // Decorative animations run on the wall clock, and a 3D view needs a frame to take in what is new.
    m_window.grabWindow();
    QTest::qWait(200);
    QDir().mkpath(folder);
    EXPECT_TRUE(m_window.grabWindow().save(folder + '/' + QString::fromStdString(name) + ".png"));
    return *this;
}

std::vector<QQuickItem*> Player::VisibleItems() const
{
    // Twice, since polishing an item may resize one that was passed already.
    std::vector<QQuickItem*> items;
    for (int pass = 0; pass < 2; ++pass) {
        // Items marked for deletion go first, so the result holds none of them. Pointers kept from
        // an earlier call may dangle after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        items.clear();
        CollectVisible(*m_window.contentItem(), items);
    }
    return items;
}

} // namespace Skarn
