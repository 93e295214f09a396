#pragma once

#include "document/Denetim.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TasarimModeli;

// One problem of the design as the panel lists it: the check's problem, its
// text asked for with rows as the sheet numbers them (or a text given as it
// stands, by a check of its own), and the area numbers it is about, the one
// to select first (0 when it is about the header, which no area stands for).
struct TasarimSorunu
{
    QString metin;          // given as it stands; empty: composed from `sorun`
    Sorun sorun;
    SayfaNumaralari sayfa;
    QString yazi() const { return metin.isEmpty() ? sorun.metin(sayfa) : metin; }
    SorunOnemi onem = SorunOnemi::Hata;
    int alan = 0;
    QList<int> ilgiliAlanlar;   // the other areas involved (the one it overlaps)
};

// The problems of the design as it stands: the text the write-back would
// give, checked, each line's problems put back on the area it came from.
// The write-back writes one line per live record with an area, in number
// order, so line i + 1 of that text (after the header) is the i-th such area.
// The text is composed on a copy of the records: the design is left as it is.
QList<TasarimSorunu> tasarimSorunlari(TasarimModeli &model, int tmSayi, bool tmSolda);

// Every area a problem names: the ones the sheet outlines in red.
QSet<int> sorunluAlanNumaralari(const QList<TasarimSorunu> &sorunlar);

// The list of problems in the design window's right-hand panel. It sits below
// the read-out and the buttons and takes the rest of its parent's height;
// every text is shown whole, wrapped to the panel's width. A click on a
// problem asks for its area.
class SorunPaneli : public QWidget
{
    Q_OBJECT

public:
    // Placed in `ebeveyn` from `ust` down to its bottom edge, following its size.
    SorunPaneli(QWidget *ebeveyn, int ust);

    void goster(const QList<TasarimSorunu> &sorunlar);

    // The labels of the problems shown, in order.
    QList<QLabel *> maddeler() const { return m_maddeler; }

signals:
    void alanSecildi(int n);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yerlestir();

    int m_ust;
    QLabel *m_baslik = nullptr;
    QScrollArea *m_kaydirma = nullptr;
    QWidget *m_icerik = nullptr;
    QVBoxLayout *m_duzen = nullptr;
    QLabel *m_bos = nullptr;
    QLabel *m_fazlasi = nullptr;   // how many more than the panel lists
    QList<QLabel *> m_maddeler;
};
