/*
 * Asks for the name and numbers of one question block and hands them back as a SoruBlogu. The
 * constructor sets up the boxes with starting values and ties the two buttons directly to accept()
 * and reject(). degerler() reads the boxes afresh on each call, so the opener has to call it while
 * the dialog still exists.
 */
#include "dialogs/SoruBloguDiyalogu.h"

#include "common/Dil.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

SoruBloguDiyalogu::SoruBloguDiyalogu(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Soru Bloğu Ekle"));
    auto *form = new QFormLayout;

    ad = new QLineEdit(tr("DERS"), this);
    ad->setObjectName(QStringLiteral("ad"));
    form->addRow(tr("Ders adı:"), ad);

    soruSayisi = new QSpinBox(this);
    soruSayisi->setObjectName(QStringLiteral("soruSayisi"));
    soruSayisi->setRange(1, 999);
    soruSayisi->setValue(20);
    form->addRow(tr("Soru sayısı:"), soruSayisi);

    secenekler = new QComboBox(this);
    secenekler->setObjectName(QStringLiteral("secenekler"));
    // The choice count is item data, and degerler() reads that instead of counting letters; a new
    // item needs its number too. The first item is current at the start, giving 5.
    secenekler->addItem(QStringLiteral("ABCDE"), 5);
    secenekler->addItem(QStringLiteral("ABCD"), 4);
    form->addRow(tr("Seçenekler:"), secenekler);

    enFazlaSatir = new QSpinBox(this);
    enFazlaSatir->setObjectName(QStringLiteral("enFazlaSatir"));
    // The minimum is 1, so unlike the box of the same name in the exam sheet dialog there is no 0
    // for "as many as fit".
    enFazlaSatir->setRange(1, 70);
    enFazlaSatir->setValue(20);
    form->addRow(tr("Bir sütunda en çok:"), enFazlaSatir);

    ilkSoru = new QSpinBox(this);
    ilkSoru->setObjectName(QStringLiteral("ilkSoru"));
    ilkSoru->setRange(0, 9999);
    ilkSoru->setValue(1);
    form->addRow(tr("İlk soru numarası:"), ilkSoru);

    auto *dugmeler = new QDialogButtonBox(this);
    tamam = dugmeler->addButton(tr("Ekle"), QDialogButtonBox::AcceptRole);
    vazgec = dugmeler->addButton(tr("Vazgeç"), QDialogButtonBox::RejectRole);
    tamam->setObjectName(QStringLiteral("tamam"));
    vazgec->setObjectName(QStringLiteral("vazgec"));
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(dugmeler);
}

// The name goes out as typed, neither trimmed nor checked for being empty; the numbers are already
// held to their ranges by the spin boxes.
SoruBlogu SoruBloguDiyalogu::degerler() const
{
    SoruBlogu b;
    b.ad = ad->text();
    b.soruSayisi = soruSayisi->value();
    b.secenekSayisi = secenekler->currentData().toInt();
    b.enFazlaSatir = enFazlaSatir->value();
    b.ilkSoru = ilkSoru->value();
    // The name is capitalised by the rules of the interface's language.
    b.dil = arayuzDili() == Dil::Ingilizce ? QLocale::English : QLocale::Turkish;
    return b;
}
