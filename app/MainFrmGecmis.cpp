// The main window's history and its unsaved work: one undo step per gesture,
// the question before unsaved work is dropped, and the saves that answer it.

#include "app/MainFrmu.h"

#include "app/BelgeKomutlari.h"
#include "common/Komut.h"
#include "app/SatirModeli.h"
#include "document/Denetim.h"
#include "document/FmtDosyasi.h"
#include "document/FmtSatiri.h"
#include "document/NotDosyasi.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QUndoStack>

namespace {

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z: the keys of the window's history.
bool gecmisTusu(const QKeyEvent *tus)
{
    const Qt::KeyboardModifiers tuslar = tus->modifiers() & ~Qt::KeypadModifier;
    if (tus->key() == Qt::Key_Z)
        return tuslar == Qt::ControlModifier || tuslar == (Qt::ControlModifier | Qt::ShiftModifier);
    if (tus->key() == Qt::Key_Y)
        return tuslar == Qt::ControlModifier;
    return false;
}

// What a save is about to write that the user should hear of first: a header
// that the save changes by itself, then the problems of the text written.
// `eski` is the document text before the save composed it again.
QStringList kayitSorunlari(const QStringList &eski, const QStringList &yeni)
{
    QStringList sonuc;
    if (!eski.isEmpty() && !yeni.isEmpty()) {
        const QString baslik = baslikKayitSorunu(eski.first(), yeni.first());
        if (!baslik.isEmpty())
            sonuc << baslik;
    }
    QSet<QString> gorulen(sonuc.cbegin(), sonuc.cend());
    for (const Sorun &s : formuDenetle(yeni))
        if (const QString metin = s.metin(); !gorulen.contains(metin)) {
            gorulen.insert(metin);
            sonuc << metin;
        }
    return sonuc;
}

// Lists what the save is about to write wrongly or change and asks "Yine de
// kaydet" / "Vazgeç"; true when the save may go on (nothing to tell, or the
// user wants it written all the same).
bool sorunluKayitSor(QWidget *ebeveyn, const QStringList &sorunlar)
{
    if (sorunlar.isEmpty())
        return true;
    // The box shows a screenful; the rest is behind "Show Details".
    constexpr int Gosterilen = 12;
    QStringList maddeler;
    for (int i = 0; i < sorunlar.size() && i < Gosterilen; ++i)
        maddeler << QStringLiteral("• ") + sorunlar[i];
    if (sorunlar.size() > Gosterilen)
        maddeler << QCoreApplication::translate("TMainFrm", "… ve %1 sorun daha").arg(sorunlar.size() - Gosterilen);
    QMessageBox kutu(QMessageBox::Warning, QStringLiteral("Velmora FMT"),
                     QCoreApplication::translate("TMainFrm", "Formda okuyucunun yanlış okuyabileceği ya da kaydedilince değişecek yerler "
                                    "var. Yine de kaydedilsin mi?"),
                     QMessageBox::NoButton, ebeveyn);
    kutu.setObjectName(QStringLiteral("sorunluKayit"));
    kutu.setInformativeText(maddeler.join(u'\n'));
    if (sorunlar.size() > Gosterilen)
        kutu.setDetailedText(sorunlar.join(u'\n'));
    QPushButton *kaydetDugmesi = kutu.addButton(QCoreApplication::translate("TMainFrm", "Yine de kaydet"), QMessageBox::AcceptRole);
    QPushButton *vazgecDugmesi = kutu.addButton(QCoreApplication::translate("TMainFrm", "Vazgeç"), QMessageBox::RejectRole);
    // Enter does not write a form with problems by habit.
    kutu.setDefaultButton(vazgecDugmesi);
    kutu.setEscapeButton(vazgecDugmesi);
    kutu.exec();
    return kutu.clickedButton() == kaydetDugmesi;
}

} // namespace

bool TMainFrm::eventFilter(QObject *nesne, QEvent *olay)
{
    // A header field would undo its own typing, key by key, with a history of
    // its own beside the window's, where the same typing is already one step.
    // The field lets these keys pass, so there is one history: Ctrl+Z in a
    // field takes back the whole typing of the field, then the steps before.
    if (olay->type() == QEvent::ShortcutOverride || olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        if (gecmisTusu(tus)) {
            if (olay->type() == QEvent::ShortcutOverride) {
                // Not claimed: the window's shortcut runs.
                olay->ignore();
            } else {
                // Nothing to undo or redo: the field must not do it instead.
                olay->accept();
            }
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TMainFrm::closeEvent(QCloseEvent *event)
{
    if (degisiklikleriSor())
        event->accept();
    else
        event->ignore();
}

bool TMainFrm::degisiklikleriSor()
{
    if (adimlar->isClean())
        return true;
    QMessageBox kutu(QMessageBox::Warning, QStringLiteral("Velmora FMT"),
                     tr("Değişiklikler kaydedilsin mi?"), QMessageBox::NoButton, this);
    QPushButton *kaydetDugmesi = kutu.addButton(tr("Kaydet"), QMessageBox::AcceptRole);
    QPushButton *kaydetmeDugmesi = kutu.addButton(tr("Kaydetme"), QMessageBox::DestructiveRole);
    QPushButton *vazgecDugmesi = kutu.addButton(tr("Vazgeç"), QMessageBox::RejectRole);
    kutu.setDefaultButton(kaydetDugmesi);
    // Escape and the box's close button keep the work and go nowhere.
    kutu.setEscapeButton(vazgecDugmesi);
    kutu.exec();
    if (kutu.clickedButton() == kaydetDugmesi)
        return kaydet(false);
    return kutu.clickedButton() == kaydetmeDugmesi;
}

bool TMainFrm::kaydet(bool yerSor)
{
    bool yazildi = false;
    QString resimUyarisi;
    komut(this, [&] {
        // Composed first: the text follows the table even when the user
        // then cancels.
        const QStringList eski = belge.Metin;
        TablodanMetinOlustur(belge);
        // Problems are asked about once, before anything else: "Vazgeç"
        // leaves the file as it was. Field lines the save would not write
        // at all come first.
        if (!sorunluKayitSor(this, yazilmayanlar() + kayitSorunlari(eski, belge.Metin)))
            return;
        const QString ad = yerSor || m_dosyaAdi.isEmpty() ? kayitYeriSor(belge.EdtFormAd, 0) : m_dosyaAdi;
        if (ad.isEmpty())
            return;
        // The form and its notes file, as a pair; the pictures copied
        // beside the form are named by their copies from now on.
        const NotluKayit kayit = formuNotlariylaYaz(ad, belge.Metin, belge.notlar);
        belge.notlar = kayit.notlar;
        resimUyarisi = kayit.mesaj();
        m_dosyaAdi = QFileInfo(ad).absoluteFilePath();
        // The file now holds what the table holds.
        m_durulanDosyaSatirlari = -1;
        adimlar->setClean();
        yazildi = true;
    });
    belgeyiGoster();
    if (yazildi)
        kayitBildir();
    // The form is saved; a picture that could not go along is said.
    notUyarisiGoster(resimUyarisi);
    return yazildi;
}

QStringList TMainFrm::yazilmayanlar() const
{
    QStringList sonuc;
    for (const Sorun &s : yazilmayanSatirlar(belge.Satirlar))
        sonuc << s.metin();
    // Only empty rows left out (the stopping line was an empty one), or
    // lines gone from the table by a design opened over it: the file as
    // opened is what the count is taken against.
    const int yazilan = int(belge.Metin.size()) - 1;
    if (sonuc.isEmpty() && m_durulanDosyaSatirlari > yazilan)
        sonuc << tr("Açılan dosyada %1 alan satırı vardı; kaydedilirse %2 alan satırı yazılır")
                     .arg(m_durulanDosyaSatirlari)
                     .arg(yazilan);
    return sonuc;
}

bool TMainFrm::kaydet()
{
    return kaydet(false);
}

void TMainFrm::hizliKaydet()
{
    kaydet();
}

void TMainFrm::dosyaAcildi(const QString &ad)
{
    m_dosyaAdi = QFileInfo(ad).absoluteFilePath();
    m_durulanDosyaSatirlari = -1;
    // The steps belong to the document that was there before.
    adimlar->clear();
    sonAcilanlaraEkle(m_dosyaAdi);
}

void TMainFrm::adim(const QString &ad, const std::function<void()> &is)
{
    const FmtDocument once = belge;
    komut(this, is);
    belgeyiGoster();
    adimiKaydet(ad, once);
}

void TMainFrm::adimiKaydet(const QString &ad, const FmtDocument &once)
{
    // A gesture that changed nothing to be seen (a design window closed
    // untouched, say) leaves no step and no unsaved work behind.
    if (ayniGorunur(once, belge))
        return;
    adimlar->push(new BelgeAdimi(ad, belge, once, [this](bool) { durumuGoster(); }));
}

void TMainFrm::durumuGoster()
{
    ++m_baslikOturumu;
    belgeyiGoster();
}

void TMainFrm::baslikDegisti(QString FmtDocument::*alan, int no, const QString &metin)
{
    if (belge.*alan == metin)
        return;
    FmtDocument once = belge;
    belge.*alan = metin;
    // The header bounds the rows: their marks follow the typing.
    if (tabloModeli)
        tabloModeli->sorunlariYenile();
    if (!adimlar)
        return;
    // Steps of different fields never merge: ids 1 to 4.
    adimlar->push(new BelgeAdimi(
        tr("Başlık düzenle"), belge, once, [this](bool) { durumuGoster(); }, 1 + no,
        m_baslikOturumu));
}
