#pragma once

#include <QWidget>

// A ruler beside the sheet's scroll box: the column numbers above it, the row
// numbers left of it, following the scroll position and the zoom, so that
// they stay in view when the sheet is scrolled away from its strip. Columns
// carry the numbers counted from the strip, rows the numbers printed beside
// the rows on the strip (from the top). Columns the form may not use are
// shaded, as the sheet shades them.
class Cetvel : public QWidget
{
    Q_OBJECT

public:
    enum Yon { Sutunlar, Satirlar };

    Cetvel(Yon yon, QWidget *ebeveyn);

    // olcek: the zoom; kaydirma: the scroll box's scroll position along the
    // ruler; adet: rows of the form (row ruler) or the columns the form may
    // use (column ruler).
    void ayarla(double olcek, int kaydirma, bool tmSolda, int adet);
    void setKaydirma(int kaydirma);

    // The label of the cell under a point of the ruler; 0 when none.
    int numaraNoktada(int konum) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Screen start and end of cell k (0-based) along the ruler.
    int bas(int k) const;
    int son(int k) const { return bas(k + 1); }
    int numara(int k) const;
    int hucreSayisi() const;

    Yon m_yon;
    double m_olcek = 1.0;
    int m_kaydirma = 0;
    bool m_tmSolda = false;
    int m_adet = 0;
};
