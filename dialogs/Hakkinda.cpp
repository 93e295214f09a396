/*
 * Builds the about window in one pass: the constructor stacks name, version, purpose, licence, a
 * shortcut table and the closing button in a vertical layout. The version comes from a build-time
 * macro through surum(). The shortcuts are shown as text only; nothing here binds a key, so the
 * table must be kept in step with the windows that handle them.
 */
#include "dialogs/Hakkinda.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef VM_SURUM
// Stands in when the build defines no VM_SURUM. A definition must be a quoted string literal,
// because QStringLiteral accepts nothing else.
#define VM_SURUM "0"
#endif

QString Hakkinda::surum()
{
    return QStringLiteral(VM_SURUM);
}

Hakkinda::Hakkinda(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Hakkında"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *duzen = new QVBoxLayout(this);
    // The layout sizes the window to its texts, whatever font the system
    // substitutes, and the user cannot drag it smaller than that.
    duzen->setSizeConstraint(QLayout::SetFixedSize);

    adEtiketi = new QLabel(QStringLiteral("Velmora FMT"), this);
    QFont buyuk = adEtiketi->font();
    buyuk.setBold(true);
    // Scaled from the label's own font so it follows the system size: 9 points become 13.5, hence
    // the fractional calls.
    buyuk.setPointSizeF(buyuk.pointSizeF() * 1.5);
    adEtiketi->setFont(buyuk);
    duzen->addWidget(adEtiketi);

    surumEtiketi = new QLabel(tr("Sürüm %1").arg(surum()), this);
    duzen->addWidget(surumEtiketi);

    auto *aciklama = new QLabel(tr("Optik okuyucu formlarının FMT dosyalarını hazırlar."), this);
    duzen->addWidget(aciklama);

    // Word wrap is off by default, so the line breaks in the text keep the window from growing as
    // wide as the whole notice.
    lisansEtiketi = new QLabel(tr("Bu program özgür yazılımdır: GNU Genel Kamu Lisansı'nın 3. sürümü\n"
                                  "ya da (seçiminize göre) daha sonraki bir sürümü altında dağıtılır\n"
                                  "(GPL-3.0-or-later). HİÇBİR GARANTİSİ YOKTUR."),
                               this);
    duzen->addWidget(lisansEtiketi);

    duzen->addSpacing(6);
    auto *baslik = new QLabel(tr("Klavye kısayolları"), this);
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    duzen->addWidget(baslik);

    // Key names stay untranslated except where they contain ordinary words, as with the mouse
    // wheel. A new entry needs no other change, since the loop below gives each pair its own row.
    const std::pair<QString, QString> kisayollar[] = {
        {QStringLiteral("F1"), tr("Bu pencere (her pencerede)")},
        {QStringLiteral("Ctrl+S"), tr("Kaydet")},
        {QStringLiteral("Ctrl+Z"), tr("Geri al")},
        {QStringLiteral("Ctrl+Y, Ctrl+Shift+Z"), tr("Yinele")},
        {QStringLiteral("Delete"), tr("Seçili alanı sil (tasarım penceresi)")},
        {tr("Ctrl+fare tekerleği"), tr("Yakınlaştır / uzaklaştır (tasarım penceresi)")},
        {QStringLiteral("Ctrl++, Ctrl+-"), tr("Yakınlaştır, uzaklaştır (tasarım penceresi)")},
        {QStringLiteral("Ctrl+0"), tr("Gerçek boyut, %100 (tasarım penceresi)")},
        {QStringLiteral("Ctrl+Insert"), tr("Satır ekle (satır tablosu)")},
        {QStringLiteral("Ctrl+Delete"), tr("Satır sil (satır tablosu)")},
        {QStringLiteral("Ctrl+B"), tr("Bilgileri kaydet (satır tablosu)")},
    };
    auto *tablo = new QGridLayout;
    tablo->setHorizontalSpacing(16);
    int satir = 0;
    for (const auto &[tus, is] : kisayollar) {
        auto *tusEtiketi = new QLabel(tus, this);
        tusEtiketi->setFont(kalin);
        tablo->addWidget(tusEtiketi, satir, 0);
        tablo->addWidget(new QLabel(is, this), satir, 1);
        ++satir;
    }
    duzen->addLayout(tablo);

    auto *dugmeler = new QDialogButtonBox(this);
    // AcceptRole makes a click emit accepted(), which closes the dialog; as the default button it
    // also answers Enter.
    tamamDugmesi = dugmeler->addButton(tr("Tamam"), QDialogButtonBox::AcceptRole);
    tamamDugmesi->setDefault(true);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    duzen->addWidget(dugmeler);
}
