#include "common/Dil.h"
#include "common/Etiket.h"
#include "dialogs/FrmSatiru.h"

#include "document/FmtSatiri.h"
#include "common/Komut.h"
#include "document/Sayi.h"
#include "sheet/AlanHesabi.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolTip>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cstdlib>

// The arrow pictures live in a static library; nothing else references its
// resource object, so it must be pulled in by name.
static void okResimleriniYukle()
{
    Q_INIT_RESOURCE(arrows);
}

namespace {

QLineEdit *duzKutu(QWidget *ebeveyn, int x, int y, int w, int h)
{
    auto *e = new QLineEdit(ebeveyn);
    // The flat look: a single thin line instead of the sunken frame.
    e->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #6e6e6e; background: white; padding: 0 1px; }"));
    e->setGeometry(x, y, w, h);
    return e;
}

// The layout and the characters of the last Devam in this run.
struct SonSecim
{
    bool var = false;
    QString duzen;   // "D" or "Y", as the line holds it
    QString veri;
};
SonSecim &sonSecim()
{
    static SonSecim s;
    return s;
}

QToolButton *yonDugmesi(QWidget *ebeveyn, const QString &resim, int x, int y, const QString &ipucu)
{
    auto *b = new QToolButton(ebeveyn);
    b->setCheckable(true);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    // The chosen direction must be seen at a glance: a blue ground and a
    // strong frame, where the style alone draws a faint sunken edge.
    b->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid #9a9a9a; border-radius: 3px; }"
                                    "QToolButton:checked { border: 2px solid #1d5fa8; background: #b9d4f0; }"));
    b->setIcon(QIcon(resim));
    b->setIconSize(QSize(32, 32));
    b->setGeometry(x, y, 48, 48);
    // Like the speed buttons they stand for, they take no keyboard focus.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// An editable combo box whose list stays as it was made: Enter must not add
// what was typed to the items.
void yazilabilir(QComboBox *c)
{
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
}

} // namespace

TFrmSatir::TFrmSatir(int tmSayi, FmtSatiri &satir, QWidget *parent)
    : QDialog(parent), m_tmSayi(tmSayi), m_satir(satir)
{
    okResimleriniYukle();

    setWindowTitle(tr("FMT Satırı Düzenleme"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(387, 252);
    move(313, 190);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    edtbassat = duzKutu(this, 124, 18, 41, 19);
    edtbitsat = duzKutu(this, 124, 39, 41, 19);
    edtbassutun = duzKutu(this, 314, 18, 41, 19);
    edtbitsutun = duzKutu(this, 314, 39, 41, 19);
    // Which numbering the boxes speak: the sheet's, not the file's.
    for (QLineEdit *e : {edtbassat, edtbitsat})
        e->setToolTip(tr("Sayfada satırın yanında yazan numara (üstten sayılır); dosyaya okuyucunun numarasıyla yazılır"));
    for (QLineEdit *e : {edtbassutun, edtbitsutun})
        e->setToolTip(tr("Şeritten sayılan sütun, dosyadakiyle aynı numara"));
    etiketKoy(this, tr("Başlangıç Satırı:"), 48, 24, 124);
    etiketKoy(this, tr("Bitiş Satırı:"), 75, 45, 124);
    etiketKoy(this, tr("Başlangıç Sütunu:"), 227, 24, 314);
    etiketKoy(this, tr("Bitiş Sütunu:"), 254, 45, 314);

    TopToBottom = yonDugmesi(this, QStringLiteral(":/arrows/asagi.svg"), 85, 59,
                             tr("Satırlar yukarıdan aşağıya okunur"));
    BottomToTop = yonDugmesi(this, QStringLiteral(":/arrows/yukari.svg"), 134, 59,
                             tr("Satırlar aşağıdan yukarıya okunur"));
    LeftToRight = yonDugmesi(this, QStringLiteral(":/arrows/saga.svg"), 273, 59,
                             tr("Sütunlar soldan sağa okunur"));
    RightToLeft = yonDugmesi(this, QStringLiteral(":/arrows/sola.svg"), 323, 59,
                             tr("Sütunlar sağdan sola okunur"));
    etiketKoy(this, tr("Okuma Yönü:"), 14, 72, 85);
    etiketKoy(this, tr("Okuma Yönü:"), 206, 74, 273);
    auto *satirYonu = new QButtonGroup(this);
    satirYonu->addButton(TopToBottom);
    satirYonu->addButton(BottomToTop);
    auto *sutunYonu = new QButtonGroup(this);
    sutunYonu->addButton(LeftToRight);
    sutunYonu->addButton(RightToLeft);
    TopToBottom->setChecked(true);
    LeftToRight->setChecked(true);

    EdtAlanAd = duzKutu(this, 112, 122, 175, 19);
    etiketKoy(this, tr("Alan Adı:"), 67, 126, 112);

    cmbduzen = new QComboBox(this);
    yazilabilir(cmbduzen);
    cmbduzen->setFrame(false);
    // The layout words are the file's; they show in the interface's
    // language, and the file's word typed names its layout too. The tooltip
    // says what they mean.
    cmbduzen->addItems({dosyaSozcugunuGoster(QStringLiteral("DİKEY")), dosyaSozcugunuGoster(QStringLiteral("YATAY"))});
    cmbduzen->setItemData(0, tr("DİKEY: karakterler sütunlar boyunca aşağı dizilir"), Qt::ToolTipRole);
    cmbduzen->setItemData(1, tr("YATAY: karakterler satırlar boyunca dizilir"), Qt::ToolTipRole);
    cmbduzen->setCurrentIndex(0);
    // As wide as the Turkish words need, wider when another language's
    // ("HORIZONTAL") needs it: the row has room to the right.
    int duzenGenisligi = 62;
    for (int i = 0; i < cmbduzen->count(); ++i)
        duzenGenisligi = std::max(duzenGenisligi, cmbduzen->fontMetrics().horizontalAdvance(cmbduzen->itemText(i)) + 24);
    cmbduzen->setGeometry(163, 153, duzenGenisligi, 21);
    etiketKoy(this, tr("Veri Düzeni:"), 104, 159, 163);

    cmbveriler = new QComboBox(this);
    yazilabilir(cmbveriler);
    // No completion: data is typed exactly, "abcd" must not turn into "ABCD".
    cmbveriler->setCompleter(nullptr);
    cmbveriler->addItems({
        QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"),
        QStringLiteral("ZYVÜUTŞSRPÖONMLKJİIHĞGFEDÇCBA"),
        QStringLiteral("0123456789"),
        QStringLiteral("9876543210"),
        QStringLiteral("ABCD"),
        QStringLiteral("ABCDE"),
    });
    cmbveriler->setCurrentIndex(-1);
    cmbveriler->setEditText(QString());
    cmbveriler->setGeometry(3, 194, 380, 21);
    etiketKoy(this, tr("Okunacak Veri"), 7, 178, width());

    Devam = new QPushButton(tr("Devam"), this);
    Devam->setGeometry(111, 222, 75, 25);
    Devam->setDefault(true);
    Button1 = new QPushButton(tr("Vazgeç"), this);
    Button1->setGeometry(199, 222, 75, 25);

    setTabOrder(cmbveriler, edtbassat);
    setTabOrder(edtbassat, edtbitsat);
    setTabOrder(edtbitsat, edtbassutun);
    setTabOrder(edtbassutun, edtbitsutun);
    setTabOrder(edtbitsutun, cmbduzen);
    setTabOrder(cmbduzen, Devam);
    setTabOrder(Devam, Button1);
    setTabOrder(Button1, EdtAlanAd);
    cmbveriler->setFocus();

    connect(edtbassat, &QLineEdit::textChanged, this, &TFrmSatir::edtbassatChange);
    connect(EdtAlanAd, &QLineEdit::textChanged, this, &TFrmSatir::edtbassatChange);
    connect(edtbitsat, &QLineEdit::textChanged, this, &TFrmSatir::edtbitsatChange);
    connect(Devam, &QPushButton::clicked, this, [this] { komut(this, [this] { DevamClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { komut(this, [this] { Button1Click(); }); });

    FormCreate();
}

TFrmSatir::~TFrmSatir() = default;

void TFrmSatir::FormCreate()
{
    const QString &yon = m_satir[FsYon];
    if (yon.size() >= 1 && yon[0] == u'2')
        BottomToTop->setChecked(true);
    else
        TopToBottom->setChecked(true);
    if (yon.size() >= 2 && yon[1] == u'2')
        RightToLeft->setChecked(true);
    else
        LeftToRight->setChecked(true);
}

void TFrmSatir::doldur()
{
    // The start row goes in before the end row: cutting the end row back
    // sizes the rubber band from the start row.
    edtbassat->setText(m_satir[FsBasSatir]);
    edtbitsat->setText(m_satir[FsSonSatir]);
    edtbassutun->setText(m_satir[FsBasSutun]);
    edtbitsutun->setText(m_satir[FsSonSutun]);
    m_doluKonum.clear();
    for (const QLineEdit *e : konumKutulari())
        m_doluKonum << e->text();
    EdtAlanAd->setText(m_satir[FsAd]);
    // A line the dialog has never written (a new area's) starts with the
    // layout and the characters given last: fields drawn one after another
    // mostly share them.
    const bool yeniSatir = m_satir[FsHarf].isEmpty() && m_satir[FsDuzen].isEmpty() && m_satir[FsVeri].isEmpty()
                           && m_satir[FsAd].isEmpty();
    const bool hatirla = yeniSatir && sonSecim().var;
    const QString duzen = hatirla ? sonSecim().duzen : m_satir[FsDuzen];
    cmbduzen->setCurrentIndex(duzen == QLatin1String("D") ? 0 : 1);
    cmbveriler->setEditText(hatirla ? sonSecim().veri : m_satir[FsVeri]);
}

void TFrmSatir::sonSecimiUnut()
{
    sonSecim() = {};
}

QPoint TFrmSatir::yanYeri(const QRect &alan, const QSize &pencere, const QRect &ekran)
{
    constexpr int Ara = 12;   // between the area and the dialog
    const int w = pencere.width();
    const int h = pencere.height();
    // Beside the area, its top at the area's top as far as the screen lets.
    const int y = std::clamp(alan.top(), ekran.top(), std::max(ekran.top(), ekran.bottom() + 1 - h));
    if (alan.right() + 1 + Ara + w <= ekran.right() + 1)
        return {alan.right() + 1 + Ara, y};
    if (alan.left() - Ara - w >= ekran.left())
        return {alan.left() - Ara - w, y};
    // A wide area: below it or above it, its left edge at the area's.
    const int x = std::clamp(alan.left(), ekran.left(), std::max(ekran.left(), ekran.right() + 1 - w));
    if (alan.bottom() + 1 + Ara + h <= ekran.bottom() + 1)
        return {x, alan.bottom() + 1 + Ara};
    if (alan.top() - Ara - h >= ekran.top())
        return {x, alan.top() - Ara - h};
    // An area as big as the screen: the dialog stays on the screen at least.
    return {x, y};
}

void TFrmSatir::alaninYanina(const QRect &ekrandaAlan)
{
    const QScreen *ekran = QGuiApplication::screenAt(ekrandaAlan.center());
    if (!ekran)
        ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    // The frame is not known before the window is shown: the title bar and
    // borders of a usual window manager are reckoned in.
    const QSize cerceveli = size() + QSize(2 * 4, 30 + 4);
    move(yanYeri(ekrandaAlan, cerceveli, ekran->availableGeometry()));
}

QList<QLineEdit *> TFrmSatir::konumKutulari() const
{
    return {edtbassat, edtbitsat, edtbassutun, edtbitsutun};
}

bool TFrmSatir::konumDegisti() const
{
    const QList<QLineEdit *> kutular = konumKutulari();
    if (m_doluKonum.size() != kutular.size())
        return false;
    for (int i = 0; i < kutular.size(); ++i)
        if (kutular[i]->text() != m_doluKonum[i])
            return true;
    return false;
}

bool TFrmSatir::konumHatali()
{
    if (sutunSayisi < 1 || m_doluKonum.size() != 4)
        return false;
    const QList<QLineEdit *> kutular = konumKutulari();
    for (int i = 0; i < kutular.size(); ++i) {
        QLineEdit *e = kutular[i];
        // What the dialog was given stands as before; only typing is checked.
        if (e->text() == m_doluKonum[i])
            continue;
        const bool satir = i < 2;
        const int enCok = satir ? (m_tmSayi >= 1 ? m_tmSayi : INT_MAX) : sutunSayisi;
        bool sayi = false;
        const int deger = e->text().trimmed().toInt(&sayi);
        if (sayi && deger >= 1 && deger <= enCok)
            continue;
        const QString neden = satir ? (m_tmSayi >= 1 ? tr("Satır 1 ile %1 arasında olmalı").arg(m_tmSayi)
                                                     : tr("Satır 1 ya da daha büyük olmalı"))
                                    : tr("Sütun 1 ile %1 arasında olmalı").arg(sutunSayisi);
        e->setFocus();
        e->selectAll();
        QToolTip::showText(e->mapToGlobal(QPoint(0, e->height())), neden, e);
        return true;
    }
    return false;
}

AlanDegerleri TFrmSatir::degerler() const
{
    AlanDegerleri d;
    d.duzen = duzenIndeksi();
    d.basSat = edtbassat->text();
    d.bitSat = edtbitsat->text();
    d.basSut = edtbassutun->text();
    d.bitSut = edtbitsutun->text();
    d.veri = cmbveriler->currentText();
    return d;
}

int TFrmSatir::duzenIndeksi() const
{
    // Typing leaves the combo's current index where it was; what counts is
    // whether the text names an item.
    return cmbduzen->findText(dosyaSozcugunuGoster(cmbduzen->currentText()), Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

// A field cannot reach below the last timing-mark row.
void TFrmSatir::edtbassatChange()
{
    if (sayiVeyaSifir(edtbassat->text()) > m_tmSayi)
        edtbassat->setText(QString::number(m_tmSayi));
}

void TFrmSatir::edtbitsatChange()
{
    if (sayiVeyaSifir(edtbitsat->text()) > m_tmSayi) {
        edtbitsat->setText(QString::number(m_tmSayi));
        // The rubber band of a new area that ran past the last row ends on it.
        const qint64 yukseklik = (qint64(m_tmSayi) - sayiVeyaSifir(edtbassat->text()) + 1) * 17;
        if (bevelYuksekligi)
            bevelYuksekligi(int(std::clamp<qint64>(yukseklik, 0, QWIDGETSIZE_MAX)));
    }
}

void TFrmSatir::DevamClick()
{
    // Rows and columns first: the bubble count is worked out from them.
    if (konumHatali())
        return;
    VeriUygun = false;
    const int duzen = duzenIndeksi();
    // Vertical fields spend one row per character, horizontal ones one column.
    const BalonDenetimi denetim = balonSayisiDenetle(duzen, duzen == 0 ? edtbassat->text() : edtbassutun->text(),
                                                     duzen == 0 ? edtbitsat->text() : edtbitsutun->text(),
                                                     cmbveriler->currentText());
    VeriUygun = denetim.uygun;
    if (denetim.mesaj) {
        QMessageBox kutu(QMessageBox::NoIcon, QStringLiteral("Velmora FMT"),
                         tr("Hatalı Veri Seçimi Yaptınız\nGirilecek Veri Uzunluğu:%1\nGirilen Veri Uzunluğu:%2")
                             .arg(denetim.beklenen)
                             .arg(denetim.girilen),
                         QMessageBox::Ok, this);
        kutu.setTextFormat(Qt::PlainText);
        kutu.exec();
    }
    if (!VeriUygun)
        return;

    // A name holding one of these would not come back from the file as it
    // was typed: "]" ends the name, "~" starts the direction, "[" is taken
    // for the name's start, a line break splits the line. Said at the box,
    // the dialog staying open.
    for (const QChar c : EdtAlanAd->text()) {
        if (c == u'~' || c == u'[' || c == u']' || c == u'\r' || c == u'\n') {
            const QString neden = c == u'\r' || c == u'\n'
                                      ? tr("Alan adında satır sonu olamaz: FMT satırını ikiye böler")
                                      : tr("Alan adında \"%1\" olamaz: FMT satırında adın yerini bozar").arg(c);
            EdtAlanAd->setFocus();
            QToolTip::showText(EdtAlanAd->mapToGlobal(QPoint(0, EdtAlanAd->height())), neden, EdtAlanAd);
            return;
        }
    }

    for (QLineEdit *e : {edtbassat, edtbitsat, edtbassutun, edtbitsutun}) {
        const QString t = ikiDegilseSifirEkle(e->text());
        if (t != e->text())
            e->setText(t);
    }

    m_satir[FsBasSatir] = edtbassat->text();
    m_satir[FsSonSatir] = edtbitsat->text();
    m_satir[FsBasSutun] = edtbassutun->text();
    m_satir[FsSonSutun] = edtbitsutun->text();
    m_satir[FsHarf] = QStringLiteral("H");
    m_satir[FsDuzen] = duzen == 0 ? QStringLiteral("D") : QStringLiteral("Y");
    m_satir[FsVeri] = cmbveriler->currentText();
    m_satir[FsYon] = QString(TopToBottom->isChecked() ? u'1' : u'2') + QChar(LeftToRight->isChecked() ? u'1' : u'2');
    m_satir[FsAd] = EdtAlanAd->text();
    sonSecim() = {true, m_satir[FsDuzen], m_satir[FsVeri]};
    accept();
}

void TFrmSatir::Button1Click()
{
    m_iptal = true;
    QDialog::done(QDialog::Rejected);
}

void TFrmSatir::reject()
{
}
