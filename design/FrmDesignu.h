#pragma once

#include "design/Erteleme.h"
#include "sheet/AlanHesabi.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/TasarimModeli.h"

#include <QDialog>
#include <QRect>
#include <QSet>
#include <QStringList>

#include <functional>

class AlanKatmani;
class AlanListesi;
class QAction;
class QCheckBox;
class QPainter;
class QRectF;
class QFrame;
class QLabel;
class QMenu;
class QMouseEvent;
class QPushButton;
class QWheelEvent;
class QScrollArea;
class ResimKutusu;
class SorunPaneli;
class TControlHandler;
class QUndoStack;
class TasarimAraclari;

// The design window: a view and controller of one design document
// (sheet/TasarimModeli.h). It shows the answer sheet at 17 px per bubble cell
// and the document's areas on it, and turns every gesture into one command
// on the document's undo stack (Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo).
// The areas on screen follow the document; only while the frame drags does an
// area run ahead of it, until the release (or closing the window) makes the
// step.
//
// Everything on the sheet (grid, strips, rubber band, the areas' layer,
// selection frame) is a child of one content widget inside the scroll box
// `kutu`, placed in the coordinates of the unscrolled sheet surface: an area
// over cells i0..i1, j0..j1 lies at left 17(i0+1), top 17 j0 whatever the
// scroll position. The areas are not widgets: one layer (Alanlar) draws them
// all, and a click on one reaches the grid or the surface beneath, where the
// window asks the layer which area lies under the pointer.
//
// The design command of the main window opens it (app/TasarimKomutu.cpp):
// make it over a loaded document, give it the picture heights, run it; the
// write-back runs as it closes, however it closes.
class TFrmDesign : public QDialog
{
    Q_OBJECT

public:
    // Draws the green grid for the document's rows, shows the strip of its
    // side and every area it has.
    explicit TFrmDesign(TasarimModeli &belge, QWidget *parent = nullptr);
    ~TFrmDesign() override;

    // Heights of the grid picture and of both strip pictures, in pixels.
    void resimYukseklikleri(int izgara, int serit);

    // Receives the written-back document text when the window closes, however
    // it closes. The opener puts it into the main window's document.
    std::function<void(const QStringList &)> geriYazildi;

    // The form's name: "PDF Kaydet" proposes it as the file name.
    QString formAdi;

    // Saves the document this design belongs to with the design as it stands
    // (the opener's save); true when the file was written. Ctrl+S and the
    // toolbar's "Kaydet" call it.
    std::function<bool()> kaydet;

    // ---- The design and its undo steps ------------------------------------------
    TasarimModeli &model() { return *m_model; }
    QUndoStack *geriAlYigini() const { return m_geriAl; }
    // The current area number, kept by the model.
    int AktifAlanNo() const { return m_model->AktifAlanNo(); }

    // ---- Zoom --------------------------------------------------------------------
    // The sheet is shown at 50 % to 400 % in the steps of
    // geo::YakinlastirmaAdimlari (Ctrl + wheel around the pointer, Ctrl++ and
    // Ctrl+= in, Ctrl+- out, Ctrl+0 back to 100 %). The model keeps cells; the
    // widgets and areas of the sheet lie at the screen pixels of their sheet
    // rectangles.
    int yakinlastirma() const { return m_yuzde; }
    double olcek() const { return m_olcek; }
    // Zooms to `yuzde` (kept within 50..400) so that the sheet point under
    // `odak` (viewport coordinates of kutu) stays under it. Nothing happens
    // while a drag runs.
    void setYakinlastirma(int yuzde, QPoint odak);
    // ... around the middle of the view.
    void setYakinlastirma(int yuzde);

    // The number of the area the frame surrounds (the one the area commands
    // work on); 0 when none is selected.
    int seciliAlan() const { return SeciliAlan; }

    // The rectangle of the live area n (null when n has none), as the
    // write-back reads it.
    QRect alanDikdortgeni(int n) const;
    // Where area n shows on the sheet surface (yuzey's coordinates, at the
    // zoom; while the frame drags it, where the drag has taken it); an empty
    // rectangle when there is no area n.
    QRect alanYeri(int n) const;
    // The number of the topmost area under a point of the sheet surface; 0
    // when the point is on no area.
    int alanNoktada(QPoint yuzeyNoktasi) const;

    // ---- The form's problems, shown live ------------------------------------
    // The areas the problems name, as last handed to the sheet.
    QSet<int> sorunluAlanlar() const { return m_model->sorunluAlanlar(); }

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    // ---- The design surface's state ---------------------------------------
    // The model's areas on screen, by number: their places and pictures,
    // drawn as one layer over the sheet.
    AlanKatmani *Alanlar = nullptr;

    // ---- Components ---------------------------------------------------------
    // Each has an object name: the tests find them as a user's mouse does.
    QScrollArea *kutu = nullptr;
    QWidget *yuzey = nullptr;           // kutu's content: the sheet surface
    ResimKutusu *Image4 = nullptr;      // hidden placeholder the frame falls back on
    ResimKutusu *Image1 = nullptr;      // the green grid the user draws on
    ResimKutusu *Image3 = nullptr;      // right-hand strip
    ResimKutusu *bevel1 = nullptr;      // rubber band and rectangle holder
    ResimKutusu *Image5 = nullptr;      // left-hand strip
    QLabel *Label3 = nullptr;           // size read-out of the rubber band
    TControlHandler *Cerceve = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *LblSatir = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *LblSutun = nullptr;
    QPushButton *Button1 = nullptr;     // "Yazdır"
    QPushButton *BtnPdf = nullptr;      // "PDF Kaydet"
    QPushButton *BtnOnizleme = nullptr; // "Önizleme"
    // Unticked the three print the layout proof, as always; ticked, the
    // answer sheet students fill.
    QCheckBox *CevapKagidi = nullptr;
    QMenu *Menupop = nullptr;
    QAction *AlanSil1 = nullptr;
    QAction *FMTSatrOlutur1 = nullptr;
    QAction *HafzayaKopyala1 = nullptr;
    QMenu *Popup1 = nullptr;
    QAction *YeniAlanEkle1 = nullptr;
    QAction *HafzadanYaptr1 = nullptr;
    QAction *SoruBloguEkle1 = nullptr;  // a question block at the clicked cell
    QAction *GeriAl = nullptr;          // Ctrl+Z
    QAction *Yinele = nullptr;          // Ctrl+Y, Ctrl+Shift+Z
    QAction *Yakinlastir = nullptr;     // Ctrl++, Ctrl+=
    QAction *Uzaklastir = nullptr;      // Ctrl+-
    QAction *GercekBoyut = nullptr;     // Ctrl+0

    // The problems of the form: the list below the buttons, following every
    // change of the design.
    SorunPaneli *sorunPaneli = nullptr;
    // Every field as a table, beside the panel.
    AlanListesi *alanListesi = nullptr;

    // What the field line command works on: the area drawn with the rubber
    // band, the copied area pasted, or the selected area's line.
    enum class Kip { YeniAlan, Yapistir, Duzenle };

    void Surukle();
    void alanSatiriKomutu(Kip kip);
    void YeniAlanEkle1Click();
    void AlanSil1Click();
    void HafzayaKopyala1Click();
    void HafzadanYaptr1Click();
    void Popup1Popup();
    void Button1Click();
    void PdfKaydetClick();
    void OnizlemeClick();
    // The page "Yazdır", "PDF Kaydet" and "Önizleme" draw: the proof or the
    // answer sheet, as CevapKagidi says.
    std::function<void(QPainter &, const QRectF &)> baskiCizici() const;
    void SoruBloguEkle1Click();
    // The hooks of the answer sheet's choice and the question block.
    void sablonBilesenleriniKur();
    void seritiGoster();
    void setBevel1(const QRect &r);

    void FormCreate();
    void bilesenleriKur();
    void Image1MouseDown(QMouseEvent *e);
    void Image1MouseMove(QMouseEvent *e);
    void Image1MouseUp(QMouseEvent *e);
    void Image2Click(int n);
    void Image2MouseDown(int n, Qt::MouseButton dugme);
    void alanMenusu(int n, QPoint genelKonum);
    // The mouse over an area, as it comes to the grid or the surface beneath
    // it; true when the event was the area's.
    bool alanFaresi(QWidget *alici, QEvent *olay);
    // Scrolls the sheet so that a surface rectangle is in view, with margins.
    void gorunurYap(const QRect &yer, int xKenar, int yKenar);
    void bandiBoyutla(int x, int y, QPoint ekran);
    void kaydirmayiHizala();
    void okumaYaz(QLabel *etiket, int deger);

    // The picture of area n made, placed and painted as the model has it, or
    // removed when the model has none.
    void alaniGoster(int n);
    // The frame's drag has ended: one step when the area moved or changed size.
    void alanDegisti(int n);
    void alanSil(int n);
    bool hareketVar() const;

    void yuzeyBoyutunuAyarla();
    // Every widget of the sheet placed and scaled for the present zoom.
    void resimleriYerlestir();
    void yerlestir();
    // The rubber band (and rectangle holder) over a sheet rectangle.
    void bevelKoy(const QRect &sayfa);
    void sorunlulariGoster();
    void tekerlekleYakinlastir(QWheelEvent *e);

    // The problems are checked once the changes of one gesture are all in:
    // a load or an undo step changes many areas one by one.
    void sorunlariSirala();
    void sorunlariGoster();
    void sorunluAlaniSec(int n);

    TasarimModeli *m_model = nullptr;
    QUndoStack *m_geriAl = nullptr;
    int SeciliAlan = 0;
    // The paste point, the last right press or release on the grid.
    int SagTikX = 0;
    int SagTikY = 0;
    // The frame's size of the copied area; Kopyalandi once an area was copied.
    int KopyaGenislik = 0;
    int KopyaYukseklik = 0;
    bool Kopyalandi = false;
    // The pointer's sheet point, as the read-out shows it.
    int FareX = 0;
    int FareY = 0;
    QRect m_yapilan;       // cells of the area being built (bevel1 shows them)
    CizilenAlan m_cizilen; // the last area drawn with the rubber band
    bool m_bantCiziliyor = false;
    bool m_menudenEklendi = false;  // the new area comes from "Yeni Alan Ekle"
    int m_bantSutun = 0;   // start cell of the rubber band, 0-based
    int m_bantSatir = 0;
    bool m_acik = false;   // shown and not yet written back
    int m_yuzde = 100;
    double m_olcek = 1.0;
    int m_tekerBirikim = 0;  // wheel turns not yet made into a zoom step
    // Sheet rectangles of what is placed on the sheet, whatever the zoom.
    QRect m_bevelSayfa;
    int m_izgaraYuk = geo::IzgaraYukseklik;
    int m_seritYuk = geo::IzgaraYukseklik;
    // The problems' check, once all of a step's changes are in.
    Erteleme m_denetim;
    // The area a button went down on, while the buttons are held: the rest
    // of the gesture (moves, the release) is the area's, wherever it goes.
    int m_basilanAlan = 0;
    Qt::MouseButton m_basilanDugme = Qt::NoButton;

    // ---- Editing as desktop editors do (FrmDesignuDuzen.cpp) -----------------
    // Toolbar, status bar, rulers, the shaded columns, the keyboard's
    // commands and what they keep (the copied field, the nudge burst).
    TasarimAraclari *m_araclar = nullptr;
    QString m_secimYokIletisi;
    void araclariKur();
    void araclariYerlestir();
    void durumYaz(const QString &metin);
    // A message that no field is selected, taken away once one is.
    void secimYokYaz(const QString &metin);
    void secimYapildi();
    // Whether an area's cells lie in the columns the form may use; when not,
    // the status bar says why `ne` (what was refused) was not done.
    bool sutunlarUygun(const QRect &hucreler, const QString &ne);
    // The same check as a warning only, for the gestures that place an area
    // wherever it is put.
    void sutunlarIcinUyar(const QRect &hucreler);
    void alaniKopyala(bool kes);
    void alaniYapistir(bool cogalt);
    void alaniDurt(int dx, int dy);
    void secileniDuzenle();
    void kaydetKomutu();
    // Keys on the sheet (arrows, Enter) before the scroll box takes them.
    bool sayfaTusu(QKeyEvent *e);
    // The pointer's last place on the sheet surface: a paste goes there.
    void imleciIzle(QPoint yuzeyNoktasi);
    // A left press inside an area and the moves after it: past the drag
    // distance the area moves as the frame's ring would move it.
    void icTasimaBasi(QPoint yuzeyNoktasi);
    bool icTasimaSur(QPoint yuzeyNoktasi);
    bool icTasimaBitir();
};
