// The main window as desktop editors work: a menu bar above the window's
// panel with every command and its keys, a status bar below it that names the
// file and marks unsaved work, the files opened last, and the table's cells
// typed in place.

#include "app/MainFrmu.h"

#include "app/BelgeKomutlari.h"
#include "app/OkuyucuCiktisi.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "common/Komut.h"
#include "dialogs/Hakkinda.h"
#include "document/CiktiKorumasi.h"
#include "document/FmtError.h"
#include "print/FrmYazdiru.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>

namespace {

// How long a message of the status bar stays: long enough to be read, short
// enough not to be taken for the state of the document.
constexpr int MesajSuresi = 5000;

const QString SonAcilanAnahtari = QStringLiteral("sonAcilanlar");

// The program's settings file of the user (~/.config/Velmora/velmora-fmt.conf
// on Linux); the tests point QSettings at a folder of their own.
std::unique_ptr<QSettings> ayarlar()
{
    return std::make_unique<QSettings>(QStringLiteral("Velmora"), QStringLiteral("velmora-fmt"));
}

QStringList kayitliSonAcilanlar()
{
    return ayarlar()->value(SonAcilanAnahtari).toStringList();
}

void sonAcilanlariYaz(const QStringList &liste)
{
    auto a = ayarlar();
    if (liste.isEmpty())
        a->remove(SonAcilanAnahtari);
    else
        a->setValue(SonAcilanAnahtari, liste);
}

// The desktop's own key for a command; where the platform names none (some
// platforms have no "Save As" or "Quit" key), the one the Linux desktops use.
QKeySequence standartTus(QKeySequence::StandardKey anahtar, const QKeySequence &yedek)
{
    const QKeySequence tus(anahtar);
    return tus.isEmpty() ? yedek : tus;
}

QAction *eylem(QObject *ebeveyn, const QString &ad, const QKeySequence &tus = {})
{
    auto *a = new QAction(ad, ebeveyn);
    if (!tus.isEmpty())
        a->setShortcut(tus);
    return a;
}

} // namespace

void TMainFrm::menuleriKur()
{
    // ---- The window around the main panel -------------------------------
    menuCubugu = new QMenuBar(this);
    durumCubugu = new QStatusBar(this);
    // A fixed window: no grip to resize it by.
    durumCubugu->setSizeGripEnabled(false);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->setMenuBar(menuCubugu);
    duzen->addWidget(govde);
    duzen->addWidget(durumCubugu);
    // The window takes the size of the three and keeps it.
    duzen->setSizeConstraint(QLayout::SetFixedSize);

    dosyaEtiketi = new QLabel(durumCubugu);
    kayitEtiketi = new QLabel(durumCubugu);
    // Without the size grip nothing keeps the last text off the window's
    // edge: a few pixels of room on each side.
    for (QLabel *l : {kayitEtiketi, dosyaEtiketi}) {
        l->setContentsMargins(4, 0, 6, 0);
        durumCubugu->addPermanentWidget(l);
    }

    // ---- Dosya ------------------------------------------------------------
    // The keys are the desktop's own; none of them is one the window's
    // buttons or table already answer to.
    QMenu *dosya = menuCubugu->addMenu(tr("&Dosya"));
    yeniEylemi = eylem(this, tr("&Yeni Form"), standartTus(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    acEylemi = eylem(this, tr("&Aç..."), standartTus(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    farkliKaydetEylemi = eylem(this, tr("&Farklı Kaydet..."), standartTus(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    pdfEylemi = eylem(this, tr("&PDF Olarak Kaydet..."));
    yazdirEylemi = eylem(this, tr("Ya&zdır..."), standartTus(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)));
    cikisEylemi = eylem(this, tr("Çı&kış"), standartTus(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    hizliKaydetEylemi->setText(tr("&Kaydet"));
    dosya->addAction(yeniEylemi);
    dosya->addAction(acEylemi);
    sonAcilanlarMenusu = dosya->addMenu(tr("&Son Açılanlar"));
    dosya->addSeparator();
    dosya->addAction(hizliKaydetEylemi);
    dosya->addAction(farkliKaydetEylemi);
    dosya->addAction(BilgileriKaydet1);
    dosya->addSeparator();
    dosya->addAction(pdfEylemi);
    dosya->addAction(yazdirEylemi);
    dosya->addSeparator();
    dosya->addAction(cikisEylemi);

    connect(yeniEylemi, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(acEylemi, &QAction::triggered, this, [this] { Button2Click(); });
    connect(farkliKaydetEylemi, &QAction::triggered, this, [this] { BitBtn1Click(); });
    connect(pdfEylemi, &QAction::triggered, this, [this] { pdfKaydet(); });
    connect(yazdirEylemi, &QAction::triggered, this, [this] { yazdir(); });
    connect(cikisEylemi, &QAction::triggered, this, [this] { BitBtn2Click(); });
    // Built as it opens, so that it shows the list as it is now.
    connect(sonAcilanlarMenusu, &QMenu::aboutToShow, this, [this] {
        sonAcilanlarMenusu->clear();
        const QStringList liste = sonAcilanlar();
        for (int i = 0; i < liste.size(); ++i) {
            const QString ad = liste[i];
            // "&1 sınav.fmt": the number is the key that picks it.
            QAction *a = sonAcilanlarMenusu->addAction(
                QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(ad).fileName().replace(u'&', QStringLiteral("&&"))));
            a->setToolTip(QDir::toNativeSeparators(ad));
            a->setStatusTip(QDir::toNativeSeparators(ad));
            connect(a, &QAction::triggered, this, [this, ad] { sonAcilaniAc(ad); });
        }
        if (liste.isEmpty())
            sonAcilanlarMenusu->addAction(tr("(boş)"))->setEnabled(false);
        sonAcilanlarMenusu->addSeparator();
        QAction *temizle = sonAcilanlarMenusu->addAction(tr("Listeyi Temizle"));
        temizle->setEnabled(!liste.isEmpty());
        connect(temizle, &QAction::triggered, this, [] { sonAcilanlariYaz({}); });
    });
    sonAcilanlarMenusu->setToolTipsVisible(true);

    // ---- Düzen ------------------------------------------------------------
    QMenu *duzenMenusu = menuCubugu->addMenu(tr("D&üzen"));
    duzenMenusu->addAction(geriAlEylemi);
    duzenMenusu->addAction(yineleEylemi);
    duzenMenusu->addSeparator();
    // The row commands are the table's popup items themselves: the same keys,
    // acting while the table has the focus, and from here at any time.
    duzenMenusu->addAction(SatrEkle1);
    duzenMenusu->addAction(SatrSil1);

    // Undo and redo name the step they take back or do again.
    const auto gecmisiYaz = [this] {
        geriAlEylemi->setText(adimlar->canUndo() ? tr("&Geri Al: %1").arg(adimlar->undoText()) : tr("&Geri Al"));
        yineleEylemi->setText(adimlar->canRedo() ? tr("&Yinele: %1").arg(adimlar->redoText()) : tr("&Yinele"));
        geriAlEylemi->setEnabled(adimlar->canUndo());
        yineleEylemi->setEnabled(adimlar->canRedo());
    };
    connect(adimlar, &QUndoStack::indexChanged, this, gecmisiYaz);
    connect(adimlar, &QUndoStack::cleanChanged, this, gecmisiYaz);
    gecmisiYaz();

    // ---- Görünüm ------------------------------------------------------------
    QMenu *gorunum = menuCubugu->addMenu(tr("&Görünüm"));
    tasarimEylemi = eylem(this, tr("&Tasarım"), QKeySequence(Qt::CTRL | Qt::Key_T));
    okuyucuEylemi = eylem(this, tr("&Okuyucu Çıktısını Aç..."));
    QAction *durumGoster = eylem(this, tr("&Durum Çubuğu"));
    durumGoster->setCheckable(true);
    durumGoster->setChecked(true);
    gorunum->addAction(tasarimEylemi);
    gorunum->addAction(okuyucuEylemi);
    gorunum->addSeparator();
    gorunum->addAction(durumGoster);
    connect(tasarimEylemi, &QAction::triggered, this, [this] { SpeedButton2->click(); });
    connect(okuyucuEylemi, &QAction::triggered, this,
            [this] { komut(this, [this] { okuyucuCiktisiniAc(this, belge, m_dosyaAdi); }); });
    connect(durumGoster, &QAction::toggled, durumCubugu, &QWidget::setVisible);

    // ---- Yardım -----------------------------------------------------------
    QMenu *yardim = menuCubugu->addMenu(tr("&Yardım"));
    // F1 is answered by the program everywhere (over dialogs and the design
    // window too); the item only names the key, so that it is not claimed
    // twice.
    yardimEylemi = eylem(this, tr("Kısayollar ve Yardım") + QStringLiteral("\tF1"));
    hakkindaEylemi = eylem(this, tr("&Hakkında"));
    yardim->addAction(yardimEylemi);
    yardim->addAction(hakkindaEylemi);
    for (QAction *a : {yardimEylemi, hakkindaEylemi})
        connect(a, &QAction::triggered, this, [this] {
            Hakkinda pencere(this);
            pencere.exec();
        });

    for (QAction *a : {yeniEylemi, acEylemi, farkliKaydetEylemi, yazdirEylemi, cikisEylemi, tasarimEylemi}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    // ---- Status bar -----------------------------------------------------------
    connect(adimlar, &QUndoStack::cleanChanged, this, [this] { durumuYaz(); });
    // A step done, undone or done again says what it was.
    connect(adimlar, &QUndoStack::indexChanged, this, [this, onceki = adimlar->index()](int simdiki) mutable {
        durumuYaz();
        if (simdiki == onceki + 1)
            durumCubugu->showMessage(adimlar->text(onceki), MesajSuresi);
        else if (simdiki == onceki - 1)
            durumCubugu->showMessage(tr("Geri alındı: %1").arg(adimlar->text(simdiki)), MesajSuresi);
        onceki = simdiki;
    });
    durumuYaz();
    // The window's size is known now, not only once it is shown: it is
    // centred on the screen before it first appears.
    duzen->activate();

    // ---- The table's cells, typed in place ---------------------------------
    // A double click, F2 or typing over a cell edits it; each edit is one
    // step. Enter in the editor ends it, Escape drops it.
    tabloModeli->hucreDuzenle = [this](int satir, int sutun, const QString &metin) {
        // A cell is one value of one FMT line: line breaks would split it.
        QString temiz = metin;
        temiz.remove(u'\r').remove(u'\n');
        adim(tr("Hücre düzenle"), [&] {
            if (satir >= belge.Satirlar.size())
                return;
            TabloSatiri &h = belge.Satirlar[satir];
            h.setHucre(sutun, temiz);
            // The length follows the cells, as it does for a row read from a
            // file. A row being filled in may not have its numbers yet: it
            // counts no characters meanwhile (the rows after it start where
            // it does), and its marks say what is missing.
            long long uzunluk = 0;
            try {
                uzunluk = alanUzunlugu(h);
            } catch (const FmtError &) {
                uzunluk = 0;
            }
            h.setSayi(SutUzunluk, uzunluk);
            BaslangiclariHesapla(belge);
        });
    };
    RzStringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
    // Ctrl+Insert appends a row and leaves the current row where the user
    // put it, so that "Satır Sil" right after it still takes the row chosen.
    // The new row is brought into view only as far as the current one stays
    // in view too: a row deleted must be a row the user sees.
    connect(SatrEkle1, &QAction::triggered, this, [this] {
        const int son = tabloModeli->rowCount() - 1;
        if (son < 0)
            return;
        RzStringGrid1->scrollTo(tabloModeli->index(son, SutAlanAdi));
        const QModelIndex gecerli = RzStringGrid1->currentIndex();
        if (gecerli.isValid())
            RzStringGrid1->scrollTo(gecerli);
    });
}

void TMainFrm::durumuYaz()
{
    if (m_dosyaAdi.isEmpty()) {
        dosyaEtiketi->setText(tr("Kaydedilmemiş form"));
        dosyaEtiketi->setToolTip({});
    } else {
        dosyaEtiketi->setText(QFileInfo(m_dosyaAdi).fileName());
        dosyaEtiketi->setToolTip(QDir::toNativeSeparators(m_dosyaAdi));
    }
    const bool kirli = !adimlar->isClean();
    kayitEtiketi->setText(kirli ? tr("● Kaydedilmemiş değişiklikler") : QString());
    kayitEtiketi->setVisible(kirli);
}

void TMainFrm::kayitBildir()
{
    sonAcilanlaraEkle(m_dosyaAdi);
    durumCubugu->showMessage(tr("Kaydedildi: %1").arg(QDir::toNativeSeparators(m_dosyaAdi)), MesajSuresi);
}

void TMainFrm::disaAktarmaBildir(const QString &dosya)
{
    durumCubugu->showMessage(tr("Kaydedildi: %1").arg(QDir::toNativeSeparators(QFileInfo(dosya).absoluteFilePath())),
                             MesajSuresi);
}

QStringList TMainFrm::sonAcilanlar() const
{
    return kayitliSonAcilanlar();
}

void TMainFrm::sonAcilanlaraEkle(const QString &ad)
{
    if (!ad.isEmpty()) {
        const QString yol = QFileInfo(ad).absoluteFilePath();
        QStringList liste = kayitliSonAcilanlar();
        liste.removeAll(yol);
        liste.prepend(yol);
        while (liste.size() > EnFazlaSonAcilan)
            liste.removeLast();
        sonAcilanlariYaz(liste);
    }
    durumuYaz();
}

void TMainFrm::sonAcilaniAc(const QString &ad)
{
    if (!QFileInfo(ad).isFile()) {
        // Gone (moved, deleted, on a drive not there now): said once, and the
        // list forgets it.
        QStringList liste = kayitliSonAcilanlar();
        liste.removeAll(ad);
        sonAcilanlariYaz(liste);
        komut(this, [&] {
            throw FmtError(tr("\"%1\" bulunamadı; Son Açılanlar listesinden çıkarıldı").arg(QDir::toNativeSeparators(ad)));
        });
        return;
    }
    if (!degisiklikleriSor())
        return;
    QString notMesaji;
    komut(this, [&] { notMesaji = dosyayiYukle(ad); });
    belgeyiGoster();
    notUyarisiGoster(notMesaji);
}

void TMainFrm::pdfKaydet()
{
    komut(this, [this] {
        // The sheet as a save would write it; the document itself is not
        // touched.
        FmtDocument kopya = belge;
        TablodanMetinOlustur(kopya);
        TasarimModeli model;
        tasarimiYukle(kopya.Metin, model);
        QString oneri = belge.EdtFormAd.trimmed();
        oneri.replace(u'/', u'_').replace(u'\\', u'_');
        const QDir fmt(ProgDizin + QStringLiteral("fmt"));
        QFileDialog dlg(this, tr("PDF Olarak Kaydet"), fmt.exists() ? fmt.path() : QString(),
                        QStringLiteral("PDF (*.pdf)"));
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(QStringLiteral("pdf"));
        if (!oneri.isEmpty())
            dlg.selectFile(oneri + QStringLiteral(".pdf"));
        if (dlg.exec() != QDialog::Accepted)
            return;
        const QString dosya = dlg.selectedFiles().value(0);
        if (dosya.isEmpty())
            return;
        // Never over the open form or its notes file.
        CiktiKorumasi().form(m_dosyaAdi).cikti(dosya).denetle();
        yazdirma::pdfKaydet(sayfaCiktisi::tasarimSayfasi(model, model.ayar()), dosya);
        durumCubugu->showMessage(tr("PDF kaydedildi: %1").arg(QDir::toNativeSeparators(dosya)), MesajSuresi);
    });
}

void TMainFrm::yazdir()
{
    komut(this, [this] {
        FmtDocument kopya = belge;
        TablodanMetinOlustur(kopya);
        TasarimModeli model;
        tasarimiYukle(kopya.Metin, model);
        // The preview shows the page first; its print button prints.
        yazdirma::onizle(sayfaCiktisi::tasarimSayfasi(model, model.ayar()), this);
    });
}
