#include "common/Etiket.h"
#include "dialogs/FrmilkSatiru.h"

#include "document/FmtSatiri.h"
#include "common/Komut.h"
#include "document/Sayi.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>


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

} // namespace

TFrmilkSatir::TFrmilkSatir(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("FMT İlk Satır Ayarları"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(323, 83);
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
    ComboBox1->setEditable(true);
    // The two sides stay the only items: Enter does not add typed text.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("SAĞDA"), QStringLiteral("SOLDA")});
    // The side words are the form's values in every language; the tooltip
    // says what they mean.
    ComboBox1->setItemData(0, tr("SAĞDA: zamanlama işaretleri şeridi sağda"), Qt::ToolTipRole);
    ComboBox1->setItemData(1, tr("SOLDA: zamanlama işaretleri şeridi solda"), Qt::ToolTipRole);
    ComboBox1->setCurrentIndex(1);
    ComboBox1->setGeometry(176, 47, 65, 21);
    etiketKoy(this, tr("TM Çizgileri:"), 112, 50, 176);

    Button1 = dugme(this, tr("Devam"), 245, 5);
    Button2 = dugme(this, tr("Vazgeç"), 245, 45);

    // The form name comes last although it stands at the top.
    setTabOrder(edttmsay, edtsutunsay);
    setTabOrder(edtsutunsay, ComboBox1);
    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, EdtFormAd);
    edttmsay->setFocus();

    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    connect(Button1, &QPushButton::clicked, this, [this] { komut(this, [this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { komut(this, [this] { Button2Click(); }); });
}

TFrmilkSatir::~TFrmilkSatir() = default;

void TFrmilkSatir::Button1Click()
{
    YeniFormDegerleri f;
    f.formAdi = EdtFormAd->text();
    // Only the item itself puts the strip on the left; typed text that names
    // no item counts as the right side.
    f.ayar.TMSolda = ComboBox1->findText(ComboBox1->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive) == 1;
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
