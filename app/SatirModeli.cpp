#include "app/SatirModeli.h"

#include "document/NotKaydirma.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

SatirModeli::SatirModeli(FmtDocument &belge, QObject *parent)
    : QAbstractTableModel(parent)
    , m_belge(belge)
    , m_satirSayisi(int(belge.Satirlar.size()))
    , m_izleyici(new QFutureWatcher<SorunTablosu>(this))
    , m_bekleme(new QTimer(this))
{
    connect(m_izleyici, &QFutureWatcherBase::finished, this, [this] { denetimBitti(); });
    // Short enough to go unnoticed after a single change.
    m_bekleme->setSingleShot(true);
    m_bekleme->setInterval(60);
    connect(m_bekleme, &QTimer::timeout, this, [this] { denetimiBaslat(); });
    denetimIste(false);
}

SatirModeli::~SatirModeli()
{
    // A check still running is of a table nobody will see: it gives up at
    // its next step instead of keeping the program from ending.
    m_guncelSurum->store(m_surum + 1, std::memory_order_relaxed);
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
        const QStringView hucre = std::as_const(m_belge.Satirlar)[index.row()].hucre(index.column());
        return hucre.left(EnFazlaGosterilen).toString();
    }
    case Qt::EditRole:
        // The editor gets the whole cell: what it writes back replaces it.
        return std::as_const(m_belge.Satirlar)[index.row()].hucre(index.column()).toString();
    case Qt::BackgroundRole:
        // Column 0 is the handle a row is dragged by: it looks like the
        // heading cells, not like data.
        if (index.column() == SutTutamac)
            return QApplication::palette().button();
        // A row with problems stands out: red when the reader would misread
        // it, pale yellow for a warning.
        if (m_sorunlar.isaretli(index.row()))
            return QBrush(m_sorunlar.hata(index.row()) ? QColor(255, 205, 205) : QColor(255, 243, 196));
        return {};
    case Qt::ToolTipRole:
        if (m_sorunlar.isaretli(index.row())) {
            // Rows and columns in the file's numbers: the table's own.
            QStringList metinler;
            for (const Sorun *sorun : m_sorunlar.gosterilenler(index.row()))
                if (const QString m = sorun->metin(); !metinler.contains(m))
                    metinler << m;
            const int digerleri = m_sorunlar.digerleri(index.row());
            return digerleri == 0 ? metinler.join(u'\n')
                                  : metinler.join(u'\n') + u'\n' + tr("… ve %1 sorun daha").arg(digerleri);
        }
        return {};
    default:
        return {};
    }
}

QVariant SatirModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_basliklar.value(section);
    // The table shows the numbers the file holds, which with the strip on
    // the left are not the ones printed beside the rows on the sheet.
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        if (section == SutBasSatir || section == SutSonSatir)
            return tr("Dosyadaki (okuyucunun) satır numarası: şerit soldaysa satırlar alttan sayılır, "
                      "sayfada yazan numaralar üstten sayılır");
        if (section == SutBasSutun || section == SutSonSutun)
            return tr("Dosyadaki (okuyucunun) sütun numarası, şeritten sayılır");
    }
    return {};
}

Qt::ItemFlags SatirModeli::flags(const QModelIndex &index) const
{
    // The cells change through the document operations, the row commands
    // and the window's editing in place; the handle and the worked-out start
    // and length are never typed.
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (hucreDuzenle && index.column() >= SutAlanAdi && index.column() <= SutVeri)
        return f | Qt::ItemIsEditable;
    return f;
}

bool SatirModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= m_belge.Satirlar.size())
        return false;
    const QString metin = value.toString();
    if (std::as_const(m_belge.Satirlar)[index.row()].hucre(index.column()) == metin)
        return false;
    hucreDuzenle(index.row(), index.column(), metin);
    return true;
}

bool SatirModeli::moveRows(const QModelIndex &kaynakUst, int kaynak, int adet, const QModelIndex &hedefUst,
                           int hedef)
{
    if (kaynakUst.isValid() || hedefUst.isValid() || adet != 1 || kaynak < 0 || kaynak >= m_satirSayisi
        || hedef < 0 || hedef > m_satirSayisi || hedef == kaynak || hedef == kaynak + 1
        || m_belge.Satirlar.size() != m_satirSayisi)
        return false;
    denetimIste(true);
    beginMoveRows({}, kaynak, kaynak, {}, hedef);
    // hedef is the row the moved one goes before, counted before the move.
    const int yeniYer = hedef > kaynak ? hedef - 1 : hedef;
    m_belge.Satirlar.move(kaynak, yeniYer);
    // A field's notes go with its line.
    notlariSatirTasindi(m_belge.notlar, kaynak + 1, yeniYer + 1);
    endMoveRows();
    return true;
}

void SatirModeli::setBasliklar(const QStringList &basliklar)
{
    m_basliklar = basliklar;
    emit headerDataChanged(Qt::Horizontal, 0, TabloSutunSayisi - 1);
}

namespace {

constexpr qsizetype EnFazlaIpucu = 10;

// The marks of the rows of belge, a copy of its own: this runs on another
// thread. Line k + 2 of the text a save would write is data row k. A table
// whose first row has no start row composes no field line at all; its rows
// have nothing to be checked against, and its first row is marked with the
// loss, when there is something to lose. Rows the checks cannot judge stay
// unmarked.
//
// A check whose table has been replaced meanwhile stops where it notices, and
// what it made is let go here rather than on the window's thread.
SatirModeli::SorunTablosu satirSorunlari(FmtDocument belge, std::shared_ptr<const std::atomic<quint64>> guncel,
                                         quint64 surum)
{
    const auto eskidi = [&] { return guncel->load(std::memory_order_relaxed) != surum; };
    SatirModeli::SorunTablosu sorunlar;
    if (eskidi())
        return sorunlar;
    try {
        const int satirSayisi = int(belge.Satirlar.size());
        QList<Sorun> kaybolan = yazilmayanSatirlar(belge.Satirlar);
        TablodanMetinOlustur(belge);
        if (eskidi())
            return sorunlar;
        QList<Sorun> bulunanlar = formuDenetle(belge.Metin);
        // The header's problems come first (line 1), the loss after them
        // (line 2): the text has no field line to come between.
        bulunanlar.append(std::move(kaybolan));
        if (eskidi())
            return sorunlar;
        // A row every other row clashes with would gather thousands of
        // problems: the tooltip keeps a screenful and counts the rest.
        sorunlar = SatirModeli::SorunTablosu::kur(std::move(bulunanlar), satirSayisi, EnFazlaIpucu);
    } catch (const std::exception &e) {
        // The table then marks nothing; the marks are a help, not the save's
        // check, which runs again when saving and shows its failure.
        qWarning("the rows' check failed: %s", e.what());
        sorunlar = {};
    }
    if (eskidi())
        sorunlar = {};
    return sorunlar;
}

} // namespace

SatirModeli::SorunTablosu SatirModeli::SorunTablosu::kur(QList<Sorun> sorunlar, int satirSayisi, qsizetype enFazla)
{
    SorunTablosu t;
    if (sorunlar.isEmpty() || satirSayisi <= 0)
        return t;
    t.m_durum.assign(std::size_t(satirSayisi), 0);
    t.m_digerleri.assign(std::size_t(satirSayisi), 0);
    std::vector<qint32> sayi(std::size_t(satirSayisi), 0);
    // Both fields of a clash are marked: the problem's own line and the
    // lines it names. Counted first, then listed, so that every row's list
    // is one run of one array.
    const auto herSatir = [&](const Sorun &s, auto &&yap) {
        const auto satirda = [&](int satir) {
            const int r = satir - 2;
            if (r >= 0 && r < satirSayisi)
                yap(r);
        };
        satirda(s.satir);
        for (qsizetype i = 0, n = s.ilgiliSayisi(); i < n; ++i)
            satirda(s.ilgiliSatir(i));
    };
    for (const Sorun &s : std::as_const(sorunlar)) {
        const quint8 durum = s.onem == SorunOnemi::Hata ? 2 : 1;
        herSatir(s, [&](int r) {
            if (t.m_durum[std::size_t(r)] == 0)
                ++t.m_isaretli;
            t.m_durum[std::size_t(r)] = std::max(t.m_durum[std::size_t(r)], durum);
            if (sayi[std::size_t(r)] >= enFazla)
                ++t.m_digerleri[std::size_t(r)];
            else
                ++sayi[std::size_t(r)];
        });
    }
    t.m_ilk.assign(std::size_t(satirSayisi) + 1, 0);
    for (std::size_t r = 0; r < std::size_t(satirSayisi); ++r)
        t.m_ilk[r + 1] = t.m_ilk[r] + sayi[r];
    t.m_gosterilen.resize(std::size_t(t.m_ilk.back()));
    std::fill(sayi.begin(), sayi.end(), 0);
    for (qsizetype i = 0; i < sorunlar.size(); ++i) {
        herSatir(sorunlar.at(i), [&](int r) {
            qint32 &k = sayi[std::size_t(r)];
            if (t.m_ilk[std::size_t(r)] + k < t.m_ilk[std::size_t(r) + 1])
                t.m_gosterilen[std::size_t(t.m_ilk[std::size_t(r)] + k++)] = qint32(i);
        });
    }
    t.m_hepsi = std::move(sorunlar);
    return t;
}

QList<const Sorun *> SatirModeli::SorunTablosu::gosterilenler(int r) const
{
    QList<const Sorun *> l;
    if (!isaretli(r))
        return l;
    for (qint32 k = m_ilk[std::size_t(r)]; k < m_ilk[std::size_t(r) + 1]; ++k)
        l << &m_hepsi.at(m_gosterilen[std::size_t(k)]);
    return l;
}

void SatirModeli::denetimIste(bool satirlarKaydi)
{
    m_guncelSurum->store(++m_surum, std::memory_order_relaxed);
    if (satirlarKaydi && !m_sorunlar.isEmpty()) {
        sorunlariBirak();
        if (m_satirSayisi > 0)
            emit dataChanged(index(0, 0), index(m_satirSayisi - 1, TabloSutunSayisi - 1),
                             {Qt::BackgroundRole, Qt::ToolTipRole});
    }
    // Every change starts the wait afresh: while changes follow each other
    // (typing in a header field, a file opened after another) nothing is
    // checked that is about to be replaced.
    m_bekleme->start();
}

void SatirModeli::sorunlariBirak()
{
    // The marks of a big table with problems on every row take a while to
    // free: that is done on a pool thread, the window goes on at once.
    constexpr qsizetype CokSorun = 1000;
    if (m_sorunlar.size() > CokSorun)
        QThreadPool::globalInstance()->start([eski = std::move(m_sorunlar)]() mutable { eski = {}; });
    m_sorunlar = {};
}

void SatirModeli::denetimiBaslat()
{
    // The running check is let finish; its end starts the next one.
    if (m_calisiyor)
        return;
    m_calisiyor = true;
    m_denetlenenSurum = m_surum;
    // Copied here, on this thread: the other thread reads only its copy,
    // whose data the document shares until the document is written to.
    m_izleyici->setFuture(QtConcurrent::run(satirSorunlari, FmtDocument(m_belge),
                                            std::shared_ptr<const std::atomic<quint64>>(m_guncelSurum), m_surum));
    emit denetimBasladi();
}

void SatirModeli::denetimBitti()
{
    m_calisiyor = false;
    if (m_denetlenenSurum != m_surum) {
        // The table changed while it was checked: the result is of a table
        // no longer shown.
        if (!m_bekleme->isActive())
            denetimiBaslat();
        return;
    }
    // Taken, not copied: the marks are let go of by the model alone. A
    // check that failed inside (out of memory, say) marks nothing; its
    // failure must not reach the event loop.
    SorunTablosu yeni;
    try {
        yeni = m_izleyici->future().takeResult();
    } catch (const std::exception &e) {
        qWarning("the rows' check failed: %s", e.what());
        yeni = {};
    }
    sorunlariBirak();
    m_sorunlar = std::move(yeni);
    if (m_satirSayisi > 0)
        emit dataChanged(index(0, 0), index(m_satirSayisi - 1, TabloSutunSayisi - 1),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
    emit sorunlarGeldi();
}

bool SatirModeli::denetleniyor() const
{
    return m_bekleme->isActive() || m_calisiyor;
}

void SatirModeli::sorunlariYenile()
{
    denetimIste(false);
}

void SatirModeli::yenile()
{
    const int yeni = int(m_belge.Satirlar.size());
    denetimIste(yeni != m_satirSayisi);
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
    denetimIste(true);
    beginRemoveRows({}, satir, satir);
    m_belge.Satirlar.removeAt(satir);
    notlariSatirSilindi(m_belge.notlar, satir + 1);
    --m_satirSayisi;
    endRemoveRows();
}

void SatirModeli::satiriBosalt(int satir)
{
    yenile();
    if (satir < 0 || satir >= m_satirSayisi)
        return;
    m_belge.Satirlar[satir] = TabloSatiri{};
    // The field is gone, and so are its notes.
    m_belge.notlar.alanlar.remove(satir + 1);
    emit dataChanged(index(satir, 0), index(satir, TabloSutunSayisi - 1));
    sorunlariYenile();
}
