/*
 * Keeps the owned item widgets in step with the Qt model that QML delegates follow. Additions and
 * removals change m_items between the model's begin and end calls; removed widgets are ended and
 * retired only after the signals.
 */
#include "engine/widgets/List.h"

#include "engine/Engine.h"

namespace Skarn {

class ListBase::ItemModel final : public QAbstractListModel {
public:
    explicit ItemModel(ListBase& list)
        : QAbstractListModel(&list)
        , m_list(list)
    {
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_list.Count(); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

    QVariant data(const QModelIndex& index, int) const override
    {
        return index.isValid() && index.row() < m_list.Count()
            ? QVariant::fromValue<QObject*>(&m_list.ItemAt(index.row()))
            : QVariant();
    }

private:
    // The begin and end calls are protected in Qt's model class.
    friend class ListBase;

    ListBase& m_list;
};

ListBase::ListBase(QObject* parent, const char* name)
    : ScrollView(parent, name)
    , m_model(std::make_unique<ItemModel>(*this))
{
}

// Stands here because unique_ptr needs the complete ItemModel to delete it.
ListBase::~ListBase() = default;

void ListBase::Remove(const Widget& item)
{
    const auto found = std::ranges::find(m_items, &item, &std::unique_ptr<Widget>::get);
    if (found != m_items.end())
        RemoveRange(int(found - m_items.begin()), 1);
}

void ListBase::Clear()
{
    // An empty range would give the model a last row before its first.
    if (!IsEmpty())
        RemoveRange(0, Count());
}

void ListBase::Append(std::unique_ptr<Widget> item)
{
    m_model->beginInsertRows({}, Count(), Count());
    m_items.push_back(std::move(item));
    m_model->endInsertRows();
    Q_EMIT countChanged();
}

QObject* ListBase::Model() const
{
    return m_model.get();
}

void ListBase::RemoveRange(int first, int count)
{
    const auto begin = m_items.begin() + first;
    std::vector<std::unique_ptr<Widget>> removed;

    // Qt wants the last row itself: first 2 and count 3 give 2 to 4.
    m_model->beginRemoveRows({}, first, first + count - 1);
    // Moved out first, so that erase() destroys no widget that a delegate still reads.
    std::move(begin, begin + count, std::back_inserter(removed));
    m_items.erase(begin, begin + count);
    m_model->endRemoveRows();
    Q_EMIT itemsRemoved();
    Q_EMIT countChanged();

    for (auto& item : removed) {
        item->End();
        Engine::Retire(std::move(item));
    }
}

} // namespace Skarn
