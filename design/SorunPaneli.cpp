#include "design/SorunPaneli.h"

#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"
#include "sheet/TasarimModeli.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A run of this many characters without a space is given places to break:
// a quoted FMT line is one long word, wider than the panel.
constexpr int EnUzunParca = 10;

// The text with zero-width breaks after every "=" and inside long runs, so
// that the label wraps it at the panel's width instead of cutting it off.
QString kirilabilir(const QString &metin)
{
    QString sonuc;
    sonuc.reserve(metin.size() + metin.size() / 4);
    int parca = 0;
    for (const QChar c : metin) {
        sonuc.append(c);
        if (c.isSpace()) {
            parca = 0;
            continue;
        }
        if (c == u'=' || ++parca >= EnUzunParca) {
            sonuc.append(QChar(0x200B));
            parca = 0;
        }
    }
    return sonuc;
}

} // namespace

QList<TasarimSorunu> tasarimSorunlari(TasarimModeli &model, int tmSayi, bool tmSolda)
{
    // The write-back asks for the rectangle of every live record in number
    // order and leaves out those it gets none for: the numbers it got one
    // for are the field lines, in order.
    TasarimVerisi kopya = model.veri();
    QList<int> numaralar;
    const QStringList satirlar = geriYazim(
        kopya,
        [&](int n) {
            const std::optional<Alan> a = model.alan(n);
            const QRect r = a ? geo::hucredenPiksel(a->hucreler) : QRect();
            if (!r.isNull())
                numaralar.append(n);
            return r;
        },
        tmSayi, tmSolda);

    auto alanNo = [&](int satir) { return numaralar.value(satir - 2, 0); };
    QList<TasarimSorunu> sonuc;
    for (const Sorun &s : formuDenetle(satirlar)) {
        TasarimSorunu t;
        t.sorun = s;
        t.sayfa = SayfaNumaralari{tmSayi, tmSolda};
        t.onem = s.onem;
        t.alan = alanNo(s.satir);
        for (int satir : s.ilgiliSatirlar())
            if (const int n = alanNo(satir); n > 0 && n != t.alan && !t.ilgiliAlanlar.contains(n))
                t.ilgiliAlanlar.append(n);
        sonuc.append(t);
    }
    return sonuc;
}

QSet<int> sorunluAlanNumaralari(const QList<TasarimSorunu> &sorunlar)
{
    QSet<int> sonuc;
    for (const TasarimSorunu &s : sorunlar) {
        if (s.alan > 0)
            sonuc.insert(s.alan);
        for (int n : s.ilgiliAlanlar)
            sonuc.insert(n);
    }
    return sonuc;
}

SorunPaneli::SorunPaneli(QWidget *ebeveyn, int ust) : QWidget(ebeveyn), m_ust(ust)
{
    setObjectName(QStringLiteral("SorunPaneli"));
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(4);

    m_baslik = new QLabel(tr("Sorunlar"), this);
    QFont kalin = m_baslik->font();
    kalin.setBold(true);
    m_baslik->setFont(kalin);
    dis->addWidget(m_baslik);

    m_kaydirma = new QScrollArea(this);
    m_kaydirma->setFrameShape(QFrame::NoFrame);
    m_kaydirma->setWidgetResizable(true);
    // Texts wrap to the width: nothing is ever hidden to the right.
    m_kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kaydirma->setBackgroundRole(QPalette::Button);
    m_icerik = new QWidget;
    m_icerik->setBackgroundRole(QPalette::Button);
    m_duzen = new QVBoxLayout(m_icerik);
    m_duzen->setContentsMargins(0, 0, 0, 0);
    m_duzen->setSpacing(6);
    m_bos = new QLabel(tr("Sorun yok."), m_icerik);
    m_bos->setWordWrap(true);
    m_duzen->addWidget(m_bos);
    m_fazlasi = new QLabel(m_icerik);
    m_fazlasi->setWordWrap(true);
    m_fazlasi->hide();
    m_duzen->addWidget(m_fazlasi);
    m_duzen->addStretch(1);
    m_kaydirma->setWidget(m_icerik);
    dis->addWidget(m_kaydirma, 1);

    ebeveyn->installEventFilter(this);
    yerlestir();
}

void SorunPaneli::yerlestir()
{
    const QWidget *e = parentWidget();
    constexpr int Kenar = 4;
    setGeometry(Kenar, m_ust, std::max(0, e->width() - 2 * Kenar), std::max(0, e->height() - m_ust - Kenar));
}

void SorunPaneli::goster(const QList<TasarimSorunu> &sorunlar)
{
    // Let go later: the label clicked may still be in its own event.
    for (QLabel *l : std::as_const(m_maddeler)) {
        m_duzen->removeWidget(l);
        l->hide();
        l->deleteLater();
    }
    m_maddeler.clear();
    m_bos->setVisible(sorunlar.isEmpty());

    // A label per problem: a broken file can give thousands, of which the
    // panel shows the first and says how many more there are.
    constexpr qsizetype EnFazla = 100;
    int yer = 0;
    for (const TasarimSorunu &s : sorunlar.mid(0, EnFazla)) {
        // The text is made now, for the problems shown only.
        const QString metin = s.yazi();
        auto *l = new QLabel(kirilabilir(metin), m_icerik);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setToolTip(metin);
        l->setProperty("metin", metin);
        l->setProperty("alan", s.alan);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, s.onem == SorunOnemi::Hata ? QColor(170, 0, 0) : QColor(120, 80, 0));
        l->setPalette(p);
        if (s.alan > 0) {
            l->setCursor(Qt::PointingHandCursor);
            l->installEventFilter(this);
        }
        m_duzen->insertWidget(yer++, l);
        m_maddeler.append(l);
    }
    m_fazlasi->setVisible(sorunlar.size() > EnFazla);
    m_fazlasi->setText(tr("… ve %1 sorun daha").arg(std::max<qsizetype>(0, sorunlar.size() - EnFazla)));
}

bool SorunPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == parentWidget()) {
        if (olay->type() == QEvent::Resize)
            yerlestir();
        return false;
    }
    if (olay->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(olay)->button() == Qt::LeftButton) {
        if (auto *l = qobject_cast<QLabel *>(nesne); l && m_maddeler.contains(l)) {
            const int n = l->property("alan").toInt();
            if (n > 0)
                emit alanSecildi(n);
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
