#include "app/MainFrmu.h"
#include "app/OkuyucuCiktisi.h"
#include "app/BelgeKomutlari.h"

#include "document/FmtSatiri.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "common/Dil.h"
#include "common/Etiket.h"
#include "common/Komut.h"
#include "common/ProgDizin.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QUndoStack>
#include <QValidator>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

// Resources of a static library are linked in only when something names them.
static void simgeleriYukle()
{
    Q_INIT_RESOURCE(main);
}

namespace {

// The window's font: "MS Sans Serif" 8 pt when the system has it. Where it is
// missing, fontconfig's usual stand-in is much wider than the original and
// would run the header labels into their fields, so an Arial-metric face is
// named next; it keeps the original's proportions.
QFont pencereYazisi()
{
    QFont yazi;
    yazi.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    yazi.setPointSize(8);
    return yazi;
}

// "Kaydet" and "Kapat" are push buttons: they take the focus, and Enter or
// Space on them runs them. They share the look (picture above caption) of the
// speed buttons, which never take the focus.
class ResimliDugme : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            animateClick();
            e->accept();
            return;
        }
        QToolButton::keyPressEvent(e);
    }
};

QToolButton *komutDugmesi(QToolButton *d, const QString &baslik, const QString &simge, int x, int y)
{
    d->setText(baslik);
    d->setIcon(QIcon(simge));
    d->setIconSize(QSize(32, 32));
    d->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    d->setGeometry(x, y, 66, 66);
    QFont yazi = d->font();
    yazi.setBold(true);
    d->setFont(yazi);
    d->setCursor(Qt::PointingHandCursor);
    return d;
}

// A header field is one line of the FMT header. A pasted text may bring line
// breaks along (a spreadsheet cell copied with its trailing break, say): kept,
// they would split the header into lines of their own when the file is
// written, so they are dropped as the text arrives.
class SatirSonuSuzgeci : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &girdi, int &konum) const override
    {
        if (!girdi.contains(u'\r') && !girdi.contains(u'\n'))
            return Acceptable;
        QString temiz;
        temiz.reserve(girdi.size());
        int yeniKonum = konum;
        for (qsizetype i = 0; i < girdi.size(); ++i) {
            const QChar c = girdi[i];
            if (c == u'\r' || c == u'\n') {
                if (i < konum)
                    --yeniKonum;
                continue;
            }
            temiz += c;
        }
        girdi = temiz;
        konum = yeniKonum;
        return Acceptable;
    }
};

// The message of a folder that could not be made, in the words the program
// uses for input/output errors everywhere.
QString klasorHatasi(const std::error_code &ec)
{
    switch (ec.value()) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("File access denied");
    case ENOSPC:
        return QStringLiteral("Disk full");
    default:
        return QStringLiteral("I/O error %1").arg(ec.value());
    }
}

} // namespace

TMainFrm::TMainFrm(QWidget *parent)
    : QWidget(parent)
{
    simgeleriYukle();
    bilesenleriKur();
    menuleriKur();
    FormCreate();
}

TMainFrm::~TMainFrm()
{
    // A cell still being edited is given up, not written into a document
    // that is already gone.
    if (tabloModeli)
        tabloModeli->hucreDuzenle = nullptr;
    // The children go after this class's part of the window is gone: what they
    // signal on the way (an undo stack clearing itself, a field losing the
    // focus as the window hides) must not reach it any more.
    const QList<QObject *> cocuklar = findChildren<QObject *>();
    for (QObject *c : cocuklar)
        disconnect(c, nullptr, this, nullptr);
}

void TMainFrm::bilesenleriKur()
{
    setWindowTitle(tr("Velmora FMT Hazırlama Programı"));
    // A fixed single-border window: system menu and close box, nothing to
    // minimise, maximise or resize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(pencereYazisi());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The fixed client area; the menu and status bars go around it.
    govde = new QWidget(this);
    govde->setFixedSize(679, 397);

    // ---- Command buttons ---------------------------------------------------
    SpeedButton1 = komutDugmesi(new QToolButton(govde), tr("Yeni Form"),
                                QStringLiteral(":/main/yeniform.svg"), 612, 6);
    SpeedButton2 = komutDugmesi(new QToolButton(govde), tr("Tasarım"),
                                QStringLiteral(":/main/tasarim.svg"), 612, 85);
    SpeedButton3 = komutDugmesi(new QToolButton(govde), tr("FMT Aç"),
                                QStringLiteral(":/main/fmtac.svg"), 612, 164);
    BitBtn1 = komutDugmesi(new ResimliDugme(govde), tr("Kaydet"), QStringLiteral(":/main/kaydet.svg"),
                           612, 243);
    BitBtn2 = komutDugmesi(new ResimliDugme(govde), tr("Kapat"), QStringLiteral(":/main/kapat.svg"),
                           612, 322);
    for (QToolButton *d : {SpeedButton1, SpeedButton2, SpeedButton3})
        d->setFocusPolicy(Qt::NoFocus);
    for (QToolButton *d : {BitBtn1, BitBtn2})
        d->setFocusPolicy(Qt::StrongFocus);

    Button1 = new QPushButton(tr("Form Tasarla"), govde);
    Button1->setGeometry(608, 326, 72, 25);
    Button1->hide();
    Button2 = new QPushButton(tr("FMT AÇ"), govde);
    Button2->setGeometry(608, 358, 72, 25);
    Button2->hide();

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { tasarimKomutu(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { tasarimKomutu(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // ---- Header panel ----------------------------------------------------
    Panel1 = new QFrame(govde);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(2, 1, 607, 27);

    EdtFormAd = new QLineEdit(Panel1);
    EdtFormAd->setGeometry(50, 3, 164, 21);
    EdtTMYer = new QComboBox(Panel1);
    EdtTMYer->setEditable(true);
    // The side words are the form's values in every language: the box shows
    // them in the interface's language and the document gets the file's word.
    EdtTMYer->addItems({QString(), dosyaSozcugunuGoster(QStringLiteral("SOLDA")),
                        dosyaSozcugunuGoster(QStringLiteral("SAĞDA"))});
    EdtTMYer->setItemData(1, tr("SOLDA: zamanlama işaretleri şeridi solda"), Qt::ToolTipRole);
    EdtTMYer->setItemData(2, tr("SAĞDA: zamanlama işaretleri şeridi sağda"), Qt::ToolTipRole);
    // Any text may be typed and is taken as it stands: nothing completes it
    // and Enter does not add it to the list.
    EdtTMYer->setInsertPolicy(QComboBox::NoInsert);
    EdtTMYer->setCompleter(nullptr);
    EdtTMYer->setCurrentIndex(0);
    EdtTMYer->setGeometry(270, 2, 82, 21);
    EdtTMSayi = new QLineEdit(Panel1);
    EdtTMSayi->setGeometry(420, 3, 38, 21);
    EdtSutSayi = new QLineEdit(Panel1);
    EdtSutSayi->setGeometry(558, 3, 38, 21);

    Label1 = etiketKoy(Panel1, tr("Form Adı:"), 3, 8, EdtFormAd->x() + 2);
    Label2 = etiketKoy(Panel1, tr("TM Yeri:"), 224, 6, EdtTMYer->x() + 2);
    Label3 = etiketKoy(Panel1, tr("TM Sayısı:"), 369, 6, EdtTMSayi->x() + 2);
    Label4 = etiketKoy(Panel1, tr("Sütun Sayısı:"), 493, 6, EdtSutSayi->x() + 2);

    auto *suzgec = new SatirSonuSuzgeci(this);
    for (QLineEdit *alan : {EdtFormAd, EdtTMYer->lineEdit(), EdtTMSayi, EdtSutSayi})
        alan->setValidator(suzgec);

    // The document's header strings follow every edit at once, so whatever
    // reads the document sees what the fields show; each edit is a step.
    connect(EdtFormAd, &QLineEdit::textChanged, this,
            [this](const QString &t) { baslikDegisti(&FmtDocument::EdtFormAd, 0, t); });
    connect(EdtTMYer, &QComboBox::editTextChanged, this,
            [this](const QString &t) { baslikDegisti(&FmtDocument::EdtTMYer, 1, dosyaSozcugune(t)); });
    connect(EdtTMYer, &QComboBox::currentTextChanged, this,
            [this](const QString &t) { baslikDegisti(&FmtDocument::EdtTMYer, 1, dosyaSozcugune(t)); });
    connect(EdtTMSayi, &QLineEdit::textChanged, this,
            [this](const QString &t) { baslikDegisti(&FmtDocument::EdtTMSayi, 2, t); });
    connect(EdtSutSayi, &QLineEdit::textChanged, this,
            [this](const QString &t) { baslikDegisti(&FmtDocument::EdtSutSayi, 3, t); });
    // Leaving a field (or Enter) ends its typing; so does picking a side from
    // the list, each pick being a gesture of its own.
    for (QLineEdit *alan : {EdtFormAd, EdtTMYer->lineEdit(), EdtTMSayi, EdtSutSayi})
        connect(alan, &QLineEdit::editingFinished, this, [this] { ++m_baslikOturumu; });
    connect(EdtTMYer, &QComboBox::activated, this, [this] { ++m_baslikOturumu; });
    for (QObject *alan : {static_cast<QObject *>(EdtFormAd), static_cast<QObject *>(EdtTMYer),
                          static_cast<QObject *>(EdtTMYer->lineEdit()), static_cast<QObject *>(EdtTMSayi),
                          static_cast<QObject *>(EdtSutSayi)})
        alan->installEventFilter(this);

    // ---- Line table --------------------------------------------------------
    RzStringGrid1 = new SatirTablosu(govde);
    tabloModeli = new SatirModeli(belge, this);
    RzStringGrid1->setModel(tabloModeli);
    RzStringGrid1->setGeometry(0, 28, 609, 368);
    RzStringGrid1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    RzStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RzStringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    RzStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RzStringGrid1->setTabKeyNavigation(true);
    RzStringGrid1->setWordWrap(false);
    RzStringGrid1->setShowGrid(true);
    RzStringGrid1->setCornerButtonEnabled(false);
    RzStringGrid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont tabloYazisi = font();
    tabloYazisi.setBold(true);
    RzStringGrid1->setFont(tabloYazisi);
    QPalette renkler = RzStringGrid1->palette();
    renkler.setColor(QPalette::Base, QColor(176, 206, 208));
    renkler.setColor(QPalette::Text, QColor(0, 0, 128));   // navy
    RzStringGrid1->setPalette(renkler);
    // Every row has the one fixed height, which keeps a table of 100 000 rows
    // as quick as a short one.
    QHeaderView *satirlar = RzStringGrid1->verticalHeader();
    satirlar->hide();
    satirlar->setMinimumSectionSize(1);
    satirlar->setDefaultSectionSize(18);
    satirlar->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *basliklar = RzStringGrid1->horizontalHeader();
    basliklar->setMinimumSectionSize(1);
    basliklar->setDefaultSectionSize(40);
    basliklar->setSectionResizeMode(QHeaderView::Interactive);
    basliklar->setStretchLastSection(false);
    basliklar->setSectionsClickable(false);
    basliklar->setHighlightSections(false);
    basliklar->setFixedHeight(18);
    connect(RzStringGrid1, &SatirTablosu::satirTasindi, this,
            [this](int kaynak, int hedef) { RzStringGrid1RowMoved(kaynak, hedef); });

    // ---- Popup menu: its shortcuts work while the table has the focus ----
    PopupMenu1 = new QMenu(this);
    SatrEkle1 = new QAction(tr("Satır Ekle"), this);
    SatrEkle1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    SatrSil1 = new QAction(tr("Satır Sil"), this);
    SatrSil1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    BilgileriKaydet1 = new QAction(tr("Bilgileri Kaydet"), this);
    BilgileriKaydet1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    for (QAction *a : {SatrEkle1, SatrSil1, BilgileriKaydet1}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        PopupMenu1->addAction(a);
        RzStringGrid1->addAction(a);
    }
    connect(SatrEkle1, &QAction::triggered, this, [this] { SatrEkle1Click(); });
    connect(SatrSil1, &QAction::triggered, this, [this] { SatrSil1Click(); });
    connect(BilgileriKaydet1, &QAction::triggered, this, [this] { BilgileriKaydet1Click(); });
    // The reader's output of this form, cut into its fields.
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(tr("Okuyucu Çıktısını Aç..."), this,
                          [this] { komut(this, [this] { okuyucuCiktisiniAc(this, belge, m_dosyaAdi); }); });
    RzStringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RzStringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { PopupMenu1->exec(RzStringGrid1->viewport()->mapToGlobal(yer)); });

    // ---- History and the quick save: anywhere in the window ------------
    adimlar = new QUndoStack(this);
    geriAlEylemi = new QAction(tr("Geri Al"), this);
    geriAlEylemi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    yineleEylemi = new QAction(tr("Yinele"), this);
    yineleEylemi->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    hizliKaydetEylemi = new QAction(tr("Kaydet"), this);
    hizliKaydetEylemi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    for (QAction *a : {geriAlEylemi, yineleEylemi, hizliKaydetEylemi}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(geriAlEylemi, &QAction::triggered, this, [this] { komut(this, [this] { adimlar->undo(); }); });
    connect(yineleEylemi, &QAction::triggered, this, [this] { komut(this, [this] { adimlar->redo(); }); });
    connect(hizliKaydetEylemi, &QAction::triggered, this, [this] { hizliKaydet(); });

    // ---- Keyboard focus order ------------------------------------------------
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, RzStringGrid1);
    setTabOrder(RzStringGrid1, EdtTMSayi);
    setTabOrder(EdtTMSayi, EdtSutSayi);
    setTabOrder(EdtSutSayi, EdtFormAd);
    setTabOrder(EdtFormAd, EdtTMYer);
    setTabOrder(EdtTMYer, BitBtn1);
    BitBtn1->setFocus();
}

void TMainFrm::FormCreate()
{
    const ProgramKlasoru klasor = programKlasoru();
    ProgDizin = klasor.yol;
    const bool belgelerde = klasor.belgelerde;

    komut(this, [&] {
        const QString fmt = ProgDizin + QStringLiteral("fmt");
        if (QFileInfo(fmt).isDir())
            return;
        const std::filesystem::path yol(QFile::encodeName(fmt).toStdString());
        std::error_code ec;
        if (belgelerde)
            std::filesystem::create_directories(yol, ec);
        else
            std::filesystem::create_directory(yol, ec);
        if (!ec && QFileInfo(fmt).isDir())
            return;
        if (!ec)
            ec = std::make_error_code(std::errc::file_exists);
        throw FmtError(klasorHatasi(ec));
    });

    // The table gets its columns even when the folder failed: the program
    // runs on and must stay readable.
    const int genislikler[TabloSutunSayisi] = {10, 100, 48, 48, 48, 48, 48, 120, 65, 65};
    for (int s = 0; s < TabloSutunSayisi; ++s)
        RzStringGrid1->setColumnWidth(s, genislikler[s]);
    tabloModeli->setBasliklar({QStringLiteral("•"), tr("Alan Adı"), tr("B Satır"),
                               tr("S Satır"), tr("B Sütun"), tr("S Sütun"),
                               tr("Dizilim"), tr("Veri"), tr("Başlangıç"),
                               tr("Uzunluk")});
    // A heading wider than its column (the English ones are longer) widens
    // it; the Turkish headings fit the widths above as they are.
    QHeaderView *basliklar = RzStringGrid1->horizontalHeader();
    const int kenar = 2 * basliklar->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, basliklar);
    for (int s = 0; s < TabloSutunSayisi; ++s) {
        const QString metin = tabloModeli->headerData(s, Qt::Horizontal).toString();
        const int gerekli = basliklar->fontMetrics().horizontalAdvance(metin) + kenar;
        if (gerekli > genislikler[s])
            RzStringGrid1->setColumnWidth(s, gerekli);
    }
}

void TMainFrm::setVisible(bool visible)
{
    if (visible && !m_formShowCalisti) {
        m_formShowCalisti = true;
        if (!parentWidget()) {
            const QRect alan = screen()->availableGeometry();
            move(alan.center() - rect().center());
        }
        FormShow();
    }
    QWidget::setVisible(visible);
}

void TMainFrm::FormShow()
{
    if (Edit1.isEmpty())
        return;
    // The named file is opened as "FMT Aç" would, then its design opens
    // before the window is seen. What the design window writes back is one
    // step, as when the design is opened with "Tasarım".
    std::optional<FmtDocument> tasarimdanOnce;
    m_tasarimdaKaydedilen.reset();
    komut(this, [&] {
        const QString notMesaji = dosyayiYukle(Edit1);
        belgeyiGoster();
        notUyarisiGoster(notMesaji);
        tasarimdanOnce = belge;
        Button1Click();
    });
    belgeyiGoster();
    if (!tasarimdanOnce) {
        m_tasarimdaKaydedilen.reset();
        return;
    }
    const int oncekiAdim = adimlar->index();
    adimiKaydet(tr("Tasarım"), *tasarimdanOnce);
    tasarimKaydiniYerlestir(adimlar->index() != oncekiAdim && m_tasarimdaKaydedilen
                            && ayniGorunur(*m_tasarimdaKaydedilen, *tasarimdanOnce));
}

void TMainFrm::formAdiniDosyadanAl()
{
    // Saving composes the header from the form name field: left as it was,
    // the name of the file just opened would be lost, or replaced by the name
    // of the form opened before it.
    belge.EdtFormAd = FmtBasligi::oku(belge.Metin.value(0)).formAdi;
}

void TMainFrm::belgeyiGoster()
{
    {
        // A name pasted into another window (the new form dialog) reaches the
        // document without passing the fields' filter: the same rule applies
        // here, so what the fields show is what a save writes.
        for (QString *alan : {&belge.EdtFormAd, &belge.EdtTMSayi, &belge.EdtSutSayi, &belge.EdtTMYer})
            if (alan->contains(u'\r') || alan->contains(u'\n'))
                alan->remove(u'\r').remove(u'\n');
        const QSignalBlocker b1(EdtFormAd), b2(EdtTMSayi), b3(EdtSutSayi), b4(EdtTMYer);
        if (EdtFormAd->text() != belge.EdtFormAd)
            EdtFormAd->setText(belge.EdtFormAd);
        if (EdtTMSayi->text() != belge.EdtTMSayi)
            EdtTMSayi->setText(belge.EdtTMSayi);
        if (EdtSutSayi->text() != belge.EdtSutSayi)
            EdtSutSayi->setText(belge.EdtSutSayi);
        if (const QString yer = dosyaSozcugunuGoster(belge.EdtTMYer); EdtTMYer->currentText() != yer) {
            const int i = EdtTMYer->findText(yer, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (i >= 0)
                EdtTMYer->setCurrentIndex(i);
            EdtTMYer->setEditText(yer);
        }
    }

    // A reset forgets the current row; the table keeps it where it can, as
    // "Satır Sil" works on it.
    const int satir = RzStringGrid1->currentIndex().row();
    const int onceki = tabloModeli->rowCount();
    tabloModeli->yenile();
    const int sayi = tabloModeli->rowCount();
    if (sayi != onceki && sayi > 0) {
        const int yeni = std::clamp(satir, 0, sayi - 1);
        RzStringGrid1->selectionModel()->setCurrentIndex(tabloModeli->index(yeni, 0),
                                                         QItemSelectionModel::NoUpdate);
    }
}
