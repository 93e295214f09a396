#include "common/Dil.h"
#include "common/Etiket.h"
#include "dialogs/FrmilkSatiru.h"

#include "document/FmtSatiri.h"
#include "common/Komut.h"
#include "document/Sayi.h"
#include "dialogs/SinavSablonuDiyalogu.h"
#include "sheet/SayfaGeometrisi.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>


namespace {

QLineEdit *kutu(QWidget *ebeveyn, const QString &metin, int x, int y, int w, int h)
{
    auto *e = new QLineEdit(metin, ebeveyn);
    e->setGeometry(x, y, w, h);
    return e;
}

QPushButton *dugme(QWidget *ebeveyn, const QString &metin, int x, int y)
{
    auto *b = new QPushButton(metin, ebeveyn);
    b->setGeometry(x, y, 75, 25);
    // Neither is the default button: Enter in a box must not start a design.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// A count typed for the header: two digits (the header's values stand at
// fixed places), 01 up to what the sheet holds.
bool ikiBasamakliSayi(const QString &metin, int enCok)
{
    const auto rakam = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (metin.size() != 2 || !rakam(metin[0]) || !rakam(metin[1]))
        return false;
    const int deger = metin.toInt();
    return deger >= 1 && deger <= enCok;
}

} // namespace

TFrmilkSatir::TFrmilkSatir(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("FMT İlk Satır Ayarları"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Grown below "Vazgeç" for the template's button; everything above stays.
    setFixedSize(323, 113);
    QFont yazi(QStringLiteral("MS Sans Serif"));
    yazi.setPixelSize(11);
    setFont(yazi);

    EdtFormAd = kutu(this, QString(), 69, 5, 171, 21);
    edttmsay = kutu(this, QStringLiteral("60"), 70, 31, 33, 21);
    edtsutunsay = kutu(this, QStringLiteral("48"), 70, 54, 33, 21);
    etiketKoy(this, tr("Form Adı:"), 16, 8, 69);
    etiketKoy(this, tr("Satır Sayısı:"), 15, 34, 70);
    etiketKoy(this, tr("Sütun Sayısı:"), 8, 57, 70);

    ComboBox1 = new QComboBox(this);
    // A side may also be typed, as the form has always allowed; the two
    // sides stay the only items (Enter does not add typed text), and typed
    // text that names neither is marked at the box.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // The side words are the form's in every language; they show in the
    // interface's, and the file's word typed names its side too.
    ComboBox1->addItems({dosyaSozcugunuGoster(QStringLiteral("SAĞDA")), dosyaSozcugunuGoster(QStringLiteral("SOLDA"))});
    ComboBox1->setItemData(0, tr("SAĞDA: zamanlama işaretleri şeridi sağda"), Qt::ToolTipRole);
    ComboBox1->setItemData(1, tr("SOLDA: zamanlama işaretleri şeridi solda"), Qt::ToolTipRole);
    ComboBox1->setCurrentIndex(1);
    ComboBox1->setGeometry(176, 47, 65, 21);
    etiketKoy(this, tr("TM Çizgileri:"), 112, 50, 176);

    Button1 = dugme(this, tr("Devam"), 245, 5);
    Button2 = dugme(this, tr("Vazgeç"), 245, 45);
    BtnSablon = dugme(this, tr("&Şablon..."), 245, 80);
    BtnSablon->setObjectName(QStringLiteral("BtnSablon"));
    // Reached by the mouse or its Alt key: the Tab round stays as it was.
    BtnSablon->setFocusPolicy(Qt::ClickFocus);

    // The form name comes last although it stands at the top.
    setTabOrder(edttmsay, edtsutunsay);
    setTabOrder(edtsutunsay, ComboBox1);
    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, EdtFormAd);
    edttmsay->setFocus();

    // Each box says what is wrong with it as it is typed.
    for (QLineEdit *k : {EdtFormAd, edttmsay, edtsutunsay, ComboBox1->lineEdit()})
        connect(k, &QLineEdit::textEdited, this, [this, k] { kutuyuIsaretle(k); });

    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    connect(Button1, &QPushButton::clicked, this, [this] { komut(this, [this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { komut(this, [this] { Button2Click(); }); });
    connect(BtnSablon, &QPushButton::clicked, this, [this] { komut(this, [this] { sablonClick(); }); });
}

TFrmilkSatir::~TFrmilkSatir() = default;

QString TFrmilkSatir::kutuHatasi(const QLineEdit *kutu) const
{
    if (kutu == EdtFormAd && EdtFormAd->text().trimmed().isEmpty())
        return tr("Formun bir adı olmalı");
    if (kutu == edttmsay && !ikiBasamakliSayi(edttmsay->text(), geo::ResimSatirAdedi))
        return tr("Satır sayısı 01 ile %1 arasında iki basamaklı bir sayı olmalı").arg(geo::ResimSatirAdedi);
    if (kutu == edtsutunsay && !ikiBasamakliSayi(edtsutunsay->text(), geo::SutunAdedi))
        return tr("Sütun sayısı 01 ile %1 arasında iki basamaklı bir sayı olmalı").arg(geo::SutunAdedi);
    if (kutu == ComboBox1->lineEdit()
        && ComboBox1->findText(dosyaSozcugunuGoster(kutu->text()), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        return tr("Şerit yeri SAĞDA ya da SOLDA olmalı");
    return {};
}

void TFrmilkSatir::kutuyuIsaretle(QLineEdit *kutu)
{
    const QString neden = kutuHatasi(kutu);
    const bool hatali = !neden.isEmpty();
    if (kutu->property("hatali").toBool() == hatali && kutu->toolTip() == neden)
        return;
    kutu->setProperty("hatali", hatali);
    kutu->setToolTip(neden);
    // A red frame on a pale red ground, the way a wrong box is shown.
    kutu->setStyleSheet(hatali ? QStringLiteral("QLineEdit { border: 1px solid #c00000; background: #ffe8e8; }")
                               : QString());
    if (!hatali)
        QToolTip::hideText();
}

void TFrmilkSatir::Button1Click()
{
    // Every box shows what is wrong with it; the form still starts with what
    // was typed, as it always has (its header is written as typed, and the
    // checks name a wrong value there), so no design is refused here.
    for (QLineEdit *k : {EdtFormAd, edttmsay, edtsutunsay, ComboBox1->lineEdit()})
        kutuyuIsaretle(k);

    YeniFormDegerleri f;
    f.formAdi = EdtFormAd->text();
    // Only the item itself puts the strip on the left; typed text that names
    // no item counts as the right side.
    f.ayar.TMSolda = ComboBox1->findText(dosyaSozcugunuGoster(ComboBox1->currentText()), Qt::MatchFixedString | Qt::MatchCaseSensitive) == 1;
    f.ayar.TMSayi = sayiVeyaSifir(edttmsay->text());
    // The counts go into the header exactly as typed; the form name does not.
    FmtBasligi baslik;
    baslik.tmSayi = edttmsay->text();
    baslik.sutunSayisi = edtsutunsay->text();
    baslik.surum = QStringLiteral("4");
    baslik.taraf = f.ayar.TMSolda ? QStringLiteral("T") : QStringLiteral("D");
    f.baslik = baslik.yaz();
    f.pencereBasligi = tr("VELMORA FORM TANIM  -  ") + f.formAdi;
    if (devam)
        devam(f);
    accept();
}

void TFrmilkSatir::sablonClick()
{
    SinavSablonuDiyalogu dlg(this);
    // What was typed here is where the template starts; rows and columns
    // that are no number keep the template's own.
    const int tm = sayiVeyaSifir(edttmsay->text());
    const int sutun = sayiVeyaSifir(edtsutunsay->text());
    dlg.ayarla(EdtFormAd->text(), tm > 0 ? tm : 60, sutun > 0 ? sutun : 48,
               ComboBox1->findText(dosyaSozcugunuGoster(ComboBox1->currentText()), Qt::MatchFixedString | Qt::MatchCaseSensitive) == 1);
    if (dlg.exec() != QDialog::Accepted)
        return;
    YeniFormDegerleri f;
    f.formAdi = dlg.formAdi->text();
    f.ayar = dlg.form().ayar;
    f.baslik = dlg.form().baslik;
    f.pencereBasligi = tr("VELMORA FORM TANIM  -  ") + f.formAdi;
    f.sablon = dlg.form();
    if (devam)
        devam(f);
    accept();
}

void TFrmilkSatir::Button2Click()
{
    reject();
}

void TFrmilkSatir::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
