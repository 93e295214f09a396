#pragma once

#include "sheet/TasarimModeli.h"
#include "document/FmtDocument.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;
class QPushButton;
class QToolButton;
class SatirModeli;
class SatirTablosu;
class TFrmilkSatir;
class QUndoStack;

// The main window: holds the FMT document for the whole run, offers the
// program's commands as large buttons and shows the document's header fields
// and line table.
class TMainFrm : public QWidget
{
    Q_OBJECT

public:
    // Runs FormCreate: the working folder, its "fmt" folder and the table set-up.
    explicit TMainFrm(QWidget *parent = nullptr);
    ~TMainFrm() override;

    // The design command: opens the design of the current document.
    void Button1Click();
    // The one way the design window is opened: over the design document,
    // with its caption (empty: the window's own), picture heights and form
    // name; the write-back goes into the document text as it closes.
    void tasarimPenceresiniAc(const QString &baslik, int izgaraYuksekligi, int seritYuksekligi);
    // What the new form dialog's Devam does: the form's name into the
    // document, the design document started with the form's settings and
    // header, the design window opened over the still open dialog.
    void yeniFormaBagla(TFrmilkSatir &dlg);

    // Pushes the document's header strings into the header fields and
    // refreshes the line table from the document's rows. Every command calls
    // it when it ends, also when it failed, so partial results show.
    void belgeyiGoster();

    // ---- Commands of the window (each runs as one user command) ----------
    void Button2Click();            // "FMT Aç": open an FMT file
    void BitBtn1Click();            // "Kaydet": save the document as an FMT file
    void SpeedButton1Click();       // "Yeni Form"
    void BitBtn2Click();            // "Kapat"
    void SatrEkle1Click();          // "Satır Ekle"
    void SatrSil1Click();           // "Satır Sil"
    void RzStringGrid1RowMoved(int kaynak, int hedef);
    void BilgileriKaydet1Click();   // "Bilgileri Kaydet": the field summary

    // Runs FormShow once, before the window first becomes visible.
    void setVisible(bool visible) override;

    // Ctrl+S: saves to the file that was opened or last saved, without a
    // dialog; with the save dialog while the document has no file yet.
    void hizliKaydet();

    // What "Kaydet" of the menu and Ctrl+S do, for any window that offers a
    // save of the main window's document (the design window's Ctrl+S): to
    // the file that was opened or last saved, with the save dialog while
    // there is none. True only when the file was written.
    bool kaydet();

    // The files opened or saved last, the latest first, at most
    // EnFazlaSonAcilan of them; kept in the program's settings.
    static constexpr int EnFazlaSonAcilan = 8;
    QStringList sonAcilanlar() const;
    // "Son Açılanlar": opens one of them as "FMT Aç" would (asking about
    // unsaved work first); a file that is gone is said so and leaves the list.
    void sonAcilaniAc(const QString &ad);

    // ---- State ------------------------------------------------------------
    // The document; its header strings always equal the header fields (edits
    // of the fields are copied into it as they happen).
    FmtDocument belge;
    // The design of the document as the design command last opened it: its
    // form settings, line records, areas and undo history (filled afresh at
    // every opening).
    TasarimModeli tasarim;
    QString Edit1;                  // the file named on the command line
    // The folder the dialogs start from, ending with a separator (see
    // programKlasoru() in common/ProgDizin.h); fixed when the window is made.
    QString ProgDizin;

    // ---- Components ---------------------------------------------------------
    QToolButton *SpeedButton1 = nullptr;   // "Yeni Form"
    QToolButton *SpeedButton2 = nullptr;   // "Tasarım"
    QToolButton *SpeedButton3 = nullptr;   // "FMT Aç"
    QToolButton *BitBtn1 = nullptr;        // "Kaydet"
    QToolButton *BitBtn2 = nullptr;        // "Kapat"
    QPushButton *Button1 = nullptr;        // hidden "Form Tasarla"
    QPushButton *Button2 = nullptr;        // hidden "FMT AÇ"
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;              // "Form Adı:"
    QLabel *Label2 = nullptr;              // "TM Yeri:"
    QLabel *Label3 = nullptr;              // "TM Sayısı:"
    QLabel *Label4 = nullptr;              // "Sütun Sayısı:"
    QLineEdit *EdtFormAd = nullptr;
    QComboBox *EdtTMYer = nullptr;
    QLineEdit *EdtTMSayi = nullptr;
    QLineEdit *EdtSutSayi = nullptr;
    SatirTablosu *RzStringGrid1 = nullptr;
    SatirModeli *tabloModeli = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *SatrEkle1 = nullptr;
    QAction *SatrSil1 = nullptr;
    QAction *BilgileriKaydet1 = nullptr;

    // The document's history: one step per gesture. Its clean state is the
    // document as last opened or saved.
    QUndoStack *adimlar = nullptr;
    QAction *geriAlEylemi = nullptr;      // Ctrl+Z
    QAction *yineleEylemi = nullptr;      // Ctrl+Y, Ctrl+Shift+Z
    QAction *hizliKaydetEylemi = nullptr; // Ctrl+S

    // ---- Menus and status bar (above and below the main panel) -----------
    // The window's own widgets lie on govde, which keeps their fixed
    // client size and coordinates; the menu bar lies above it and the status
    // bar below, and the window grows by their heights.
    QWidget *govde = nullptr;
    QMenuBar *menuCubugu = nullptr;
    QStatusBar *durumCubugu = nullptr;
    QLabel *dosyaEtiketi = nullptr;       // the open file's name
    QLabel *kayitEtiketi = nullptr;       // the unsaved mark
    QMenu *sonAcilanlarMenusu = nullptr;
    QAction *yeniEylemi = nullptr;
    QAction *acEylemi = nullptr;
    QAction *farkliKaydetEylemi = nullptr;
    QAction *pdfEylemi = nullptr;
    QAction *yazdirEylemi = nullptr;
    QAction *cikisEylemi = nullptr;
    QAction *tasarimEylemi = nullptr;
    QAction *okuyucuEylemi = nullptr;
    QAction *yardimEylemi = nullptr;
    QAction *hakkindaEylemi = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Ctrl+Z and the redo keys in a header field reach the window's history
    // instead of the field's own.
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void bilesenleriKur();
    // The menu bar, the status bar and the table's editing in place
    // (MainFrmMenuleri.cpp).
    void menuleriKur();
    // The status bar's file name and unsaved mark, from the document's file
    // and the history's clean state.
    void durumuYaz();
    // A file was opened or saved: it goes to the top of "Son Açılanlar".
    void sonAcilanlaraEkle(const QString &ad);
    // A save has written the document's file: the status bar says so.
    void kayitBildir();
    // An export (the field summary) says where it went, as a save does.
    void disaAktarmaBildir(const QString &dosya);
    // Reads the named file into the document, as "FMT Aç" does once a file
    // is chosen. Returns what was said about its notes file (empty: nothing).
    QString dosyayiYukle(const QString &ad);
    // "PDF Olarak Kaydet" and "Yazdır": the sheet of the document as the
    // table shows it.
    void pdfKaydet();
    void yazdir();
    void FormCreate();
    void FormShow();
    // An opened file's header names its form: the form name field shows it.
    void formAdiniDosyadanAl();
    // The save dialog, set up afresh each time; an empty name when cancelled.
    QString kayitYeriSor(const QString &onerilenAd, int filtre);
    // Button1Click as a user command, then the refresh; one step.
    void tasarimKomutu();
    // The document as Ctrl+S inside the open design window last saved it:
    // when the design closes with nothing changed since, its step is the
    // saved state.
    std::optional<FmtDocument> m_tasarimdaKaydedilen;
    // After the design's step is on the history: puts the history's saved
    // state where that save left the file (onceDosyada: the state before the
    // step is the one saved) and forgets the save.
    void tasarimKaydiniYerlestir(bool onceDosyada);

    // Asks "Değişiklikler kaydedilsin mi?" when there is unsaved work; true
    // when the caller may go on (saved, or the changes are to be dropped).
    bool degisiklikleriSor();
    // After the document text was composed for a save: what the file would
    // lose that the text it is checked as cannot show, each as a line of the
    // save's question (nothing: nothing is lost).
    QStringList yazilmayanlar() const;
    // Composes and saves the document: with the save dialog when yerSor is
    // set or the document has no file yet. True only when the file was
    // written.
    bool kaydet(bool yerSor);
    // A file has been read into the document text: it is the document's file
    // now, and there is nothing unsaved and nothing to undo.
    void dosyaAcildi(const QString &ad);
    // The notes file of the form just read from `ad` into the document's
    // notes (the defaults when there is none); the message naming what of it
    // was ignored, empty when nothing was.
    QString notlariAc(const QString &ad);
    // Shows that message, if any, as a warning: the form itself is open.
    void notUyarisiGoster(const QString &mesaj);

    // Runs a gesture as a user command and records it as one step when it
    // changed what the user sees.
    void adim(const QString &ad, const std::function<void()> &is);
    // Records the change from once to the document as it is now.
    void adimiKaydet(const QString &ad, const FmtDocument &once);
    // Shows the document after a step of the history was undone or redone.
    void durumuGoster();
    // A header field was edited; typing in one field is one step.
    void baslikDegisti(QString FmtDocument::*alan, int no, const QString &metin);

    bool m_formShowCalisti = false;
    // The open dialog keeps the entry the user picked last.
    int m_acmaFiltresi = 0;
    // The file the document was opened from or last saved to; empty for a
    // new form.
    QString m_dosyaAdi;
    // The field lines of the file whose open stopped at a line it could not
    // read, until the document is saved or another one takes its place; -1
    // while the document came whole from its file (or has none).
    int m_durulanDosyaSatirlari = -1;
    // Edits of a header field merge into one step while this stays the same;
    // it moves on when the field is left, an item is picked or the history
    // is walked.
    int m_baslikOturumu = 0;
};
