/*
 * Fills two edit dialogs from a value handed to the constructor and builds an edited copy of it
 * when deger() is called. Each dialog keeps the value it was opened with in m_ilk, and deger()
 * starts from that copy, so whatever the widgets do not show comes through unchanged. The caller's
 * own object is never written to. deger() does not look at how the dialog was closed; the caller
 * has to check that it was accepted.
 */
#include "dialogs/NotDuzenleyici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The box is a child of d and is deleted with it. Both signals end the dialog, so its result tells
// OK from Cancel.
QDialogButtonBox *dugmeler(QDialog *d)
{
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("NotDuzenleyici", "Tamam"));
    b->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("NotDuzenleyici", "İptal"));
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

} // namespace

AlanNotuDuzenleyici::AlanNotuDuzenleyici(const AlanNotu &not_, const QString &alanAdi, bool dikey, QWidget *parent)
    : QDialog(parent), m_ilk(not_), m_alanAdi(alanAdi), m_dikey(dikey)
{
    setObjectName(QStringLiteral("AlanNotuDuzenleyici"));
    setWindowTitle(tr("Başlık ve Numaralar"));
    auto *form = new QFormLayout;

    // Notes without a caption of their own show the field's name here; deger() compares with the
    // same name to find out whether the user typed something else.
    baslikKutusu = new QLineEdit(not_.baslik.value_or(alanAdi), this);
    baslikKutusu->setObjectName(QStringLiteral("baslikKutusu"));
    form->addRow(tr("Başlık:"), baslikKutusu);

    baslikGoster = new QCheckBox(tr("Başlığı göster"), this);
    baslikGoster->setObjectName(QStringLiteral("baslikGoster"));
    baslikGoster->setChecked(not_.baslikGoster);
    form->addRow(QString(), baslikGoster);

    yerSecimi = new QComboBox(this);
    yerSecimi->setObjectName(QStringLiteral("yerSecimi"));
    yerSecimi->addItems({tr("Alanın üstünde"), tr("Alanın solunda")});
    yerSecimi->setCurrentIndex(not_.yer == BaslikYeri::Sol ? 1 : 0);
    form->addRow(tr("Yeri:"), yerSecimi);

    // Numbers belong to fields whose rows are questions, boxes to fields whose
    // columns are digits or letters: each is offered only where it applies.
    soruNumaralari = new QCheckBox(tr("Soru numaraları"), this);
    soruNumaralari->setObjectName(QStringLiteral("soruNumaralari"));
    soruNumaralari->setChecked(not_.soruNumaralari);
    ilkSoru = new QSpinBox(this);
    ilkSoru->setObjectName(QStringLiteral("ilkSoru"));
    ilkSoru->setRange(0, 9999);
    ilkSoru->setValue(std::clamp(not_.ilkSoru, 0, 9999));
    // Set by hand once, because toggled fires only on a later change of the box.
    ilkSoru->setEnabled(not_.soruNumaralari);
    connect(soruNumaralari, &QCheckBox::toggled, ilkSoru, &QWidget::setEnabled);
    yazmaKutulari = new QCheckBox(tr("Yazma kutuları"), this);
    yazmaKutulari->setObjectName(QStringLiteral("yazmaKutulari"));
    yazmaKutulari->setChecked(not_.yazmaKutulari);
    // Both kinds of widget are created whatever the direction, so the public pointers are never
    // null. Those left out of the form must be hidden: as children without a layout they would be
    // drawn over the dialog's corner.
    if (dikey) {
        form->addRow(QString(), yazmaKutulari);
        soruNumaralari->hide();
        ilkSoru->hide();
    } else {
        form->addRow(QString(), soruNumaralari);
        form->addRow(tr("İlk soru:"), ilkSoru);
        yazmaKutulari->hide();
    }

    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(dugmeler(this));
}

AlanNotu AlanNotuDuzenleyici::deger() const
{
    AlanNotu n = m_ilk;
    const QString metin = baslikKutusu->text();
    // A caption becomes stored only when it differs from the name: for a field "AD" without one,
    // "AD" stores nothing and "Adı" is stored. One that was already stored stays stored, even if
    // it is retyped to equal the name.
    if (n.baslik || metin != m_alanAdi)
        n.baslik = metin;
    n.baslikGoster = baslikGoster->isChecked();
    const BaslikYeri yer = yerSecimi->currentIndex() == 1 ? BaslikYeri::Sol : BaslikYeri::Ust;
    // Compared with the side the notes came with, so accepting an untouched dialog leaves
    // baslikHucreleri as it was.
    if (yer != n.yer) {
        n.yer = yer;
        n.baslikHucreleri.reset();
    }
    // Only the options this direction offers are taken from the widgets; the hidden ones keep
    // their value from m_ilk.
    if (m_dikey) {
        n.yazmaKutulari = yazmaKutulari->isChecked();
    } else {
        n.soruNumaralari = soruNumaralari->isChecked();
        n.ilkSoru = ilkSoru->value();
    }
    return n;
}

MetinBloguDuzenleyici::MetinBloguDuzenleyici(const MetinBlogu &blok, QWidget *parent) : QDialog(parent), m_ilk(blok)
{
    setObjectName(QStringLiteral("MetinBloguDuzenleyici"));
    setWindowTitle(tr("Metin"));
    auto *form = new QFormLayout;

    metinKutusu = new QPlainTextEdit(blok.metin, this);
    metinKutusu->setObjectName(QStringLiteral("metinKutusu"));
    // Without this, Tab would type a tab character and the keyboard could not leave the box.
    metinKutusu->setTabChangesFocus(true);
    form->addRow(tr("Metin:"), metinKutusu);

    punto = new QDoubleSpinBox(this);
    punto->setObjectName(QStringLiteral("punto"));
    // Range and decimals are set before the value, which is fitted to them: a block of 80 points
    // opens as 72, and deger() then returns 72.
    punto->setRange(4, 72);
    punto->setDecimals(1);
    punto->setSuffix(tr(" punto"));
    punto->setValue(blok.punto);
    form->addRow(tr("Boyut:"), punto);

    kalin = new QCheckBox(tr("Kalın"), this);
    kalin->setObjectName(QStringLiteral("kalin"));
    kalin->setChecked(blok.kalin);
    form->addRow(QString(), kalin);

    hizaSecimi = new QComboBox(this);
    hizaSecimi->setObjectName(QStringLiteral("hizaSecimi"));
    hizaSecimi->addItems({tr("Sola"), tr("Ortaya"), tr("Sağa")});
    // Centre is tested first, then right; flags with neither, such as justified, show as "Sola".
    hizaSecimi->setCurrentIndex((blok.hiza & Qt::AlignHCenter) ? 1 : (blok.hiza & Qt::AlignRight) ? 2 : 0);
    form->addRow(tr("Hizalama:"), hizaSecimi);

    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(dugmeler(this));
}

MetinBlogu MetinBloguDuzenleyici::deger() const
{
    MetinBlogu b = m_ilk;
    b.metin = metinKutusu->toPlainText();
    b.punto = punto->value();
    b.kalin = kalin->isChecked();
    const Qt::Alignment yatay[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment eski = b.hiza;
    // Only the horizontal part is replaced: left and top with "Sağa" chosen gives right and top.
    // The clamp keeps an index of -1 (nothing selected) inside the array. A block with no vertical
    // flag gets centred vertically, but only if the choice changed, since otherwise the old flags
    // are put back below.
    b.hiza = yatay[std::clamp(hizaSecimi->currentIndex(), 0, 2)] | (eski & Qt::AlignVertical_Mask);
    if (!(b.hiza & Qt::AlignVertical_Mask))
        b.hiza |= Qt::AlignVCenter;
    // An unchanged alignment keeps its exact flags.
    if (hizaSecimi->currentIndex() == ((eski & Qt::AlignHCenter) ? 1 : (eski & Qt::AlignRight) ? 2 : 0))
        b.hiza = eski;
    return b;
}
