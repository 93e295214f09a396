/*
 * Builds the exam sheet dialog and turns what stands in it into a laid-out form. The constructor
 * fills three groups (form, student, subjects) with starting values, and ayarla() may then
 * overwrite the form group before the dialog is run. "Oluştur" runs olusturClick(), which collects
 * the boxes through girdi(), passes them to sinavFormu() and keeps the result in m_form before
 * closing. The opener reads form() after exec() has returned Accepted; until then m_form holds no
 * sheet from the current numbers.
 */
#include "dialogs/SinavSablonuDiyalogu.h"

#include "common/Dil.h"
#include "common/Komut.h"
#include "document/Sayi.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The range is set before the value because setValue() clamps to the range in force at that
// moment.
QSpinBox *sayiKutusu(QWidget *ebeveyn, const char *ad, int en, int cok, int deger)
{
    auto *k = new QSpinBox(ebeveyn);
    k->setObjectName(QString::fromLatin1(ad));
    k->setRange(en, cok);
    k->setValue(deger);
    return k;
}

} // namespace

SinavSablonuDiyalogu::SinavSablonuDiyalogu(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Sınav Şablonu"));

    auto *form = new QGroupBox(tr("Form"), this);
    auto *formDuzeni = new QFormLayout(form);
    formAdi = new QLineEdit(form);
    formAdi->setObjectName(QStringLiteral("formAdi"));
    formAdi->setPlaceholderText(tr("Sayfanın başlığı, ör. 1. DÖNEM ORTAK SINAVI"));
    formDuzeni->addRow(tr("Form Adı:"), formAdi);
    tmSayi = sayiKutusu(form, "tmSayi", 10, 70, 60);
    formDuzeni->addRow(tr("Satır Sayısı:"), tmSayi);
    sutunSayisi = sayiKutusu(form, "sutunSayisi", 10, 50, 48);
    formDuzeni->addRow(tr("Sütun Sayısı:"), sutunSayisi);
    taraf = new QComboBox(form);
    taraf->setObjectName(QStringLiteral("taraf"));
    // girdi() and ayarla() go by the index, not the text, so the words may change with the
    // interface's language but their order may not.
    taraf->addItems({dosyaSozcugunuGoster(QStringLiteral("SAĞDA")), dosyaSozcugunuGoster(QStringLiteral("SOLDA"))});
    taraf->setCurrentIndex(1);
    formDuzeni->addRow(tr("TM Çizgileri:"), taraf);

    auto *ogrenci = new QGroupBox(tr("Öğrenci"), this);
    auto *ogrenciDuzeni = new QFormLayout(ogrenci);
    ogrenciNo = sayiKutusu(ogrenci, "ogrenciNo", 0, 20, 10);
    // The special text replaces the number at the box's minimum only; value() still returns 0, and
    // that 0 is what girdi() passes on for "yok".
    ogrenciNo->setSpecialValueText(tr("yok"));
    ogrenciDuzeni->addRow(tr("Öğrenci numarası (hane):"), ogrenciNo);
    adHarf = sayiKutusu(ogrenci, "adHarf", 0, 40, 12);
    adHarf->setSpecialValueText(tr("yok"));
    ogrenciDuzeni->addRow(tr("Adı soyadı (harf):"), adHarf);
    sinif = sayiKutusu(ogrenci, "sinif", 0, 3, 2);
    sinif->setSpecialValueText(tr("yok"));
    ogrenciDuzeni->addRow(tr("Sınıf (hane):"), sinif);
    subeler = new QLineEdit(QStringLiteral("ABCDEFGH"), ogrenci);
    subeler->setObjectName(QStringLiteral("subeler"));
    ogrenciDuzeni->addRow(tr("Şubeler (boş: yok):"), subeler);
    kitapcik = new QComboBox(ogrenci);
    kitapcik->setObjectName(QStringLiteral("kitapcik"));
    // The number of booklet types travels as item data, so the shown text can change freely. "A,
    // B" is preselected and gives 2.
    kitapcik->addItem(tr("yok"), 0);
    kitapcik->addItem(QStringLiteral("A, B"), 2);
    kitapcik->addItem(QStringLiteral("A, B, C, D"), 4);
    kitapcik->setCurrentIndex(1);
    ogrenciDuzeni->addRow(tr("Kitapçık türleri:"), kitapcik);

    auto *dersKutusu = new QGroupBox(tr("Dersler"), this);
    auto *dersDuzeni = new QVBoxLayout(dersKutusu);
    dersler = new QTableWidget(0, 3, dersKutusu);
    dersler->setObjectName(QStringLiteral("dersler"));
    dersler->setHorizontalHeaderLabels({tr("Ders"), tr("Soru"), tr("Seçenek (4/5)")});
    dersler->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    dersler->verticalHeader()->hide();
    // dersSatiri() writes straight into the table, so these calls must follow its creation.
    dersSatiri(tr("Türkçe"), 20, 5);
    dersSatiri(tr("Matematik"), 20, 5);
    dersSatiri(tr("Fen Bilimleri"), 20, 5);
    dersDuzeni->addWidget(dersler);
    auto *dersDugmeleri = new QHBoxLayout;
    dersEkle = new QPushButton(tr("Ders Ekle"), dersKutusu);
    dersSil = new QPushButton(tr("Ders Sil"), dersKutusu);
    dersEkle->setObjectName(QStringLiteral("dersEkle"));
    dersSil->setObjectName(QStringLiteral("dersSil"));
    // Push buttons in a QDialog are auto-default, so without this Enter in another box could add
    // or remove a subject.
    for (QPushButton *d : {dersEkle, dersSil})
        d->setAutoDefault(false);
    dersDugmeleri->addWidget(dersEkle);
    dersDugmeleri->addWidget(dersSil);
    dersDugmeleri->addStretch();
    enFazlaSatir = sayiKutusu(dersKutusu, "enFazlaSatir", 0, 70, 0);
    enFazlaSatir->setSpecialValueText(tr("sığdığı kadar"));
    dersDugmeleri->addWidget(new QLabel(tr("Bir sütunda en çok soru:"), dersKutusu));
    dersDugmeleri->addWidget(enFazlaSatir);
    dersDuzeni->addLayout(dersDugmeleri);
    // A row added here counts as a subject at once: its question cell holds 20, so girdi() keeps
    // it even while the name is empty.
    connect(dersEkle, &QPushButton::clicked, this, [this] { dersSatiri(QString(), 20, 5); });
    connect(dersSil, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 while no cell is current, for example in an emptied table; then
        // nothing is removed.
        const int r = dersler->currentRow();
        if (r >= 0)
            dersler->removeRow(r);
    });

    auto *dugmeler = new QDialogButtonBox(this);
    olustur = dugmeler->addButton(tr("Oluştur"), QDialogButtonBox::AcceptRole);
    vazgec = dugmeler->addButton(tr("Vazgeç"), QDialogButtonBox::RejectRole);
    olustur->setObjectName(QStringLiteral("olustur"));
    vazgec->setObjectName(QStringLiteral("vazgec"));
    // The box's accepted signal is left unconnected on purpose of order: the dialog closes as
    // accepted only through olusturClick(), after the layout is done.
    connect(olustur, &QPushButton::clicked, this, [this] { komut(this, [this] { olusturClick(); }); });
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);

    auto *ust = new QHBoxLayout;
    ust->addWidget(form);
    ust->addWidget(ogrenci);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    // The stretch gives extra height to the subject table, the part that can grow.
    duzen->addWidget(dersKutusu, 1);
    duzen->addWidget(dugmeler);
    resize(620, 520);
}

void SinavSablonuDiyalogu::dersSatiri(const QString &ad, int soru, int secenek)
{
    const int r = dersler->rowCount();
    dersler->insertRow(r);
    dersler->setItem(r, 0, new QTableWidgetItem(ad));
    dersler->setItem(r, 1, new QTableWidgetItem(QString::number(soru)));
    dersler->setItem(r, 2, new QTableWidgetItem(QString::number(secenek)));
}

// The spin boxes clamp what they are given to their own ranges: 5 rows become 10, and 80 columns
// become 50. The opener's numbers may therefore differ from those girdi() later returns.
void SinavSablonuDiyalogu::ayarla(const QString &ad, int tm, int sutun, bool solda)
{
    formAdi->setText(ad);
    tmSayi->setValue(tm);
    sutunSayisi->setValue(sutun);
    taraf->setCurrentIndex(solda ? 1 : 0);
}

SinavSablonu SinavSablonuDiyalogu::girdi() const
{
    SinavSablonu g;
    g.formAdi = formAdi->text();
    g.tmSayi = tmSayi->value();
    g.sutunSayisi = sutunSayisi->value();
    g.tmSolda = taraf->currentIndex() == 1;
    g.ogrenciNoHane = ogrenciNo->value();
    g.adHarf = adHarf->value();
    g.sinifHane = sinif->value();
    g.subeler = subeler->text().trimmed();
    g.kitapcikTuru = kitapcik->currentData().toInt();
    g.enFazlaSatir = enFazlaSatir->value();
    // A new form speaks the interface's language.
    g.dil = arayuzDili() == Dil::Ingilizce ? QLocale::English : QLocale::Turkish;
    // item() returns null for a cell that has no item, which reads here as empty text.
    const auto hucre = [this](int r, int s) {
        const QTableWidgetItem *h = dersler->item(r, s);
        return h ? h->text().trimmed() : QString();
    };
    // Subjects keep the order of the table. The choices cell does not count towards a row being
    // empty: a row with only "5" in its third cell is skipped.
    for (int r = 0; r < dersler->rowCount(); ++r) {
        // A row left wholly empty is no subject.
        if (hucre(r, 0).isEmpty() && hucre(r, 1).isEmpty())
            continue;
        // A row "Matematik", "20", "5" becomes {"Matematik", 20, 5}. The cells are free text, so
        // the range of the numbers is not limited here as it is in the spin boxes.
        g.dersler.append({hucre(r, 0), sayiVeyaSifir(hucre(r, 1)), sayiVeyaSifir(hucre(r, 2))});
    }
    return g;
}

void SinavSablonuDiyalogu::olusturClick()
{
    // The result is stored before accept() because the opener reads form() as soon as exec()
    // returns. If sinavFormu() throws, m_form keeps its former value and accept() is not reached,
    // so the dialog stays open.
    m_form = sinavFormu(girdi());
    accept();
}
