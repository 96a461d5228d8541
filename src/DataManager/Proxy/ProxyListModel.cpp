#include "ProxyListModel.h"

#include <QMetaProperty>

#include <algorithm>
#include <iterator>

namespace {

// Forwards one row's property changes to the model. A slot of the model itself would ask
// which signal called it, and Qt finds that by a walk over every connection the model holds,
// one per role of each followed row: a tick of every row of a long list would then cost
// the square of the rows. Here the walk covers one row's connections.
class RowFollower : public QObject
{
    Q_OBJECT
public:
    RowFollower(ProxyListModel* pModel, QObject* pRow) : m_pModel(pModel), m_pRow(pRow) {}

public slots:
    void onChanged() { m_pModel->rowChanged(m_pRow, senderSignalIndex()); }

private:
    ProxyListModel* m_pModel;
    QObject* m_pRow;
};

} // namespace

ProxyListModel::ProxyListModel(const QMetaObject* pRowType, QObject* parent)
    : QAbstractListModel(parent)
{
    int nRole = Qt::UserRole + 1;
    // Property 0 is QObject's objectName, which no screen reads.
    for (int i = 1; i < pRowType->propertyCount(); ++i, ++nRole) {
        const QMetaProperty property = pRowType->property(i);
        m_roleNames.insert(nRole, property.name());
        if (property.hasNotifySignal())
            m_roleBySignal.insert(property.notifySignalIndex(), nRole);
    }
    m_nModelDataRole = nRole;
    m_roleNames.insert(m_nModelDataRole, "modelData");
}

ProxyListModel::~ProxyListModel()
{
    qDeleteAll(m_followed);
}

QObject* ProxyListModel::get(int nRow) const
{
    if (nRow < 0 || nRow >= m_rows.size())
        return nullptr;
    follow(m_rows.at(nRow));
    return m_rows.at(nRow);
}

void ProxyListModel::setRows(const QList<QObject*>& rows, Accepts accepts, Less less)
{
    m_accepts = std::move(accepts);
    m_less = std::move(less);
    resetRows(rows);
}

// The view's rules stay: rows filed after a clear are placed as before.
void ProxyListModel::clear()
{
    resetRows({});
}

void ProxyListModel::resetRows(const QList<QObject*>& rows)
{
    beginResetModel();
    unfollowAllBut(rows);
    m_rows = rows;
    m_bPlacesStale = true;
    m_held.clear();
    endResetModel();
    emit countChanged();
}

// Rows the new list keeps stay followed: a sort reorders thousands of rows a view has
// read, and disconnecting each row's signals only to connect them again costs the most.
void ProxyListModel::unfollowAllBut(const QList<QObject*>& rows)
{
    if (m_followed.isEmpty())
        return;
    const QSet<QObject*> kept(rows.cbegin(), rows.cend());
    for (auto it = m_followed.begin(); it != m_followed.end();) {
        if (kept.contains(it.key())) {
            ++it;
            continue;
        }
        delete it.value();
        it = m_followed.erase(it);
    }
}

void ProxyListModel::offerRow(QObject* pRow)
{
    if (m_bHolding && pRow) {
        m_held.append(pRow);
        return;
    }
    if (!pRow || rowOf(pRow) >= 0 || (m_accepts && !m_accepts(pRow)))
        return;
    insertRow(placeOf(pRow), pRow);
}

void ProxyListModel::releaseOffers()
{
    m_bHolding = false;
    QList<QObject*> fresh;
    QSet<QObject*> taken;
    for (QObject* pRow : qAsConst(m_held))
        if ((!m_accepts || m_accepts(pRow)) && rowOf(pRow) < 0 && !taken.contains(pRow)) {
            taken.insert(pRow);
            fresh.append(pRow);
        }
    m_held.clear();
    if (fresh.isEmpty())
        return;
    if (m_less)
        std::stable_sort(fresh.begin(), fresh.end(), m_less);
    // Rows that all go to one place come in one insert, so the view keeps its position;
    // rows scattered among the shown ones come as the merged list at once, as a sorted view
    // of them would.
    const int nAt = placeOf(fresh.first());
    const bool bOneRun = std::all_of(fresh.cbegin() + 1, fresh.cend(),
                                     [this, nAt](QObject* pRow) { return placeOf(pRow) == nAt; });
    if (!bOneRun) {
        resetRows(merged(fresh));
        return;
    }
    beginInsertRows(QModelIndex(), nAt, nAt + fresh.size() - 1);
    m_rows = m_rows.mid(0, nAt) + fresh + m_rows.mid(nAt);
    m_bPlacesStale = true;
    endInsertRows();
    emit countChanged();
}

// The shown rows and the fresh ones (sorted), each fresh row after every shown row that
// `less` does not put behind it.
QList<QObject*> ProxyListModel::merged(const QList<QObject*>& fresh) const
{
    QList<QObject*> rows;
    rows.reserve(m_rows.size() + fresh.size());
    std::merge(m_rows.cbegin(), m_rows.cend(), fresh.cbegin(), fresh.cend(),
               std::back_inserter(rows), m_less);
    return rows;
}

// After every shown row that `less` does not put behind the row; at the end without one.
int ProxyListModel::placeOf(QObject* pRow) const
{
    if (!m_less)
        return m_rows.size();
    return static_cast<int>(std::upper_bound(m_rows.begin(), m_rows.end(), pRow, m_less) -
                            m_rows.begin());
}

void ProxyListModel::insertRow(int nRow, QObject* pRow)
{
    beginInsertRows(QModelIndex(), nRow, nRow);
    m_rows.insert(nRow, pRow);
    m_bPlacesStale = true;
    endInsertRows();
    emit countChanged();
}

void ProxyListModel::removeRowObject(QObject* pRow)
{
    m_held.removeAll(pRow);
    const int nRow = m_rows.indexOf(pRow);
    if (nRow < 0)
        return;
    beginRemoveRows(QModelIndex(), nRow, nRow);
    unfollow(pRow);
    m_rows.removeAt(nRow);
    m_bPlacesStale = true;
    endRemoveRows();
    emit countChanged();
}

int ProxyListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ProxyListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    QObject* pRow = m_rows.at(index.row());
    follow(pRow);
    if (role == m_nModelDataRole)
        return QVariant::fromValue(pRow);
    const QByteArray name = m_roleNames.value(role);
    return name.isEmpty() ? QVariant() : pRow->property(name.constData());
}

QHash<int, QByteArray> ProxyListModel::roleNames() const
{
    return m_roleNames;
}

// A row's changes are followed from the first time a view reads it: views read only the
// rows they show, so a reset of a long list costs no connections.
void ProxyListModel::follow(QObject* pRow) const
{
    if (m_followed.contains(pRow))
        return;
    auto* pSelf = const_cast<ProxyListModel*>(this);
    auto* pFollower = new RowFollower(pSelf, pRow);
    m_followed.insert(pRow, pFollower);
    const int nSlot = pFollower->metaObject()->indexOfSlot("onChanged()");
    for (auto it = m_roleBySignal.cbegin(); it != m_roleBySignal.cend(); ++it)
        QMetaObject::connect(pRow, it.key(), pFollower, nSlot);
}

void ProxyListModel::unfollow(QObject* pRow)
{
    delete m_followed.take(pRow);
}

// A tick on every row of a long list changes each row once: each finds its place at once.
int ProxyListModel::rowOf(QObject* pRow) const
{
    if (m_bPlacesStale) {
        m_places.clear();
        m_places.reserve(m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i)
            m_places.insert(m_rows.at(i), i);
        m_bPlacesStale = false;
    }
    return m_places.value(pRow, -1);
}

void ProxyListModel::rowChanged(QObject* pRow, int nSignal)
{
    const int nRow = rowOf(pRow);
    if (nRow < 0)
        return;
    const QModelIndex at = index(nRow);
    emit dataChanged(at, at, {m_roleBySignal.value(nSignal)});
}

#include "ProxyListModel.moc"
