#pragma once

#include "sheet/TasarimVerisi.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The field line dialog: rows, columns, reading directions, layout, data
// characters and name of one field area. Devam refuses a line whose bubble
// count along the data direction differs from the number of characters.
class TFrmSatir : public QDialog
{
    Q_OBJECT

public:
    // satir is line AktifAlanNo of the line records: FormCreate presets the
    // direction buttons from its column 8, Devam writes it. tmSayi bounds the rows.
    TFrmSatir(int tmSayi, FmtSatiri &satir, QWidget *parent = nullptr);
    ~TFrmSatir() override;

    // Fills the boxes from the line in the fixed order (start row before end
    // row), the change handlers running as for typing.
    void doldur();

    // The six values the area builder reads.
    AlanDegerleri degerler() const;

    // True once Vazgeç closed the dialog.
    bool iptalEdildi() const { return m_iptal; }

    // The layout item that the text of cmbduzen names: 0 "DİKEY", 1 "YATAY",
    // -1 when the typed text names neither.
    int duzenIndeksi() const;

    // The columns of the sheet the area lies on. When set (the design
    // window sets it), a row or column box changed from what doldur() put in
    // must name a row of the form and a column of the sheet, or Devam says
    // so at the box; 0 checks nothing.
    int sutunSayisi = 0;

    // True when Devam left a row or column box other than doldur() filled it:
    // the area is to move to the typed rows and columns.
    bool konumDegisti() const;

    // Opens the dialog beside the area it describes (its rectangle on the
    // screen) instead of over it, on the screen the area is on.
    void alaninYanina(const QRect &ekrandaAlan);
    // Where a window of the given size (its frame included) goes beside
    // `alan`: to the right of it, else to the left, else below or above,
    // always inside `ekran`.
    static QPoint yanYeri(const QRect &alan, const QSize &pencere, const QRect &ekran);

    // The layout and the characters of the last Devam, kept while the
    // program runs: a new area's dialog starts with them. sonSecimiUnut()
    // forgets them, as a new run would.
    static void sonSecimiUnut();

    // Called by edtbitsatChange with the new rubber band height in pixels.
    std::function<void(int)> bevelYuksekligi;

    QLineEdit *edtbassat = nullptr;
    QLineEdit *edtbitsat = nullptr;
    QLineEdit *edtbassutun = nullptr;
    QLineEdit *edtbitsutun = nullptr;
    QLineEdit *EdtAlanAd = nullptr;
    QComboBox *cmbduzen = nullptr;
    QComboBox *cmbveriler = nullptr;
    QToolButton *TopToBottom = nullptr;
    QToolButton *BottomToTop = nullptr;
    QToolButton *LeftToRight = nullptr;
    QToolButton *RightToLeft = nullptr;
    QPushButton *Devam = nullptr;
    QPushButton *Button1 = nullptr;   // "Vazgeç"

public slots:
    // Only Vazgeç may cancel: Escape and the window manager's close land
    // here and are ignored, so the area command always learns the outcome
    // from iptalEdildi().
    void reject() override;

private:
    void FormCreate();
    void edtbassatChange();
    void edtbitsatChange();
    void DevamClick();
    void Button1Click();

    int m_tmSayi;
    FmtSatiri &m_satir;
    bool m_iptal = false;
    bool VeriUygun = false;
    // The four position boxes as doldur() left them.
    QStringList m_doluKonum;
    // A changed position box off the form or the sheet: shown at the box,
    // true when Devam must stop.
    bool konumHatali();
    QList<QLineEdit *> konumKutulari() const;
};
