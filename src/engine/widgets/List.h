#pragma once

#include "engine/widgets/ScrollView.h"

#include <QAbstractListModel>

namespace Skarn {

/// What QML sees of a List: a model whose one role, `item`, is the item widget.
class ListBase : public ScrollView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ListWidget)
    Q_PROPERTY(QObject* model READ Model CONSTANT)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    explicit ListBase(QObject* parent = nullptr, const char* name = "");
    ~ListBase() override;

    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    /// An item ends at once, and its memory goes at the end of the frame: it may be removed by its own click.
    void Remove(const Widget& item);
    void Clear();

Q_SIGNALS:
    void countChanged();
    /// The last moment at which a delegate may read its removed item.
    void itemsRemoved();

protected:
    void Append(std::unique_ptr<Widget> item);
    Widget& ItemAt(int index) const { return *m_items.at(index); }

private:
    class ItemModel;

    QObject* Model() const;
    void RemoveRange(int first, int count);

    std::vector<std::unique_ptr<Widget>> m_items;
    std::unique_ptr<ItemModel> m_model;
};

/// An ordered collection of item widgets, which it owns.
template <typename Item>
class List final : public ListBase {
public:
    using ListBase::ListBase;

    template <typename Kind = Item, typename... Args>
    Kind& Add(Args&&... args)
    {
        auto item = std::make_unique<Kind>(std::forward<Args>(args)...);
        Kind& added = *item;
        Append(std::move(item));
        return added;
    }

    Item& At(int index) const { return static_cast<Item&>(ItemAt(index)); }

    /// A copy, so that the list may change during a walk over it.
    std::vector<Item*> Items() const
    {
        std::vector<Item*> items;
        for (int i = 0; i < Count(); ++i)
            items.push_back(&At(i));
        return items;
    }
};

} // namespace Skarn
