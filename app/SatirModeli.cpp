#include "app/SatirModeli.h"

#include <QApplication>
#include <QPalette>

SatirModeli::SatirModeli(FmtDocument &belge, QObject *parent)
    : QAbstractTableModel(parent)
    , m_belge(belge)
    , m_satirSayisi(int(belge.Satirlar.size()))
{
}

int SatirModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_satirSayisi;
}

int SatirModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TabloSutunSayisi;
}

QVariant SatirModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_belge.Satirlar.size())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        // A cell shows far less than a screen's width of text. A strange file
        // may hold a line of megabytes, and laying all of it out on every
        // repaint would stall the window; the document keeps it whole.
        constexpr qsizetype EnFazlaGosterilen = 1000;
        // Read through a const view: a non-const index would copy the whole table
        // whenever an undo step shares it.
        const QString &hucre = std::as_const(m_belge.Satirlar)[index.row()][index.column()];
        return hucre.size() > EnFazlaGosterilen ? hucre.left(EnFazlaGosterilen) : hucre;
    }
    case Qt::BackgroundRole:
        // Column 0 is the handle a row is dragged by: it looks like the
        // heading cells, not like data.
        if (index.column() == SutTutamac)
            return QApplication::palette().button();
        return {};
    default:
        return {};
    }
}

QVariant SatirModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_basliklar.value(section);
    return {};
}

Qt::ItemFlags SatirModeli::flags(const QModelIndex &index) const
{
    // Selectable, never editable: the cells change only through the document
    // operations and the row commands.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool SatirModeli::moveRows(const QModelIndex &kaynakUst, int kaynak, int adet, const QModelIndex &hedefUst,
                           int hedef)
{
    if (kaynakUst.isValid() || hedefUst.isValid() || adet != 1 || kaynak < 0 || kaynak >= m_satirSayisi
        || hedef < 0 || hedef > m_satirSayisi || hedef == kaynak || hedef == kaynak + 1
        || m_belge.Satirlar.size() != m_satirSayisi)
        return false;
    beginMoveRows({}, kaynak, kaynak, {}, hedef);
    // hedef is the row the moved one goes before, counted before the move.
    m_belge.Satirlar.move(kaynak, hedef > kaynak ? hedef - 1 : hedef);
    endMoveRows();
    return true;
}

void SatirModeli::setBasliklar(const QStringList &basliklar)
{
    m_basliklar = basliklar;
    emit headerDataChanged(Qt::Horizontal, 0, TabloSutunSayisi - 1);
}

void SatirModeli::yenile()
{
    const int yeni = int(m_belge.Satirlar.size());
    if (yeni != m_satirSayisi) {
        beginResetModel();
        m_satirSayisi = yeni;
        endResetModel();
    } else if (yeni > 0) {
        emit dataChanged(index(0, 0), index(yeni - 1, TabloSutunSayisi - 1));
    }
}

void SatirModeli::satirEkle()
{
    yenile();
    beginInsertRows({}, m_satirSayisi, m_satirSayisi);
    m_belge.Satirlar.append(TabloSatiri{});
    ++m_satirSayisi;
    endInsertRows();
}

void SatirModeli::satirSil(int satir)
{
    yenile();
    if (satir < 0 || satir >= m_satirSayisi)
        return;
    beginRemoveRows({}, satir, satir);
    m_belge.Satirlar.removeAt(satir);
    --m_satirSayisi;
    endRemoveRows();
}

void SatirModeli::satiriBosalt(int satir)
{
    yenile();
    if (satir < 0 || satir >= m_satirSayisi)
        return;
    m_belge.Satirlar[satir] = TabloSatiri{};
    emit dataChanged(index(satir, 0), index(satir, TabloSutunSayisi - 1));
}
