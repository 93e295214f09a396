#include "design/FrmDesignu.h"
#include "design/TaramaDenemesi.h"

#include "common/Komut.h"
#include "design/AlanKatmani.h"
#include "design/AlanListesi.h"
#include "design/ControlHandler.h"
#include "design/NotKatmani.h"
#include "design/NotSorunlari.h"
#include "sheet/FmtSatirlari.h"
#include "sheet/GeriAlKomutlari.h"
#include "design/OlcekliResim.h"
#include "design/ResimKutusu.h"
#include "sheet/SayfaCizimi.h"
#include "design/SorunPaneli.h"
#include "sheet/SayfaGeometrisi.h"
#include "document/FmtError.h"
#include "document/Sayi.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QUndoStack>
#include <QWheelEvent>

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

} // namespace

TFrmDesign::TFrmDesign(TasarimModeli &belge, QWidget *parent)
    : QDialog(parent), m_model(&belge), m_geriAl(belge.geriAlYigini()),
      m_denetim(this, [this] { komut(this, [this] { sorunlariGoster(); }); })
{
    connect(m_model, &TasarimModeli::alanDegisti, this, [this](int n) { alaniGoster(n); });
    connect(m_model, &TasarimModeli::sorunluAlanlarDegisti, this, [this] { sorunlulariGoster(); });
    setObjectName(QStringLiteral("FrmDesign"));
    // The caption of the design of a form the main window holds, however it
    // was opened; only a new form being laid out is named otherwise, by the
    // new form dialog ("VELMORA FORM TANIM  -  " and the form's name).
    setWindowTitle(tr("FMT Dizayn"));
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

    // The problems of the form, below the last button; checked again after
    // every change of the model, undo and redo included.
    sorunPaneli = new SorunPaneli(Panel1, CevapKagidi->geometry().bottom() + 10);
    connect(sorunPaneli, &SorunPaneli::alanSecildi, this,
            [this](int n) { komut(this, [&] { sorunluAlaniSec(n); }); });
    // The field list to the right of the panel: the window grows by its
    // width where the screen has room for it.
    alanListesi = new AlanListesi(*m_model, width(), this);
    // Beside the panel, in the row of the sheet (the window's layout stacks
    // that row between the toolbar and the status bar).
    static_cast<QBoxLayout *>(layout()->itemAt(0)->layout())->addWidget(alanListesi);
    if (const int genis = width() + alanListesi->sizeHint().width(); screen()->availableGeometry().width() >= genis)
        resize(genis, height());
    connect(alanListesi, &AlanListesi::alanSecildi, this,
            [this](int n) { komut(this, [&] { sorunluAlaniSec(n); }); });
    connect(m_model, &TasarimModeli::alanDegisti, this, &TFrmDesign::sorunlariSirala);
    connect(m_geriAl, &QUndoStack::indexChanged, this, &TFrmDesign::sorunlariSirala);
    // The document's areas as it has them, in number order.
    for (int n : m_model->alanNumaralari())
        alaniGoster(n);
    connect(m_model, &TasarimModeli::acildi, this, &TFrmDesign::sorunlariSirala);
    connect(m_model, &TasarimModeli::notlarDegisti, this, &TFrmDesign::sorunlariSirala);
    sorunlariSirala();
    araclariKur();
}

void TFrmDesign::sorunlariSirala()
{
    m_denetim.iste();
}

void TFrmDesign::sorunlariGoster()
{
    QList<TasarimSorunu> sorunlar;
    try {
        sorunlar = tasarimSorunlari(*m_model, m_model->ayar().TMSayi, m_model->ayar().TMSolda);
        sorunlar += notTasarimSorunlari(*m_model, m_model->ayar().TMSolda);
    } catch (const FmtError &) {
        // The checks themselves never throw; composing the text could only
        // fail on records the window never makes. The panel says so instead
        // of showing a stale list; anything else goes to the error box.
        TasarimSorunu s;
        s.metin = tr("Form denetlenemedi");
        sorunlar = {s};
    }
    sorunPaneli->goster(sorunlar);
    alanListesi->setSorunlar(sorunlar);
    m_model->setSorunluAlanlar(sorunluAlanNumaralari(sorunlar));
}

void TFrmDesign::sorunluAlaniSec(int n)
{
    if (!Alanlar->alanVar(n) || !m_model->alanVar(n))
        return;
    // Brought into view, then selected as a click on it does (which also
    // puts the scroll position back on a whole cell).
    gorunurYap(Alanlar->alanYeri(n), 0, geo::Adim);
    Image2Click(n);
}

void TFrmDesign::gorunurYap(const QRect &yer, int xKenar, int yKenar)
{
    // As the scroll box brings a child widget into view: nothing moves when
    // the rectangle shows whole; otherwise the nearer edge comes in with its
    // margin, or the middle when it is larger than the view.
    const QRect gorunen(-yuzey->pos(), kutu->viewport()->size());
    if (gorunen.contains(yer))
        return;
    const QRect r = yer.adjusted(-xKenar, -yKenar, xKenar, yKenar);
    QScrollBar *yatay = kutu->horizontalScrollBar();
    QScrollBar *dikey = kutu->verticalScrollBar();
    if (r.width() > gorunen.width())
        yatay->setValue(r.center().x() - gorunen.width() / 2);
    else if (r.right() > gorunen.right())
        yatay->setValue(r.right() - gorunen.width() + 1);
    else if (r.left() < gorunen.left())
        yatay->setValue(r.left());
    if (r.height() > gorunen.height())
        dikey->setValue(r.center().y() - gorunen.height() / 2);
    else if (r.bottom() > gorunen.bottom())
        dikey->setValue(r.bottom() - gorunen.height() + 1);
    else if (r.top() < gorunen.top())
        dikey->setValue(r.top());
}

TFrmDesign::~TFrmDesign()
{
    // The children go after this class's part of the window is gone: what they
    // signal on the way (an undo stack clearing itself, a field losing the
    // focus as the window hides) must not reach it any more.
    const QList<QObject *> cocuklar = findChildren<QObject *>();
    for (QObject *c : cocuklar)
        disconnect(c, nullptr, this, nullptr);
    // The style keeps what it drew (header sections, buttons, scroll bars)
    // keyed by the palette of the widget it drew for; this window's white
    // palette goes with it, so nothing it kept is of use to a later window,
    // and each opening would otherwise leave its own set behind.
    QPixmapCache::clear();
}

void TFrmDesign::bilesenleriKur()
{
    // The sheet and the panel between the toolbar and the status bar
    // (araclariKur): the window grows around them, nothing in them moves.
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    auto *duzen = new QHBoxLayout;
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    dikey->addLayout(duzen);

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

    yuzey = new Yuzey;
    yuzey->setObjectName(QStringLiteral("yuzey"));
    yuzey->setPalette(beyaz);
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

    Image3 = new ResimKutusu(yuzey, birebirResim(QStringLiteral("seritSag"), [] { return sayfaCizimi::seritResmi(false); }));
    Image3->setCizim(QStringLiteral("seritSag"), QSize(geo::SeritGenislik, geo::IzgaraYukseklik),
                     [](QPainter &p) { sayfaCizimi::seritCiz(p, false, geo::ResimSatirAdedi, false); });
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(866, 0, geo::SeritGenislik, geo::IzgaraYukseklik);
    Image3->setAttribute(Qt::WA_TransparentForMouseEvents);

    bevel1 = new ResimKutusu(yuzey, birebirResim(QStringLiteral("bant"), [] {
        return sayfaCizimi::kirmiziBantResmi(QSize(geo::IzgaraGenislik, geo::SablonYukseklik));
    }));
    bevel1->setCizim(QStringLiteral("bant"), QSize(geo::IzgaraGenislik, geo::SablonYukseklik),
                     [](QPainter &p) { sayfaCizimi::kirmiziBantCiz(p, QSize(geo::IzgaraGenislik, geo::SablonYukseklik)); });
    bevel1->setObjectName(QStringLiteral("bevel1"));
    m_bevelSayfa = QRect(geo::IzgaraSol, 0, geo::SablonGenislik, 1188);
    bevel1->setGeometry(m_bevelSayfa);
    bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    bevel1->hide();

    Image5 = new ResimKutusu(yuzey, birebirResim(QStringLiteral("seritSol"), [] { return sayfaCizimi::seritResmi(true); }));
    Image5->setCizim(QStringLiteral("seritSol"), QSize(geo::SeritGenislik, geo::IzgaraYukseklik),
                     [](QPainter &p) { sayfaCizimi::seritCiz(p, true, geo::ResimSatirAdedi, false); });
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

    // The field areas lie over everything above; the selection frame, made
    // later, lies over them.
    Alanlar = new AlanKatmani(*m_model, yuzey);
    Alanlar->setGeometry(yuzey->rect());
    Image1->setOrtulen([this] { return Alanlar->ortulen(); });
    static_cast<Yuzey *>(yuzey)->setOrtulen([this](qreal dpr) {
        return Alanlar->opakBolge(dpr) + Image1->opakBolge(dpr);
    });

    kutu->setWidget(yuzey);
    // Ctrl + wheel zooms wherever the pointer is on the sheet: the wheel
    // comes up to the viewport from whatever lies under the pointer.
    kutu->viewport()->installEventFilter(this);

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
    Label1 = etiket(tr("Satır"), 24, 11, 16, Qt::black);
    LblSatir = etiket(QStringLiteral("0"), 34, 33, 27, Qt::red);
    LblSatir->setObjectName(QStringLiteral("LblSatir"));
    Label2 = etiket(tr("Sütun"), 22, 60, 16, Qt::black);
    LblSutun = etiket(QStringLiteral("0"), 34, 81, 27, Qt::red);
    LblSutun->setObjectName(QStringLiteral("LblSutun"));
    // The read-out counts as the sheet prints its rows, not as the file does.
    for (QLabel *l : {Label1, LblSatir})
        l->setToolTip(tr("Sayfada satırın yanında yazan numara (üstten sayılır)"));
    for (QLabel *l : {Label2, LblSutun})
        l->setToolTip(tr("Şeritten sayılan sütun, dosyadakiyle aynı numara"));

    // No button may be pressed by Enter: a stray Enter would print.
    Button1 = new QPushButton(tr("Yazdır"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->setGeometry(8, 158, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { komut(this, [this] { Button1Click(); }); });

    BtnPdf = new QPushButton(tr("PDF Kaydet"), Panel1);
    BtnPdf->setObjectName(QStringLiteral("BtnPdf"));
    BtnPdf->setAutoDefault(false);
    BtnPdf->setGeometry(8, 188, std::max(75, BtnPdf->sizeHint().width()), 25);
    connect(BtnPdf, &QPushButton::clicked, this, [this] { komut(this, [this] { PdfKaydetClick(); }); });

    // The page as "Yazdır" and "PDF Kaydet" make it, in Qt's print preview.
    BtnOnizleme = new QPushButton(tr("Önizleme"), Panel1);
    BtnOnizleme->setObjectName(QStringLiteral("BtnOnizleme"));
    BtnOnizleme->setAutoDefault(false);
    BtnOnizleme->setGeometry(8, 218, BtnPdf->width(), 25);
    connect(BtnOnizleme, &QPushButton::clicked, this, [this] { komut(this, [this] { OnizlemeClick(); }); });

    // Scans of filled sheets read with the design as it stands.
    auto *BtnTarama = new QPushButton(tr("Tarama ile Dene"), Panel1);
    BtnTarama->setObjectName(QStringLiteral("BtnTarama"));
    BtnTarama->setAutoDefault(false);
    BtnTarama->setGeometry(8, 248, std::max(BtnPdf->width(), BtnTarama->sizeHint().width()), 25);
    connect(BtnTarama, &QPushButton::clicked, this,
            [this] { komut(this, [this] { taramaIleDene(this, *m_model, m_model->ayar().TMSayi, m_model->ayar().TMSolda); }); });

    Menupop = new QMenu(this);
    Menupop->setObjectName(QStringLiteral("Menupop"));
    AlanSil1 = Menupop->addAction(tr("Alan Sil"));
    FMTSatrOlutur1 = Menupop->addAction(tr("FMT Satırı Düzenle"));
    HafzayaKopyala1 = Menupop->addAction(tr("Hafızaya Kopyala"));
    AlanSil1->setObjectName(QStringLiteral("AlanSil1"));
    FMTSatrOlutur1->setObjectName(QStringLiteral("FMTSatrOlutur1"));
    HafzayaKopyala1->setObjectName(QStringLiteral("HafzayaKopyala1"));
    connect(AlanSil1, &QAction::triggered, this, [this] { komut(this, [this] { AlanSil1Click(); }); });
    connect(FMTSatrOlutur1, &QAction::triggered, this,
            [this] { komut(this, [this] { alanSatiriKomutu(Kip::Duzenle); }); });
    connect(HafzayaKopyala1, &QAction::triggered, this, [this] { komut(this, [this] { HafzayaKopyala1Click(); }); });

    Popup1 = new QMenu(this);
    Popup1->setObjectName(QStringLiteral("Popup1"));
    YeniAlanEkle1 = Popup1->addAction(tr("Yeni Alan Ekle"));
    HafzadanYaptr1 = Popup1->addAction(tr("Hafızadan Yapıştır"));
    YeniAlanEkle1->setObjectName(QStringLiteral("YeniAlanEkle1"));
    HafzadanYaptr1->setObjectName(QStringLiteral("HafzadanYaptr1"));
    connect(Popup1, &QMenu::aboutToShow, this, [this] { Popup1Popup(); });
    connect(HafzadanYaptr1, &QAction::triggered, this, [this] { komut(this, [this] { HafzadanYaptr1Click(); }); });
    connect(YeniAlanEkle1, &QAction::triggered, this, [this] { komut(this, [this] { YeniAlanEkle1Click(); }); });
    sablonBilesenleriniKur();

    // Undo and redo work wherever the focus is inside the window; the field
    // line dialog, being modal, keeps them away while it is open.
    GeriAl = new QAction(tr("Geri Al"), this);
    GeriAl->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Yinele = new QAction(tr("Yinele"), this);
    Yinele->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction *a : {GeriAl, Yinele}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    // The status bar then says which step was taken back or done again, as
    // the main window's does: what it said before spoke of the step.
    connect(GeriAl, &QAction::triggered, this, [this] {
        komut(this, [this] {
            if (hareketVar() || !m_geriAl->canUndo())
                return;
            const QString adim = m_geriAl->undoText();
            m_geriAl->undo();
            durumYaz(tr("Geri alındı: %1").arg(adim));
        });
    });
    connect(Yinele, &QAction::triggered, this, [this] {
        komut(this, [this] {
            if (hareketVar() || !m_geriAl->canRedo())
                return;
            const QString adim = m_geriAl->redoText();
            m_geriAl->redo();
            durumYaz(adim);
        });
    });

    Yakinlastir = new QAction(tr("Yakınlaştır"), this);
    Yakinlastir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Uzaklastir = new QAction(tr("Uzaklaştır"), this);
    Uzaklastir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    GercekBoyut = new QAction(tr("Gerçek Boyut"), this);
    GercekBoyut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    for (QAction *a : {Yakinlastir, Uzaklastir, GercekBoyut}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(Yakinlastir, &QAction::triggered, this,
            [this] { komut(this, [this] { setYakinlastirma(geo::sonrakiAdim(m_yuzde, 1)); }); });
    connect(Uzaklastir, &QAction::triggered, this,
            [this] { komut(this, [this] { setYakinlastirma(geo::sonrakiAdim(m_yuzde, -1)); }); });
    connect(GercekBoyut, &QAction::triggered, this, [this] { komut(this, [this] { setYakinlastirma(100); }); });
}

// A drag in progress has not made its step yet: undo waits for the release.
bool TFrmDesign::hareketVar() const
{
    return m_bantCiziliyor || Cerceve->surukleniyor();
}

void TFrmDesign::FormCreate()
{
    Kopyalandi = false;
    Cerceve = new TControlHandler(yuzey);
    Cerceve->setObjectName(QStringLiteral("Cerceve"));
    connect(Cerceve, &TControlHandler::controlChanged, this,
            [this](int n) { komut(this, [&] { alanDegisti(n); }); });
    // While the frame drags, the area is shown where the drag has taken it.
    connect(Cerceve, &TControlHandler::dikdortgenDegisiyor, this,
            [this](int n, const QRect &yer) { Alanlar->ondeGoster(n, yer); });
    // The sheet's notes over the areas, under the frame, with menus of their own.
    new NotKatmani(*m_model, yuzey, Image1, Alanlar, Cerceve, Menupop, Popup1, [this] { return m_olcek; });
    seritiGoster();
    // The pictures are the same for every window: made once, then shared.
    const int tmSayi = m_model->ayar().TMSayi;
    const QString izgara = QStringLiteral("izgara%1").arg(std::clamp(tmSayi, -1, geo::ResimSatirAdedi + 1));
    // Laid on the surface's white once, as every paint would lay it: copied
    // without an alpha channel, one pass instead of a fill and a blend.
    Image1->setResim(birebirResim(izgara + QStringLiteral("beyaz"), [tmSayi] {
        const QImage saydam = sayfaCizimi::yesilIzgaraResmi(tmSayi);
        QImage beyaz(saydam.size(), QImage::Format_RGB32);
        beyaz.fill(Qt::white);
        QPainter(&beyaz).drawImage(0, 0, saydam);
        return beyaz;
    }));
    Image1->setCizim(izgara, QSize(geo::IzgaraGenislik, geo::IzgaraYukseklik),
                     [tmSayi](QPainter &p) { sayfaCizimi::yesilIzgaraCiz(p, tmSayi); });
}

// ---- Opener interface ----------------------------------------------------------

void TFrmDesign::seritiGoster()
{
    Image5->setVisible(m_model->ayar().TMSolda);
    Image3->setVisible(!m_model->ayar().TMSolda);
    yuzeyBoyutunuAyarla();
}

void TFrmDesign::resimYukseklikleri(int izgara, int serit)
{
    izgara = std::clamp(izgara, 0, EnBuyukYukseklik);
    serit = std::clamp(serit, 0, EnBuyukYukseklik);
    m_izgaraYuk = izgara;
    m_seritYuk = serit;
    resimleriYerlestir();
    yuzeyBoyutunuAyarla();
}

void TFrmDesign::setBevel1(const QRect &r)
{
    m_yapilan = geo::piksedenHucre(r);
    bevelKoy(geo::hucredenPiksel(m_yapilan));
}

void TFrmDesign::bevelKoy(const QRect &sayfa)
{
    m_bevelSayfa = sayfa;
    bevel1->setGeometry(geo::ekranDikdortgeni(sayfa, m_olcek));
}

// ---- The areas -------------------------------------------------------------------

void TFrmDesign::alaniGoster(int n)
{
    Alanlar->alaniGoster(n);
    if (!Alanlar->alanVar(n)) {
        // The frame lets go of the area when it goes.
        if (Cerceve->Control() == n || SeciliAlan == n)
            Cerceve->birak(Image4->geometry());
        if (SeciliAlan == n)
            SeciliAlan = 0;
        if (m_basilanAlan == n)
            m_basilanAlan = 0;
        yuzeyBoyutunuAyarla();
        return;
    }
    if (Cerceve->Control() == n)
        Cerceve->setControl(n, Alanlar->alanYeri(n));
    yuzeyBoyutunuAyarla();
}

void TFrmDesign::alanDegisti(int n)
{
    if (n != Cerceve->Control() || !Alanlar->alanVar(n))
        return;
    const std::optional<Alan> eski = m_model->alan(n);
    if (!eski)
        return;
    Alan yeni = *eski;
    yeni.hucreler = geo::piksedenHucre(geo::sayfaDikdortgeni(Cerceve->kontrolDikdortgeni(), m_olcek));
    if (yeni != *eski)
        sutunlarIcinUyar(yeni.hucreler);
    bevelKoy(geo::hucredenPiksel(yeni.hucreler));
    if (yeni == *eski) {
        // A release that moved nothing makes no step; the area is shown as
        // the model has it.
        alaniGoster(n);
        return;
    }
    // After a resize the characters repeat over the area's own cells; a plain
    // move keeps what the picture showed.
    const bool boyut = yeni.hucreler.size() != eski->hucreler.size();
    if (boyut)
        yeni.tekrar = yeni.duzen == 0 ? yeni.hucreler.width() : yeni.hucreler.height();
    m_model->alanKoy(n, yeni, geriAl::ad(boyut ? geriAl::AlanBoyutlandir : geriAl::AlanTasi));
}

void TFrmDesign::alanSil(int n)
{
    if (n < 1)
        return;
    AlanDurumu sonra = m_model->durum(n);
    sonra.satir[FsBasSatir].clear();
    sonra.alan.reset();
    SeciliAlan = 0;
    m_model->degistir(n, sonra, geriAl::ad(geriAl::AlanSil));
}

QRect TFrmDesign::alanDikdortgeni(int n) const
{
    if (!m_model->veri().canli(n))
        return {};
    const std::optional<Alan> a = m_model->alan(n);
    return a ? geo::hucredenPiksel(a->hucreler) : QRect();
}

QRect TFrmDesign::alanYeri(int n) const
{
    return Alanlar->alanYeri(n);
}

int TFrmDesign::alanNoktada(QPoint yuzeyNoktasi) const
{
    return Alanlar->alanAt(yuzeyNoktasi);
}

void TFrmDesign::yuzeyBoyutunuAyarla()
{
    // The scroll box reaches as far as anything on the sheet does.
    const int genislik = geo::ekrana(YuzeyGenislik, m_olcek);
    QRect kapsam(0, 0, genislik, 1);
    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Image3),
                       static_cast<QWidget *>(Image5)})
        if (!w->isHidden())
            kapsam |= w->geometry();
    kapsam |= Alanlar->kapsam();
    yuzey->resize(std::max(genislik, kapsam.right() + 1), std::max(1, kapsam.bottom() + 1));
    Alanlar->setGeometry(yuzey->rect());
}

void TFrmDesign::resimleriYerlestir()
{
    const auto ekran = [this](const QRect &r) { return geo::ekranDikdortgeni(r, m_olcek); };
    Image1->setGeometry(ekran(QRect(geo::IzgaraSol, 0, geo::IzgaraGenislik, m_izgaraYuk)));
    Image3->setGeometry(ekran(QRect(866, 0, geo::SeritGenislik, m_seritYuk)));
    Image5->setGeometry(ekran(QRect(0, 0, geo::Adim, m_seritYuk)));
    bevel1->setGeometry(ekran(m_bevelSayfa));
    for (ResimKutusu *r : {Image1, Image3, Image5, bevel1})
        r->setOlcek(m_olcek);
    araclariYerlestir();
}

void TFrmDesign::yerlestir()
{
    resimleriYerlestir();
    Alanlar->setOlcek(m_olcek);
    Cerceve->setOlcek(m_olcek);
    if (Cerceve->Control())
        Cerceve->setControl(Cerceve->Control(), Alanlar->alanYeri(Cerceve->Control()));
    kutu->verticalScrollBar()->setSingleStep(std::max(1, geo::ekrana(geo::Adim, m_olcek)));
    kutu->horizontalScrollBar()->setSingleStep(std::max(1, geo::ekrana(geo::Adim, m_olcek)));
    yuzeyBoyutunuAyarla();
}

void TFrmDesign::sorunlulariGoster()
{
    Alanlar->sorunlulariGoster();
}

// ---- Zoom ---------------------------------------------------------------------------

void TFrmDesign::setYakinlastirma(int yuzde, QPoint odak)
{
    yuzde = std::clamp(yuzde, geo::YakinlastirmaAdimlari.front(), geo::YakinlastirmaAdimlari.back());
    // A drag measures from where it began on screen: the zoom waits for it.
    if (yuzde == m_yuzde || hareketVar())
        return;
    const double eski = m_olcek;
    QScrollBar *yatay = kutu->horizontalScrollBar();
    QScrollBar *dikey = kutu->verticalScrollBar();
    const int x = yatay->value();
    const int y = dikey->value();
    m_yuzde = yuzde;
    m_olcek = yuzde / 100.0;
    yerlestir();
    yatay->setValue(geo::odakliKaydirma(x, odak.x(), eski, m_olcek));
    dikey->setValue(geo::odakliKaydirma(y, odak.y(), eski, m_olcek));
}

void TFrmDesign::setYakinlastirma(int yuzde)
{
    setYakinlastirma(yuzde, kutu->viewport()->rect().center());
}

void TFrmDesign::tekerlekleYakinlastir(QWheelEvent *e)
{
    // A mouse wheel turns in notches of 120; a touchpad sends small steps,
    // gathered until they make a notch.
    m_tekerBirikim += e->angleDelta().y();
    const QPoint odak = e->position().toPoint();   // in the viewport: the filter sits there
    while (m_tekerBirikim >= 120 || m_tekerBirikim <= -120) {
        const int yon = m_tekerBirikim > 0 ? 1 : -1;
        m_tekerBirikim -= 120 * yon;
        setYakinlastirma(geo::sonrakiAdim(m_yuzde, yon), odak);
    }
}

// ---- Mouse on the sheet ------------------------------------------------------------

bool TFrmDesign::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == kutu && olay->type() == QEvent::KeyPress && sayfaTusu(static_cast<QKeyEvent *>(olay)))
        return true;
    if ((nesne == Image1 || nesne == yuzey) && olay->type() == QEvent::MouseMove)
        imleciIzle(static_cast<QWidget *>(nesne)->mapTo(yuzey, static_cast<QMouseEvent *>(olay)->position().toPoint()));
    if (nesne == kutu->viewport() && olay->type() == QEvent::Wheel) {
        auto *w = static_cast<QWheelEvent *>(olay);
        if (w->modifiers() & Qt::ControlModifier) {
            komut(this, [&] { tekerlekleYakinlastir(w); });
            return true;
        }
        return QDialog::eventFilter(nesne, olay);
    }
    if ((nesne == Image1 || nesne == yuzey) && alanFaresi(static_cast<QWidget *>(nesne), olay))
        return true;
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
                const QPoint p = geo::sayfaya(c->pos(), m_olcek);
                SagTikX = p.x();
                SagTikY = p.y();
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

bool TFrmDesign::alanFaresi(QWidget *alici, QEvent *olay)
{
    switch (olay->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *e = static_cast<QMouseEvent *>(olay);
        // A button pressed while another is held belongs to the gesture
        // under way: to its area if it began on one, else to the grid.
        const bool baskaDugme = (e->buttons() & ~e->button()) != Qt::NoButton;
        int n = baskaDugme ? m_basilanAlan : Alanlar->alanAt(alici->mapTo(yuzey, e->position().toPoint()));
        if (baskaDugme && !n)
            return false;
        m_basilanAlan = n;
        if (!n)
            return false;
        m_basilanDugme = e->button();
        komut(this, [&] { Image2MouseDown(n, e->button()); });
        if (e->button() == Qt::LeftButton && !baskaDugme) {
            if (olay->type() == QEvent::MouseButtonDblClick) {
                // A double click opens the field's line, once the click
                // has selected it; the release after it is no click.
                m_basilanAlan = 0;
                komut(this, [&] { Image2Click(n); });
                QMetaObject::invokeMethod(
                    this, [this] { komut(this, [this] { secileniDuzenle(); }); }, Qt::QueuedConnection);
            } else {
                icTasimaBasi(alici->mapTo(yuzey, e->position().toPoint()));
            }
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(olay);
        if (e->buttons() == Qt::NoButton) {
            // Whatever took the release (a popup menu) has ended the gesture.
            m_basilanAlan = 0;
            // The read-out follows the pointer over the grid, not over an area.
            return Alanlar->alanAt(alici->mapTo(yuzey, e->position().toPoint())) != 0;
        }
        if (m_basilanAlan && m_basilanDugme == Qt::LeftButton && (e->buttons() & Qt::LeftButton))
            komut(this, [&] { icTasimaSur(alici->mapTo(yuzey, e->position().toPoint())); });
        return m_basilanAlan != 0;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(olay);
        const int n = m_basilanAlan;
        if (!n)
            return false;
        // The end of a move of the area's inside: the frame's release.
        if (e->button() == Qt::LeftButton && m_basilanDugme == Qt::LeftButton) {
            bool tasindi = false;
            komut(this, [&] { tasindi = icTasimaBitir(); });
            if (tasindi) {
                m_basilanDugme = Qt::NoButton;
                if (e->buttons() == Qt::NoButton)
                    m_basilanAlan = 0;
                return true;
            }
        }
        // A click is a left press and release on the same area.
        const bool tik = e->button() == Qt::LeftButton && m_basilanDugme == Qt::LeftButton
                         && Alanlar->alanYeri(n).contains(alici->mapTo(yuzey, e->position().toPoint()));
        m_basilanDugme = Qt::NoButton;
        if (e->buttons() == Qt::NoButton)
            m_basilanAlan = 0;
        if (tik)
            komut(this, [&] { Image2Click(n); });
        return true;
    }
    case QEvent::ContextMenu: {
        auto *c = static_cast<QContextMenuEvent *>(olay);
        const int n = Alanlar->alanAt(alici->mapTo(yuzey, c->pos()));
        if (!n)
            return false;
        alanMenusu(n, c->globalPos());
        return true;
    }
    default:
        return false;
    }
}

void TFrmDesign::Surukle()
{
    okumaYaz(LblSatir, geo::ekranSatiri(FareY));
    okumaYaz(LblSutun, geo::ekranSutunu(FareX, m_model->ayar().TMSolda));
}

void TFrmDesign::okumaYaz(QLabel *etiket, int deger)
{
    etiket->setText(QString::number(deger));
    etiket->adjustSize();
}

void TFrmDesign::kaydirmayiHizala()
{
    QScrollBar *s = kutu->verticalScrollBar();
    s->setValue(geo::kaydirmaHizasi(s->value(), m_olcek));
}

void TFrmDesign::Image1MouseDown(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    kaydirmayiHizala();
    // Snapping may have moved the sheet under a pointer that stays where it
    // is: the band starts on the cell under the pointer now, in the
    // coordinates the moves and the release will come in, so a click without
    // a move is one cell whatever the scroll position was.
    const QPoint ekran = Image1->mapFromGlobal(e->globalPosition().toPoint());
    const QPoint p = geo::sayfaya(ekran, m_olcek);
    // The read-out follows the pointer; a press that came without a move
    // before it must still start on the cell under the pointer.
    FareX = p.x();
    FareY = p.y();
    Surukle();
    m_bantCiziliyor = true;
    m_bantSutun = geo::kes(p.x());
    m_bantSatir = geo::kes(p.y());
    bandiBoyutla(p.x(), p.y(), ekran);
    bevel1->show();
    Label3->show();
}

void TFrmDesign::Image1MouseMove(QMouseEvent *e)
{
    const QPoint ekran = e->position().toPoint();
    const QPoint p = geo::sayfaya(ekran, m_olcek);
    if (m_bantCiziliyor && (e->buttons() & Qt::LeftButton))
        bandiBoyutla(p.x(), p.y(), ekran);
    FareX = p.x();
    FareY = p.y();
    Surukle();
}

void TFrmDesign::bandiBoyutla(int x, int y, QPoint ekran)
{
    const auto [i0, sutunlar] = bantKapsami(x, m_bantSutun);
    const auto [j0, satirlar] = bantKapsami(y, m_bantSatir);
    bevelKoy(geo::alanDikdortgeni(i0, j0, i0 + sutunlar - 1, j0 + satirlar - 1));
    // The read-out follows the pointer on screen, at every zoom.
    Label3->move(ekran.x() + 20, ekran.y() + 20);
    Label3->setText(tr("(%1 Satır)\n(%2 Sütun)").arg(satirlar).arg(sutunlar));
    Label3->adjustSize();
}

void TFrmDesign::Image1MouseUp(QMouseEvent *e)
{
    const QPoint ekran = e->position().toPoint();
    const QPoint p = geo::sayfaya(ekran, m_olcek);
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
        bandiBoyutla(p.x(), p.y(), ekran);
        FareX = p.x();
        FareY = p.y();
        Surukle();
    }
    Label3->hide();
    // While dragging, the band reaches a cell only past its middle; the area
    // is the band between the press cell and the cell under the release, the
    // cells the read-out names, cut back at the form's last row: the area
    // covers exactly the rows and columns its line states, and the check of
    // the bubble count against the characters holds for what is saved.
    m_cizilen = cizilenAlan(QPoint(m_bantSutun, m_bantSatir), QPoint(geo::kes(p.x()), geo::kes(p.y())),
                            m_model->ayar().TMSayi, m_model->ayar().TMSolda);
    sutunlarIcinUyar(m_cizilen.hucreler);
    setBevel1(geo::hucredenPiksel(m_cizilen.hucreler));
    m_model->setAktifAlanNo(m_model->yeniNumara());
    alanSatiriKomutu(Kip::YeniAlan);
}

void TFrmDesign::keyPressEvent(QKeyEvent *event)
{
    if (sayfaTusu(event))
        return;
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
        // A frame drag under way ends as its release would end it: the file
        // then holds the area where the user sees it.
        komut(this, [this] { Cerceve->surukleyiBitir(); });
        komut(this, [this] {
            const QStringList satirlar = m_model->geriYaz();
            if (geriYazildi)
                geriYazildi(satirlar);
        });
    }
    QDialog::done(r);
}
