// The main window's file and row commands: open, save, new form, close, add,
// delete and move rows, and the field summary. Each gesture that changes the
// document is one step of the window's history.

#include "app/MainFrmu.h"

#include "app/BelgeKomutlari.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "common/Komut.h"
#include "document/AlanOzeti.h"
#include "document/CiktiKorumasi.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "document/NotKaydirma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QUndoStack>
#include <QWidget>

#include <algorithm>

namespace {

// The open dialog offers FMT and text files; the save dialog adds all files.
// The patterns stay out of sight, as the entries' names say it all.
// Built when asked, not at start-up, so they come in the chosen language.
QStringList AcmaFiltreleri()
{
    return {
        QCoreApplication::translate("TMainFrm", "FMT Dosyaları (*.fmt)"),
        QCoreApplication::translate("TMainFrm", "TXT Dosyaları (*.txt)"),
    };
}
QStringList KayitFiltreleri()
{
    return {
        QCoreApplication::translate("TMainFrm", "FMT dosyaları (*.FMT)"),
        QCoreApplication::translate("TMainFrm", "TXT Dosyaları (*.txt)"),
        QCoreApplication::translate("TMainFrm", "Tüm Dosyalar (*)"),
    };
}
// A name typed without an extension gets the one of the chosen entry, and the
// FMT one under "all files".
const QStringList KayitUzantilari = {QStringLiteral("FMT"), QStringLiteral("txt"), QStringLiteral("FMT")};

// The place of an entry the dialog reports; with the patterns hidden it
// reports the name alone.
int filtreSirasi(const QStringList &filtreler, const QString &secilen)
{
    for (int i = 0; i < filtreler.size(); ++i)
        if (filtreler[i] == secilen || filtreler[i].startsWith(secilen + QStringLiteral(" (")))
            return i;
    return -1;
}

} // namespace

void TMainFrm::tasarimKomutu()
{
    // All that one opening of the design window writes back is one step.
    m_tasarimdaKaydedilen.reset();
    const FmtDocument once = belge;
    const int oncekiAdim = adimlar->index();
    adim(tr("Tasarım"), [this] { Button1Click(); });
    tasarimKaydiniYerlestir(adimlar->index() != oncekiAdim && m_tasarimdaKaydedilen
                            && ayniGorunur(*m_tasarimdaKaydedilen, once));
}

void TMainFrm::tasarimKaydiniYerlestir(bool onceDosyada)
{
    // Ctrl+S in the design saves before the design's step is on the history,
    // so the save marked the state before it as the one on disk. Once the
    // step is there, the mark goes where the history meets the file: on the
    // step when the design closed as it was saved, before it when the design
    // went back to the state it was opened with (that save left it there),
    // and nowhere when the design was changed or undone after the save: no
    // state of the history is on disk then, and the form stays unsaved until
    // it is saved again.
    if (!m_tasarimdaKaydedilen)
        return;
    if (ayniGorunur(*m_tasarimdaKaydedilen, belge))
        adimlar->setClean();
    else if (!onceDosyada)
        adimlar->resetClean();
    m_tasarimdaKaydedilen.reset();
    durumuYaz();
}

void TMainFrm::Button2Click()
{
    if (!degisiklikleriSor())
        return;
    QString notMesaji;
    komut(this, [this, &notMesaji] {
        QFileDialog OD(this);
        OD.setOption(QFileDialog::DontUseNativeDialog);
        OD.setOption(QFileDialog::HideNameFilterDetails);
        OD.setAcceptMode(QFileDialog::AcceptOpen);
        OD.setFileMode(QFileDialog::ExistingFile);
        OD.setNameFilters(AcmaFiltreleri());
        OD.selectNameFilter(AcmaFiltreleri().at(m_acmaFiltresi));
        OD.setDirectory(ProgDizin + QStringLiteral("fmt"));
        if (OD.exec() != QDialog::Accepted)
            return;
        m_acmaFiltresi = std::max(0, filtreSirasi(AcmaFiltreleri(), OD.selectedNameFilter()));
        notMesaji = dosyayiYukle(OD.selectedFiles().value(0));
    });
    belgeyiGoster();
    notUyarisiGoster(notMesaji);
}

QString TMainFrm::dosyayiYukle(const QString &ad)
{
    belge.Metin.clear();
    belge.Metin = fmtDosyasiOku(ad);
    // Read: this is the document now, even if its lines then fail to
    // convert (what is on disk is what the user has).
    dosyaAcildi(ad);
    const QString notMesaji = notlariAc(ad);
    formAdiniDosyadanAl();
    try {
        dosyaMetniniAktar(belge);
    } catch (const FmtError &e) {
        // The table shows every line, the one that stopped the open too: the
        // box says where it is, and a save that would write fewer field
        // lines than the file has asks first.
        m_durulanDosyaSatirlari = int(belge.Metin.size()) - 1;
        if (e.satir() < 1)
            throw;
        throw FmtError(tr("\"%1\" dosyasının %2. satırı okunamadı: %3")
                           .arg(QDir::toNativeSeparators(ad), QString::number(e.satir()), e.mesaj()),
                       e.satir());
    }
    return notMesaji;
}

QString TMainFrm::kayitYeriSor(const QString &onerilenAd, int filtre)
{
    QFileDialog SD(this);
    SD.setOption(QFileDialog::DontUseNativeDialog);
    SD.setOption(QFileDialog::HideNameFilterDetails);
    SD.setAcceptMode(QFileDialog::AcceptSave);
    SD.setFileMode(QFileDialog::AnyFile);
    SD.setNameFilters(KayitFiltreleri());
    SD.setDirectory(ProgDizin + QStringLiteral("fmt"));
    // The entry first: choosing an entry rewrites the extension of a name
    // already in the box.
    SD.selectNameFilter(KayitFiltreleri().at(filtre));
    SD.setDefaultSuffix(KayitUzantilari.at(filtre));
    connect(&SD, &QFileDialog::filterSelected, &SD, [&SD](const QString &secilen) {
        const int i = filtreSirasi(KayitFiltreleri(), secilen);
        if (i >= 0)
            SD.setDefaultSuffix(KayitUzantilari.at(i));
    });
    SD.selectFile(onerilenAd);
    if (SD.exec() != QDialog::Accepted)
        return {};
    return SD.selectedFiles().value(0);
}

void TMainFrm::BitBtn1Click()
{
    // The button always offers the dialog; Ctrl+S saves where the file is.
    kaydet(true);
}

void TMainFrm::SpeedButton1Click()
{
    if (!degisiklikleriSor())
        return;
    const FmtDocument once = belge;
    // The new form is a document of its own from the start: it has no file
    // until the user picks one, so that a Ctrl+S in its design asks where
    // instead of writing over the file of the form before it.
    const QString eskiDosya = m_dosyaAdi;
    const int eskiDurulan = m_durulanDosyaSatirlari;
    m_dosyaAdi.clear();
    m_durulanDosyaSatirlari = -1;
    m_tasarimdaKaydedilen.reset();
    durumuYaz();
    komut(this, [this] {
        belge.satirSayisiniAyarla(1);
        belge.EdtTMSayi.clear();
        belge.Metin.clear();
        belge.notlar = {};
        belgeyiGoster();
        Button1Click();
    });
    belgeyiGoster();
    // Closing the design window always writes at least the header back; an
    // empty text means the new form dialog was given up, and the document
    // the user had is put back as it was.
    if (belge.Metin.isEmpty()) {
        belge = once;
        m_dosyaAdi = eskiDosya;
        m_durulanDosyaSatirlari = eskiDurulan;
        m_tasarimdaKaydedilen.reset();
        belgeyiGoster();
        durumuYaz();
        return;
    }
    // Undone, the old document goes back to its file; done again, the new
    // form has the file a save in its design gave it, or none.
    const QString yeniDosya = m_dosyaAdi;
    adimlar->push(new BelgeAdimi(tr("Yeni Form"), belge, once, [this, eskiDosya, yeniDosya](bool geriAlindi) {
        m_dosyaAdi = geriAlindi ? eskiDosya : yeniDosya;
        durumuGoster();
    }));
    // The state before the step is the other form's: never the new one's file.
    tasarimKaydiniYerlestir(false);
}

void TMainFrm::BitBtn2Click()
{
    komut(this, [this] { close(); });
}

void TMainFrm::SatrEkle1Click()
{
    adim(tr("Satır ekle"), [this] { tabloModeli->satirEkle(); });
}

void TMainFrm::SatrSil1Click()
{
    adim(tr("Satır sil"), [this] {
        tabloModeli->yenile();
        const int R = belge.satirSayisi();
        if (R <= 2) {
            // The only data row is emptied, never removed: the table keeps
            // one row to show and to compose.
            if (R == 2)
                tabloModeli->satiriBosalt(0);
            return;
        }
        const QModelIndex gecerli = RzStringGrid1->currentIndex();
        const int c = std::max(0, gecerli.row());
        tabloModeli->satirSil(c);
        // The current row stays where it was: it now holds the row that
        // moved up (or, after the last row, the new last one), so a second
        // "Satır Sil" takes that row, not the one above it, which is where
        // the view alone would put the current row.
        const int yeni = std::min(c, tabloModeli->rowCount() - 1);
        RzStringGrid1->selectionModel()->setCurrentIndex(
            tabloModeli->index(yeni, std::max(0, gecerli.column())),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

void TMainFrm::RzStringGrid1RowMoved(int kaynak, int hedef)
{
    // The table has moved the row already; the state before the gesture is
    // the same rows with that one put back.
    FmtDocument once = belge;
    if (hedef >= 0 && hedef < once.Satirlar.size() && kaynak >= 0 && kaynak < once.Satirlar.size()) {
        once.Satirlar.move(hedef, kaynak);
        notlariSatirTasindi(once.notlar, hedef + 1, kaynak + 1);
    }
    komut(this, [this] { BaslangiclariHesapla(belge); });
    belgeyiGoster();
    adimiKaydet(tr("Satır taşı"), once);
}

void TMainFrm::BilgileriKaydet1Click()
{
    komut(this, [this] {
        const QString ad = kayitYeriSor(belge.EdtFormAd + QStringLiteral("_sbl"), 1);
        if (ad.isEmpty())
            return;
        // Never over the open form or its notes file.
        CiktiKorumasi().form(m_dosyaAdi).cikti(ad).denetle();
        fmtDosyasiYaz(ad, alanOzeti(belge));
        disaAktarmaBildir(ad);
    });
    belgeyiGoster();
}
