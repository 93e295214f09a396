#include "app/SatirModeli.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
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
        // A row with problems stands out: red when the reader would misread
        // it, pale yellow for a warning.
        if (const auto s = sorunlar().constFind(index.row()); s != m_sorunlar.cend())
            return QBrush(s->hata ? QColor(255, 205, 205) : QColor(255, 243, 196));
        return {};
    case Qt::ToolTipRole:
        if (const auto s = sorunlar().constFind(index.row()); s != m_sorunlar.cend())
            return s->digerleri == 0 ? s->metinler.join(u'\n')
                                     : s->metinler.join(u'\n') + u'\n' + tr("… ve %1 sorun daha").arg(s->digerleri);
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
    sorunlariYenile();
    return true;
}

void SatirModeli::setBasliklar(const QStringList &basliklar)
{
    m_basliklar = basliklar;
    emit headerDataChanged(Qt::Horizontal, 0, TabloSutunSayisi - 1);
}

const QHash<int, SatirModeli::SatirSorunu> &SatirModeli::sorunlar() const
{
    denetle();
    return m_sorunlar;
}

namespace {
constexpr qsizetype EnFazlaIpucu = 10;
}

void SatirModeli::denetle() const
{
    if (m_denetlendi)
        return;
    m_denetlendi = true;
    m_sorunlar.clear();
    // The text a save would write, composed on a copy: line k + 2 is data
    // row k. A table whose first row has no start row composes no field line
    // at all; its rows have nothing to be checked against. Painting must
    // never fail: rows the checks cannot judge stay unmarked.
    try {
        FmtDocument kopya = m_belge;
        TablodanMetinOlustur(kopya);
        const int satirSayisi = int(m_belge.Satirlar.size());
        auto isaretle = [&](int satir, const Sorun &s) {
            const int r = satir - 2;
            if (r < 0 || r >= satirSayisi)
                return;
            SatirSorunu &ss = m_sorunlar[r];
            ss.hata = ss.hata || s.onem == SorunOnemi::Hata;
            // A row every other row clashes with would gather thousands of
            // texts: the tooltip keeps a screenful and counts the rest.
            if (ss.metinler.size() >= EnFazlaIpucu)
                ++ss.digerleri;
            else if (!ss.metinler.contains(s.metin))
                ss.metinler.append(s.metin);
        };
        for (const Sorun &s : formuDenetle(kopya.Metin)) {
            isaretle(s.satir, s);
            // Both fields of a clash are marked.
            for (int diger : s.ilgiliSatirlar)
                isaretle(diger, s);
        }
    } catch (...) {
        m_sorunlar.clear();
    }
}

void SatirModeli::denetimiBoz()
{
    m_denetlendi = false;
}

void SatirModeli::sorunlariYenile()
{
    denetimiBoz();
    if (m_satirSayisi > 0)
        emit dataChanged(index(0, 0), index(m_satirSayisi - 1, TabloSutunSayisi - 1),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
}

void SatirModeli::yenile()
{
    denetimiBoz();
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
    sorunlariYenile();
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
    sorunlariYenile();
}

void SatirModeli::satiriBosalt(int satir)
{
    yenile();
    if (satir < 0 || satir >= m_satirSayisi)
        return;
    m_belge.Satirlar[satir] = TabloSatiri{};
    emit dataChanged(index(satir, 0), index(satir, TabloSutunSayisi - 1));
    sorunlariYenile();
}
