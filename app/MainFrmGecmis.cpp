// The main window's history and its unsaved work: one undo step per gesture,
// the question before unsaved work is dropped, and the saves that answer it.

#include "app/MainFrmu.h"

#include "app/BelgeKomutlari.h"
#include "common/Komut.h"
#include "document/FmtDosyasi.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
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
    komut(this, [&] {
        // Composed first: the text follows the table even when the user
        // then cancels.
        TablodanMetinOlustur(belge);
        const QString ad = yerSor || m_dosyaAdi.isEmpty() ? kayitYeriSor(belge.EdtFormAd, 0) : m_dosyaAdi;
        if (ad.isEmpty())
            return;
        fmtDosyasiYaz(ad, belge.Metin);
        m_dosyaAdi = ad;
        adimlar->setClean();
        yazildi = true;
    });
    belgeyiGoster();
    return yazildi;
}

void TMainFrm::hizliKaydet()
{
    kaydet(false);
}

void TMainFrm::dosyaAcildi(const QString &ad)
{
    m_dosyaAdi = QFileInfo(ad).absoluteFilePath();
    // The steps belong to the document that was there before.
    adimlar->clear();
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
    if (!adimlar)
        return;
    // Steps of different fields never merge: ids 1 to 4.
    adimlar->push(new BelgeAdimi(
        tr("Başlık düzenle"), belge, once, [this](bool) { durumuGoster(); }, 1 + no,
        m_baslikOturumu));
}
