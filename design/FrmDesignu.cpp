#include "design/FrmDesignu.h"

#include "common/Komut.h"
#include "design/AlanResmi.h"
#include "design/ControlHandler.h"
#include "sheet/FmtSatirlari.h"
#include "design/ResimKutusu.h"
#include "design/Resimler.h"
#include "sheet/SayfaGeometrisi.h"
#include "document/Sayi.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

// Right of the right-hand strip: the sheet surface is never narrower.
constexpr int YuzeyGenislik = 866 + geo::SeritGenislik;
// The tallest picture worth showing: the 70 rows the pictures hold and the four
// empty rows a new form shows below its grid.
constexpr int EnBuyukYukseklik = (geo::ResimSatirAdedi + 4) * geo::Adim;

QFont yaziTipi(const QString &ad, int piksel, bool kalin)
{
    QFont f(ad);
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

// The cells the rubber band covers along one axis, from the start cell `bas`
// to the pointer at v: forward it reaches a cell once the pointer is 9 px into
// it (measured from the start cell's near edge), backward the same rule
// mirrored from the start cell's far edge. The start cell always stays in, so
// a drawn area is never empty. Returns the first cell and the count.
std::pair<int, int> bantKapsami(int v, int bas)
{
    if (v >= geo::Adim * bas) {
        const int n = std::max(1, geo::yuvarla(v - geo::Adim * bas));
        return {bas, n};
    }
    const int n = std::max(1, geo::yuvarla(geo::Adim * (bas + 1) - v));
    return {bas - n + 1, n};
}

} // namespace

TFrmDesign::TFrmDesign(FormAyarlari &ayar, TasarimVerisi &veri, QWidget *parent)
    : QDialog(parent), m_ayar(ayar), m_veri(veri)
{
    setObjectName(QStringLiteral("FrmDesign"));
    setWindowTitle(QStringLiteral("FMT Dizayn"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setFont(yaziTipi(QStringLiteral("MS Sans Serif"), 11, false));
    QPalette beyaz = palette();
    beyaz.setColor(QPalette::Window, Qt::white);
    setPalette(beyaz);
    setAutoFillBackground(true);
    move(150, 51);
    resize(1032, 746);
    setWindowState(Qt::WindowMaximized);

    bilesenleriKur();
    FormCreate();
}

TFrmDesign::~TFrmDesign() = default;

void TFrmDesign::bilesenleriKur()
{
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    kutu = new QScrollArea(this);
    kutu->setObjectName(QStringLiteral("kutu"));
    kutu->setFixedWidth(908);
    kutu->setFrameShape(QFrame::NoFrame);
    kutu->setWidgetResizable(false);
    kutu->verticalScrollBar()->setSingleStep(geo::Adim);
    kutu->horizontalScrollBar()->setSingleStep(geo::Adim);
    QPalette beyaz = kutu->palette();
    beyaz.setColor(QPalette::Window, Qt::white);
    kutu->setPalette(beyaz);
    kutu->setBackgroundRole(QPalette::Window);
    duzen->addWidget(kutu);

    yuzey = new QWidget;
    yuzey->setObjectName(QStringLiteral("yuzey"));
    yuzey->setPalette(beyaz);
    yuzey->setAutoFillBackground(true);
    yuzey->resize(YuzeyGenislik, geo::IzgaraYukseklik);
    yuzey->installEventFilter(this);

    // Children in their stacking order, bottom first; areas made later lie
    // over all of them.
    Image4 = new ResimKutusu(yuzey);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(568, -120, 105, 105);
    Image4->hide();

    Image1 = new ResimKutusu(yuzey);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(geo::IzgaraSol, 0, geo::IzgaraGenislik, geo::IzgaraYukseklik);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    Image3 = new ResimKutusu(yuzey, resimler::seritResmi(false));
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(866, 0, geo::SeritGenislik, geo::IzgaraYukseklik);
    Image3->setAttribute(Qt::WA_TransparentForMouseEvents);

    bevel1 = new ResimKutusu(yuzey, resimler::tamKirmiziIzgara());
    bevel1->setObjectName(QStringLiteral("bevel1"));
    bevel1->setGeometry(geo::IzgaraSol, 0, geo::SablonGenislik, 1188);
    bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    bevel1->hide();

    Image5 = new ResimKutusu(yuzey, resimler::seritResmi(true));
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(0, 0, geo::Adim, geo::IzgaraYukseklik);
    Image5->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label3 = new QLabel(yuzey);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(yaziTipi(QStringLiteral("MS Sans Serif"), 11, true));
    QPalette sari = Label3->palette();
    sari.setColor(QPalette::Window, QColor(249, 226, 68));
    sari.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label3->setPalette(sari);
    Label3->setAutoFillBackground(true);
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label3->move(336, 40);
    Label3->hide();

    kutu->setWidget(yuzey);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setMinimumWidth(108);
    QPalette gri = Panel1->palette();
    gri.setColor(QPalette::Window, gri.color(QPalette::Button));
    Panel1->setPalette(gri);
    Panel1->setAutoFillBackground(true);
    duzen->addWidget(Panel1, 1);

    auto etiket = [this](const QString &metin, int sol, int ust, int piksel, const QColor &renk) {
        auto *l = new QLabel(metin, Panel1);
        l->setFont(yaziTipi(QStringLiteral("Arial"), piksel, true));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, renk);
        l->setPalette(p);
        l->move(sol, ust);
        l->adjustSize();
        return l;
    };
    Label1 = etiket(QStringLiteral("Satır"), 24, 11, 16, Qt::black);
    LblSatir = etiket(QStringLiteral("0"), 34, 33, 27, Qt::red);
    LblSatir->setObjectName(QStringLiteral("LblSatir"));
    Label2 = etiket(QStringLiteral("Sütun"), 22, 60, 16, Qt::black);
    LblSutun = etiket(QStringLiteral("0"), 34, 81, 27, Qt::red);
    LblSutun->setObjectName(QStringLiteral("LblSutun"));

    // Neither button may be pressed by Enter: a stray Enter would print.
    Button1 = new QPushButton(QStringLiteral("Yazdır"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->setGeometry(8, 158, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { komut(this, [this] { Button1Click(); }); });

    BtnPdf = new QPushButton(QStringLiteral("PDF Kaydet"), Panel1);
    BtnPdf->setObjectName(QStringLiteral("BtnPdf"));
    BtnPdf->setAutoDefault(false);
    BtnPdf->setGeometry(8, 188, std::max(75, BtnPdf->sizeHint().width()), 25);
    connect(BtnPdf, &QPushButton::clicked, this, [this] { komut(this, [this] { PdfKaydetClick(); }); });

    Menupop = new QMenu(this);
    Menupop->setObjectName(QStringLiteral("Menupop"));
    AlanSil1 = Menupop->addAction(QStringLiteral("Alan Sil"));
    FMTSatrOlutur1 = Menupop->addAction(QStringLiteral("FMT Satırı Düzenle"));
    HafzayaKopyala1 = Menupop->addAction(QStringLiteral("Hafızaya Kopyala"));
    connect(AlanSil1, &QAction::triggered, this, [this] { komut(this, [this] { AlanSil1Click(); }); });
    connect(FMTSatrOlutur1, &QAction::triggered, this, [this] {
        komut(this, [this] {
            YeniAlan = false;
            Yapistiriliyor = false;
            FMTSatrOlutur1Click();
        });
    });
    connect(HafzayaKopyala1, &QAction::triggered, this, [this] { komut(this, [this] { HafzayaKopyala1Click(); }); });

    Popup1 = new QMenu(this);
    Popup1->setObjectName(QStringLiteral("Popup1"));
    YeniAlanEkle1 = Popup1->addAction(QStringLiteral("Yeni Alan Ekle"));   // does nothing
    HafzadanYaptr1 = Popup1->addAction(QStringLiteral("Hafızadan Yapıştır"));
    connect(Popup1, &QMenu::aboutToShow, this, [this] { Popup1Popup(); });
    connect(HafzadanYaptr1, &QAction::triggered, this, [this] { komut(this, [this] { HafzadanYaptr1Click(); }); });
}

void TFrmDesign::FormCreate()
{
    Kopyalandi = false;
    Cerceve = new TControlHandler(yuzey);
    Cerceve->setObjectName(QStringLiteral("Cerceve"));
    connect(Cerceve, &TControlHandler::controlChanged, this,
            [this](QWidget *k) { komut(this, [&] { alanDegisti(k); }); });
    seritiGoster();
    Image1->setResim(resimler::yesilIzgara(m_ayar.TMSayi));
    Image2 = resimler::kirmiziBaloncuklar(QSize(geo::SablonGenislik, geo::SablonYukseklik));
}

// ---- Opener interface ----------------------------------------------------------

void TFrmDesign::seritiGoster()
{
    Image5->setVisible(m_ayar.TMSolda);
    Image3->setVisible(!m_ayar.TMSolda);
    yuzeyBoyutunuAyarla();
}

void TFrmDesign::resimYukseklikleri(int izgara, int serit)
{
    izgara = std::clamp(izgara, 0, EnBuyukYukseklik);
    serit = std::clamp(serit, 0, EnBuyukYukseklik);
    Image1->resize(Image1->width(), izgara);
    Image3->resize(Image3->width(), serit);
    Image5->resize(Image5->width(), serit);
    yuzeyBoyutunuAyarla();
}

void TFrmDesign::setBevel1(const QRect &r)
{
    bevel1->setGeometry(r);
}

QRect TFrmDesign::bevel1Rect() const
{
    return bevel1->geometry();
}

void TFrmDesign::Alanolustur(int n, const AlanDegerleri &d)
{
    // Whatever goes wrong while building stays inside: the area remains as far
    // as it got, and the command that asked for it goes on.
    try {
        if (n >= 1) {
            if (!AlanVar)
                alanYap(n, bevel1->geometry());
            // A cancelled new or pasted line no longer counts.
            if (SatirIptal && (YeniAlan || Yapistiriliyor))
                m_veri.satir(n)[FsBasSatir].clear();
            if (!SatirIptal) {
                if (AlanResmi *a = Alanlar.value(n)) {
                    AktifAlanNo = a->tag();
                    const bool dikey = d.duzen == 0;
                    const qint64 bas = sayiVeyaSifir(dikey ? d.basSut : d.basSat);
                    const qint64 bit = sayiVeyaSifir(dikey ? d.bitSut : d.bitSat);
                    const qint64 k = std::min<qint64>(qAbs(bas - bit) + 1, INT_MAX);
                    alanResminiYap(a, d.duzen, d.veri, int(k));
                }
            }
        }
    } catch (...) {
    }
    SatirIptal = false;
}

// ---- The areas -------------------------------------------------------------------

AlanResmi *TFrmDesign::alanYap(int n, const QRect &r)
{
    AlanResmi *a = Alanlar.value(n);
    if (!a) {
        a = new AlanResmi(n, yuzey);
        connect(a, &AlanResmi::basildi, this,
                [this](AlanResmi *x, Qt::MouseButton b) { komut(this, [&] { Image2MouseDown(x, b); }); });
        connect(a, &AlanResmi::tiklandi, this, [this](AlanResmi *x) { komut(this, [&] { Image2Click(x); }); });
        connect(a, &AlanResmi::menuIstendi, this, &TFrmDesign::alanMenusu);
        Alanlar.insert(n, a);
    }
    a->setGeometry(r);
    a->show();
    a->raise();
    // The frame stays above every area so that its ring can always be taken.
    Cerceve->raise();
    yuzeyBoyutunuAyarla();
    return a;
}

void TFrmDesign::alanResminiYap(AlanResmi *alan, int duzen, const QString &veri, int tekrar)
{
    const QString yon = m_veri.satir(alan->tag())[FsYon];
    TersSira = tersSiraMi(duzen, yon);
    alan->resimOlustur(duzen, veri, yon, tekrar);
}

void TFrmDesign::alanDegisti(QWidget *kontrol)
{
    auto *a = qobject_cast<AlanResmi *>(kontrol);
    if (!a || Alanlar.value(a->tag()) != a)
        return;
    // After a resize the characters repeat over the area's own cells; a plain
    // move keeps what the picture showed.
    int tekrar = a->tekrar();
    if (a->resim().size() != a->size()) {
        const int boy = a->duzen() == 0 ? a->width() : a->height();
        tekrar = (boy + geo::Adim - 1) / geo::Adim;
    }
    alanResminiYap(a, a->duzen(), a->veri(), tekrar);
    bevel1->setGeometry(a->geometry());
    yuzeyBoyutunuAyarla();
}

void TFrmDesign::alanSil(int n)
{
    if (n < 1)
        return;
    m_veri.satir(n)[FsBasSatir].clear();
    QPointer<AlanResmi> a = Alanlar.take(n);
    // The frame lets go of the area before it goes.
    if (Cerceve->Control() == a.data() || SeciliAlan == a)
        Cerceve->setControl(Image4);
    SeciliAlan = nullptr;
    delete a.data();
    yuzeyBoyutunuAyarla();
}

QRect TFrmDesign::alanDikdortgeni(int n) const
{
    if (!m_veri.canli(n))
        return {};
    const AlanResmi *a = Alanlar.value(n);
    return a ? a->geometry() : QRect();
}

void TFrmDesign::yuzeyBoyutunuAyarla()
{
    // The scroll box reaches as far as anything on the sheet does.
    QRect kapsam(0, 0, YuzeyGenislik, 1);
    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Image3),
                       static_cast<QWidget *>(Image5)})
        if (!w->isHidden())
            kapsam |= w->geometry();
    for (const QPointer<AlanResmi> &a : std::as_const(Alanlar))
        if (a)
            kapsam |= a->geometry();
    yuzey->resize(std::max(YuzeyGenislik, kapsam.right() + 1), std::max(1, kapsam.bottom() + 1));
}

// ---- Mouse on the sheet ------------------------------------------------------------

bool TFrmDesign::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == Image1) {
        switch (olay->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            komut(this, [&] { Image1MouseDown(static_cast<QMouseEvent *>(olay)); });
            return true;
        case QEvent::MouseMove:
            komut(this, [&] { Image1MouseMove(static_cast<QMouseEvent *>(olay)); });
            return true;
        case QEvent::MouseButtonRelease:
            komut(this, [&] { Image1MouseUp(static_cast<QMouseEvent *>(olay)); });
            return true;
        case QEvent::ContextMenu: {
            auto *c = static_cast<QContextMenuEvent *>(olay);
            // Some platforms ask for the menu at the press, before the release
            // that names the paste point: take the point here as well.
            if (c->reason() == QContextMenuEvent::Mouse) {
                SagTikX = c->pos().x();
                SagTikY = c->pos().y();
            }
            Popup1->popup(c->globalPos());
            return true;
        }
        default:
            break;
        }
    } else if (nesne == yuzey && olay->type() == QEvent::ContextMenu) {
        Popup1->popup(static_cast<QContextMenuEvent *>(olay)->globalPos());
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void TFrmDesign::Surukle()
{
    okumaYaz(LblSatir, geo::ekranSatiri(FareY));
    okumaYaz(LblSutun, geo::ekranSutunu(FareX, m_ayar.TMSolda));
}

void TFrmDesign::okumaYaz(QLabel *etiket, int deger)
{
    etiket->setText(QString::number(deger));
    etiket->adjustSize();
}

void TFrmDesign::kaydirmayiHizala()
{
    QScrollBar *s = kutu->verticalScrollBar();
    s->setValue(geo::hizala(s->value()));
}

void TFrmDesign::Image1MouseDown(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    kaydirmayiHizala();
    const QPoint p = e->position().toPoint();
    // The read-out follows the pointer; a press that came without a move
    // before it must still start on the cell under the pointer.
    FareX = p.x();
    FareY = p.y();
    Surukle();
    IlkSatir = LblSatir->text().toInt();
    IlkSutun = LblSutun->text().toInt();
    m_bantCiziliyor = true;
    m_bantSutun = geo::kes(p.x());
    m_bantSatir = geo::kes(p.y());
    bandiBoyutla(p.x(), p.y());
    bevel1->show();
    Label3->show();
}

void TFrmDesign::Image1MouseMove(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    if (m_bantCiziliyor && (e->buttons() & Qt::LeftButton))
        bandiBoyutla(p.x(), p.y());
    FareX = p.x();
    FareY = p.y();
    Surukle();
}

void TFrmDesign::bandiBoyutla(int x, int y)
{
    const auto [i0, sutunlar] = bantKapsami(x, m_bantSutun);
    const auto [j0, satirlar] = bantKapsami(y, m_bantSatir);
    bevel1->setGeometry(geo::alanDikdortgeni(i0, j0, i0 + sutunlar - 1, j0 + satirlar - 1));
    Label3->move(x + 20, y + 20);
    Label3->setText(QStringLiteral("(%1 Satır)\n(%2 Sütun)").arg(satirlar).arg(sutunlar));
    Label3->adjustSize();
}

void TFrmDesign::Image1MouseUp(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() != Qt::LeftButton) {
        SagTikX = p.x();
        SagTikY = p.y();
        return;
    }
    // Only a press on the grid starts an area; a release left over from a
    // closing dialog does not.
    if (!m_bantCiziliyor)
        return;
    m_bantCiziliyor = false;
    if (p.x() != FareX || p.y() != FareY) {
        bandiBoyutla(p.x(), p.y());
        FareX = p.x();
        FareY = p.y();
        Surukle();
    }
    Label3->hide();
    // While dragging, the band reaches a cell only past its middle; the read-out
    // names the cell under the pointer, and that is what the field line dialog
    // measures. The area is built on the band, so at the release the band takes
    // the cells the read-out names: the area covers exactly the rows and columns
    // its line states, and the check of the bubble count against the characters
    // holds for what is saved.
    {
        const int i1 = geo::kes(p.x());
        const int j1 = geo::kes(p.y());
        bevel1->setGeometry(geo::alanDikdortgeni(std::min(m_bantSutun, i1), std::min(m_bantSatir, j1),
                                                 std::max(m_bantSutun, i1), std::max(m_bantSatir, j1)));
    }
    YeniAlan = true;
    Yapistiriliyor = false;
    ++m_veri.AlanSayisi;
    AktifAlanNo = m_veri.AlanSayisi;
    FMTSatrOlutur1Click();
}

void TFrmDesign::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        komut(this, [this] { AlanSil1Click(); });
        return;
    }
    // Escape does not close the design window: only closing it writes back.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmDesign::showEvent(QShowEvent *event)
{
    m_acik = true;
    QDialog::showEvent(event);
}

void TFrmDesign::done(int r)
{
    // The write-back runs once for every close, however the window closes.
    if (m_acik) {
        m_acik = false;
        komut(this, [this] {
            const QStringList satirlar =
                geriYazim(m_veri, [this](int n) { return alanDikdortgeni(n); }, m_ayar.TMSayi, m_ayar.TMSolda);
            if (geriYazildi)
                geriYazildi(satirlar);
        });
    }
    QDialog::done(r);
}
