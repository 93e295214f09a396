#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>
#include <QStringView>

#include <array>

constexpr int TabloSutunSayisi = 10;

// One data row of the line table: ten text cells, column 0 being the drag
// handle.
//
// A row read from a field line keeps that line, shared with the document
// text, not copied: its cells of columns 1 to 7 are read from the line when
// asked for, by the same rules the line is read with everywhere. The start
// and the length (columns 8 and 9), numbers the table computes, are written
// into the row itself. Opening a file of 100 000 lines thus costs no string
// and no allocation per row.
//
// A row whose cells are written one by one (a long start or length text, or
// any cell of columns 0 to 7) keeps all ten cells as strings of its own from
// then on. Copies are cheap and independent: writing a cell of one never
// changes another, and a row is never changed by reading it, so copies may be
// read on any thread.
class TabloSatiri
{
public:
    TabloSatiri() = default;
    // Columns 1 to 7 from a field line; the rest empty.
    explicit TabloSatiri(const QString &satir);

    // Columns 1 to 7 from a field line; columns 0 and 8 keep what they
    // hold, column 9 is emptied.
    void alanSatirindanDoldur(const QString &satir);

    // The cell's text. A view: valid until the row is written, moved or
    // destroyed (as a reference into a container would be).
    QStringView hucre(int sutun) const
    {
        // The start and the length are read row after row when the starts
        // are computed: no call for them.
        if (sutun >= SayiSutunu && !m_hucreler) {
            const int k = sutun - SayiSutunu;
            return m_kisaUzunluk[k] == 0 ? QStringView() : QStringView(m_kisa[k], m_kisaUzunluk[k]);
        }
        return satirHucresi(sutun);
    }
    // The same as a string of its own (for display and the tests).
    const QString operator[](int sutun) const { return hucre(sutun).toString(); }

    void setHucre(int sutun, const QString &metin);
    // A number as text without leading zeros, for columns 8 and 9.
    void setSayi(int sutun, long long sayi);

    // The field line the row was read from while its cells still come from
    // it; a null text once the row keeps its own cells. A line composed from
    // the row that equals it can share it instead of being a copy.
    const QString &metin() const { return m_satir; }

    friend bool operator==(const TabloSatiri &a, const TabloSatiri &b);
    friend bool operator!=(const TabloSatiri &a, const TabloSatiri &b) { return !(a == b); }

private:
    // hucre() for the cells that are read from the line or kept as strings.
    QStringView satirHucresi(int sutun) const;

    // Columns 8 and 9 are kept in the row up to this many characters: the
    // starts and lengths of any real form fit, and the row stays one cache
    // line, which counts when a table of 100 000 rows is made.
    static constexpr int KisaUzunluk = 7;
    static constexpr int SayiSutunu = 8;

    struct Hucreler : QSharedData
    {
        std::array<QString, TabloSutunSayisi> metin;
    };

    QString m_satir;
    // All ten cells when the row keeps its own; never changed once made, so
    // copies share it.
    QExplicitlySharedDataPointer<const Hucreler> m_hucreler;
    char16_t m_kisa[2][KisaUzunluk] = {};
    quint8 m_kisaUzunluk[2] = {};
};

Q_DECLARE_TYPEINFO(TabloSatiri, Q_RELOCATABLE_TYPE);
