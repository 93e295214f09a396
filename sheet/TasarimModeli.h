#pragma once

#include "sheet/TasarimVerisi.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// A field area on the sheet: its cells (see sheet/AlanHesabi.h: x the 0-based
// column from the left, y the row from the top, width and height in cells)
// and what its picture is painted from.
struct Alan
{
    QRect hucreler;
    int duzen = 0;     // 0 vertical ("DİKEY"), any other horizontal
    QString veri;      // the characters written into the bubbles
    int tekrar = 0;    // how many columns (vertical) or rows carry them

    bool operator==(const Alan &) const = default;
};

// Everything one area number stands for: its line record and, while it is on
// the sheet, its area. An undo step keeps two of these.
struct AlanDurumu
{
    FmtSatiri satir;
    std::optional<Alan> alan;

    bool operator==(const AlanDurumu &) const = default;
};

// The design being edited: the header, the line records by area number, the
// areas on the sheet, the area counter and the current area. The design
// window shows it and turns gestures into changes of it; the write-back reads
// it alone. The line records and the counter live in the TasarimVerisi that
// the opener filled and reads afterwards; the model adds the areas.
class TasarimModeli : public QObject
{
    Q_OBJECT

public:
    explicit TasarimModeli(TasarimVerisi &veri, QObject *parent = nullptr);

    TasarimVerisi &veri() { return m_veri; }
    const QString &baslik() const;

    // The highest area number handed out; a new area takes the next one.
    int AlanSayisi() const { return m_veri.AlanSayisi; }
    void setAlanSayisi(int n);
    int yeniNumara() { setAlanSayisi(AlanSayisi() + 1); return AlanSayisi(); }

    int AktifAlanNo() const { return m_aktif; }
    void setAktifAlanNo(int n);

    // Line n of the records (grown on demand). Writing through the reference
    // tells nobody; the field line dialog fills it that way and the command
    // that opened the dialog announces the outcome.
    FmtSatiri &satir(int n) { return m_veri.satir(n); }
    FmtSatiri satirKopyasi(int n) const;

    bool alanVar(int n) const { return m_alanlar.contains(n); }
    std::optional<Alan> alan(int n) const;
    QList<int> alanNumaralari() const { return m_alanlar.keys(); }

    // Places area n (making it when it is new) or takes it off the sheet.
    void alanKoy(int n, const Alan &a);
    void alanKaldir(int n);

    AlanDurumu durum(int n) const;
    void setDurum(int n, const AlanDurumu &d);

    // The document text the design stands for: the header and one line per
    // live record with an area, in number order. Writes columns 0 to 3 of
    // those records, as closing the window does.
    QStringList geriYaz(int tmSayi, bool tmSolda);

    // Areas whose field line has a problem: the view outlines them in red.
    // Whoever checks the form sets the whole set at once; numbers without an
    // area are kept and show nothing until the area is there.
    const QSet<int> &sorunluAlanlar() const { return m_sorunlu; }
    void setSorunluAlanlar(const QSet<int> &alanlar);

signals:
    // Area n was made, moved, resized, repainted or removed, or its line
    // record was replaced.
    void alanDegisti(int n);
    void aktifAlanDegisti(int n);
    // The set of areas with problems changed.
    void sorunluAlanlarDegisti();

private:
    TasarimVerisi &m_veri;
    QMap<int, Alan> m_alanlar;
    int m_aktif = 0;
    QSet<int> m_sorunlu;
};
