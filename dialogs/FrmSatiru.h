#pragma once

#include "design/TasarimVerisi.h"

#include <QDialog>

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

private:
    int m_tmSayi;
    FmtSatiri &m_satir;
    bool m_iptal = false;
};
