#include "design/AlanListesi.h"

#include "common/Dil.h"
#include "common/Komut.h"
#include "document/AlanOzeti.h"
#include "document/FmtDocument.h"
#include "document/FmtError.h"
#include "sheet/AlanHesabi.h"
#include "sheet/GeriAlKomutlari.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/TasarimModeli.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QUndoStack>
#include <QScopeGuard>
#include <QSet>
#include <QVBoxLayout>

namespace {

// The least width the table is worth showing at.
constexpr int EnAzGenislik = 200;

const char *const AdimAd = QT_TRANSLATE_NOOP("GeriAl", "Alan adı değiştir");
const char *const AdimKarakter = QT_TRANSLATE_NOOP("GeriAl", "Alan karakterleri değiştir");

QString aralik(int a, int b)
{
    return a == b ? QString::number(a) : QStringLiteral("%1–%2").arg(a).arg(b);
}

} // namespace

AlanListesiModeli::AlanListesiModeli(TasarimModeli &model, QObject *parent)
    : QAbstractTableModel(parent), m_model(model), m_yenileme(this, [this] { yenile(); })
{
    connect(&m_model, &TasarimModeli::alanDegisti, this, &AlanListesiModeli::yenilemeIste);
    connect(&m_model, &TasarimModeli::acildi, this, &AlanListesiModeli::yenilemeIste);
    yenile();
}

void AlanListesiModeli::yenilemeIste()
{
    // An undo step or a load changes many areas one by one: the rows are
    // made once they are all in.
    m_yenileme.iste();
}

void AlanListesiModeli::yenile()
{
    m_yenileme.yapildi();
    const FormAyarlari &ayar = m_model.ayar();
    // The fields in the order their lines are written: live records with an
    // area, by number.
    QList<int> numaralar;
    for (int n : m_model.alanNumaralari())
        if (m_model.veri().canli(n) && !geo::hucredenPiksel(m_model.alan(n)->hucreler).isNull())
            numaralar.append(n);

    // Start and length as the main window's table gives them for the text
    // the write-back writes. A line that cannot be read leaves its row and
    // those after it without them, as the table does.
    FmtDocument belge;
    try {
        fmtBelgesiniAc(belge, m_model.geriYaz());
    } catch (const FmtError &) {
    }

    QList<Satir> satirlar;
    satirlar.reserve(numaralar.size());
    for (int i = 0; i < numaralar.size(); ++i) {
        const int n = numaralar[i];
        const FmtSatiri &kayit = m_model.satir(n);
        const Alan alan = *m_model.alan(n);
        const SatirSutun olcu = alanOlcusu(alan.hucreler, ayar.TMSolda);
        Satir s;
        s.ad = kayit[FsAd];
        s.satirlar = aralik(olcu.basSat, olcu.bitSat);
        s.sutunlar = aralik(olcu.basSut, olcu.bitSut);
        s.dosyaSatirlari = aralik(geo::fmtSatiri(olcu.basSat, ayar.TMSayi, ayar.TMSolda),
                                  geo::fmtSatiri(olcu.bitSat, ayar.TMSayi, ayar.TMSolda));
        s.dizilim = dosyaSozcugunuGoster(alan.duzen == 0 ? QStringLiteral("DİKEY") : QStringLiteral("YATAY"));
        s.veri = kayit[FsVeri];
        if (i < belge.Satirlar.size()) {
            s.baslangic = belge.Satirlar[i].hucre(::SutBaslangic).toString();
            s.uzunluk = belge.Satirlar[i].hucre(::SutUzunluk).toString();
        }
        satirlar.append(s);
    }

    if (numaralar == m_numaralar) {
        m_satirlar = satirlar;
        if (!m_satirlar.isEmpty())
            emit dataChanged(index(0, 0), index(int(m_satirlar.size()) - 1, SutunSayisi - 1));
        return;
    }
    beginResetModel();
    m_numaralar = numaralar;
    m_satirlar = satirlar;
    endResetModel();
}

void AlanListesiModeli::setSorunlar(const QList<TasarimSorunu> &sorunlar)
{
    m_sorunlar.clear();
    for (const TasarimSorunu &s : sorunlar) {
        if (s.alan > 0)
            m_sorunlar[s.alan].append(s);
        for (int n : s.ilgiliAlanlar)
            if (n != s.alan)
                m_sorunlar[n].append(s);
    }
    if (!m_satirlar.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_satirlar.size()) - 1, SutunSayisi - 1),
                         {Qt::DecorationRole, Qt::ToolTipRole});
}

int AlanListesiModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_satirlar.size());
}

int AlanListesiModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SutunSayisi;
}

QVariant AlanListesiModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_satirlar.size())
        return {};
    const Satir &s = m_satirlar[index.row()];
    const int n = m_numaralar[index.row()];
    const QList<TasarimSorunu> sorunlar = m_sorunlar.value(n);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case SutAd: return s.ad;
        case SutSatirlar: return s.satirlar;
        case SutSutunlar: return s.sutunlar;
        case SutDizilim: return s.dizilim;
        case SutKarakterler: return s.veri;
        case SutBaslangic: return s.baslangic;
        case SutUzunluk: return s.uzunluk;
        }
        return {};
    case Qt::DecorationRole:
        if (index.column() == SutAd && !sorunlar.isEmpty()) {
            bool hata = false;
            for (const TasarimSorunu &t : sorunlar)
                hata = hata || t.onem == SorunOnemi::Hata;
            // Made once: the style makes a new icon at every call.
            QIcon &simge = hata ? m_hataSimgesi : m_uyariSimgesi;
            if (simge.isNull())
                simge = QApplication::style()->standardIcon(hata ? QStyle::SP_MessageBoxCritical
                                                                 : QStyle::SP_MessageBoxWarning);
            return simge;
        }
        return {};
    case Qt::ToolTipRole: {
        QStringList ipucu;
        if (index.column() == SutSatirlar)
            ipucu << tr("Sayfada satırların yanında yazan numaralar (üstten). Dosyada (okuyucunun numaralarıyla): %1")
                         .arg(s.dosyaSatirlari);
        else if (index.column() == SutSutunlar)
            ipucu << tr("Sütunlar şeritten sayılır; dosyada da aynı numaralar.");
        else if (index.column() == SutKarakterler && !s.veri.isEmpty())
            ipucu << s.veri;
        else if (index.column() == SutDizilim)
            ipucu << (s.dizilim == dosyaSozcugunuGoster(QStringLiteral("DİKEY")) ? tr("DİKEY: karakterler sütunlar boyunca aşağı dizilir")
                                                           : tr("YATAY: karakterler satırlar boyunca dizilir"));
        for (const TasarimSorunu &t : sorunlar)
            ipucu << t.yazi();
        return ipucu.isEmpty() ? QVariant() : QVariant(ipucu.join(u'\n'));
    }
    case Qt::TextAlignmentRole:
        if (index.column() == SutBaslangic || index.column() == SutUzunluk)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    return {};
}

QVariant AlanListesiModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        switch (section) {
        case SutAd: return tr("Alan Adı");
        case SutSatirlar: return tr("Satırlar");
        case SutSutunlar: return tr("Sütunlar");
        case SutDizilim: return tr("Dizilim");
        case SutKarakterler: return tr("Karakterler");
        case SutBaslangic: return tr("Başlangıç");
        case SutUzunluk: return tr("Uzunluk");
        }
    }
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case SutSatirlar: return tr("Sayfada satırların yanında yazan numaralar (üstten sayılır)");
        case SutSutunlar: return tr("Şeritten sayılan sütun numaraları, dosyadakilerle aynı");
        case SutBaslangic: return tr("Alanın okunan kayıttaki ilk karakterinin yeri");
        case SutUzunluk: return tr("Alanın okunan kayıtta kapladığı karakter sayısı");
        }
    }
    return {};
}

Qt::ItemFlags AlanListesiModeli::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && (index.column() == SutAd || index.column() == SutKarakterler))
        f |= Qt::ItemIsEditable;
    return f;
}

bool AlanListesiModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_numaralar.size()
        || (index.column() != SutAd && index.column() != SutKarakterler))
        return false;
    const int n = m_numaralar[index.row()];
    const std::optional<Alan> alan = m_model.alan(n);
    if (!alan)
        return false;
    const QString yeni = value.toString();
    AlanDurumu sonra{m_model.satirKopyasi(n), alan};
    if (index.column() == SutAd) {
        sonra.satir[FsAd] = yeni;
    } else {
        sonra.satir[FsVeri] = yeni;
        // The area shows the characters typed, repeated as the dialog would.
        AlanDegerleri d;
        d.duzen = alan->duzen;
        d.basSat = sonra.satir[FsBasSatir];
        d.bitSat = sonra.satir[FsSonSatir];
        d.basSut = sonra.satir[FsBasSutun];
        d.bitSut = sonra.satir[FsSonSutun];
        d.veri = yeni;
        sonra.alan->veri = yeni;
        sonra.alan->tekrar = tekrarSayisi(d);
    }
    // The same text again makes no step (the model leaves it out).
    m_model.degistir(n, sonra, geriAl::ad(index.column() == SutAd ? AdimAd : AdimKarakter));
    return true;
}

AlanListesi::AlanListesi(TasarimModeli &model, int oncekiGenislik, QWidget *parent)
    : QWidget(parent), m_oncekiGenislik(oncekiGenislik), m_model(model), m_sigdirme(this, [this] { sutunlariSigdir(); })
{
    setObjectName(QStringLiteral("AlanListesi"));
    parent->installEventFilter(this);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->setSpacing(4);
    auto *baslik = new QLabel(tr("Alanlar"), this);
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    duzen->addWidget(baslik);

    m_modeli = new AlanListesiModeli(model, this);
    m_tablo = new QTableView(this);
    m_tablo->setObjectName(QStringLiteral("AlanTablosu"));
    m_tablo->setModel(m_modeli);
    m_tablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tablo->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tablo->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_tablo->verticalHeader()->hide();
    // Fitted to their texts by sutunlariSigdir, not by the header: the
    // header's fitting lays out every cell through the style at each change
    // of any cell, the problems' icons and tooltips too.
    m_tablo->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tablo->horizontalHeader()->setSectionResizeMode(AlanListesiModeli::SutKarakterler, QHeaderView::Stretch);
    m_tablo->setTextElideMode(Qt::ElideRight);
    duzen->addWidget(m_tablo, 1);

    connect(m_tablo->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &simdi) {
                if (m_seciliyor || !simdi.isValid())
                    return;
                if (const int n = m_modeli->alanNo(simdi.row()); n > 0)
                    emit alanSecildi(n);
            });
    connect(&m_model, &TasarimModeli::aktifAlanDegisti, this, &AlanListesi::secimiGoster);
    // A reset (an area added or taken away) loses the view's selection.
    connect(m_modeli, &QAbstractItemModel::modelReset, this, [this] { secimiGoster(m_model.AktifAlanNo()); });
    connect(m_modeli, &QAbstractItemModel::modelReset, this, &AlanListesi::sigdirmeIste);
    connect(m_modeli, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roller) {
                if (roller.isEmpty() || roller.contains(Qt::DisplayRole) || roller.contains(Qt::DecorationRole))
                    sigdirmeIste();
            });
    sutunlariSigdir();
}

void AlanListesi::sigdirmeIste()
{
    // An opening brings the rows and then their problems, an edit its row
    // and then the problems again: the columns are fitted once for all.
    m_sigdirme.iste();
}

void AlanListesi::changeEvent(QEvent *olay)
{
    QWidget::changeEvent(olay);
    if (olay->type() == QEvent::FontChange || olay->type() == QEvent::StyleChange)
        sutunlariSigdir();
}

void AlanListesi::sutunlariSigdir()
{
    m_sigdirme.yapildi();
    // Each column as wide as its header and its widest text, each distinct
    // text measured once (many fields share their rows, layout and length),
    // with the item's margins and, in the name column, a problem's icon.
    QStyle *stil = m_tablo->style();
    const QFontMetrics olcu(m_tablo->font());
    const int kenar = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tablo) + 1)
                      + (m_tablo->showGrid() ? 1 : 0);
    const int simge = stil->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_tablo) + kenar;
    QHeaderView *baslik = m_tablo->horizontalHeader();
    const int satirlar = m_modeli->rowCount();
    for (int c = 0; c < AlanListesiModeli::SutunSayisi; ++c) {
        if (c == AlanListesiModeli::SutKarakterler)
            continue;
        int en = baslik->sectionSizeHint(c);
        QSet<QString> olculen;
        bool simgeli = false;
        for (int r = 0; r < satirlar; ++r) {
            const QModelIndex i = m_modeli->index(r, c);
            const QString metin = i.data(Qt::DisplayRole).toString();
            if (!olculen.contains(metin)) {
                olculen.insert(metin);
                en = std::max(en, olcu.horizontalAdvance(metin) + kenar);
            }
            simgeli = simgeli || (c == AlanListesiModeli::SutAd && i.data(Qt::DecorationRole).isValid());
        }
        if (simgeli)
            en += simge;
        if (baslik->sectionSize(c) != en)
            baslik->resizeSection(c, en);
    }
}

bool AlanListesi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == parentWidget() && (olay->type() == QEvent::Resize || olay->type() == QEvent::Show))
        yeriVarsaGoster();
    return QWidget::eventFilter(nesne, olay);
}

void AlanListesi::yeriVarsaGoster()
{
    // What the window's other widgets need (the list counts nothing in it),
    // and at least the width the window had before the list came.
    const QLayout *l = parentWidget()->layout();
    const int digerleri = std::max(m_oncekiGenislik, l ? l->minimumSize().width() : 0);
    const bool yerVar = parentWidget()->width() >= digerleri + EnAzGenislik;
    if (isHidden() == yerVar)
        setVisible(yerVar);
}

QSize AlanListesi::sizeHint() const
{
    return QSize(460, QWidget::sizeHint().height());
}

QSize AlanListesi::minimumSizeHint() const
{
    // The window may be made narrower than the sheet, the panel and the list
    // together: the list then hides instead of holding the window wide.
    return QSize(0, QWidget::minimumSizeHint().height());
}

void AlanListesi::secimiGoster(int n)
{
    // The area selected on the sheet: its row selected here, without asking
    // for the area again.
    m_seciliyor = true;
    const auto bitis = qScopeGuard([this] { m_seciliyor = false; });
    const int satir = m_modeli->satirNo(n);
    if (satir < 0) {
        m_tablo->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_modeli->index(satir, AlanListesiModeli::SutAd);
    m_tablo->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tablo->scrollTo(i);
}
