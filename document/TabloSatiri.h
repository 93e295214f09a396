#pragma once

#include <QString>
#include <QStringView>

#include <array>

struct FmtAlanGorunumu;

constexpr int TabloSutunSayisi = 10;

// One data row of the line table: ten text cells, column 0 being the drag
// handle.
//
// A row read from a field line keeps that line (shared with the document
// text, not copied) and where each of its cells lies in it; a cell is a view
// into the line until something writes a cell of columns 0 to 7, and from then
// on the row keeps a text of its own that holds those cells. Opening a file of
// 100 000 lines thus costs no string per cell. The start and the length
// (columns 8 and 9) are computed numbers and kept as texts of their own, most
// of them shared constants.
//
// Copies are cheap and independent: writing a cell of one never changes
// another.
class TabloSatiri
{
public:
    TabloSatiri() = default;

    // Columns 1 to 7 from a field line read into a, whose views must lie in
    // satir; columns 0, 8 and 9 keep what they hold.
    void alanSatirindanDoldur(const QString &satir, const FmtAlanGorunumu &a);

    // The cell's text, valid until the row is written or goes away.
    QStringView hucre(int sutun) const
    {
        return sutun < SayiSutunu ? m_hucreler[std::size_t(sutun)] : QStringView(m_sayilar[std::size_t(sutun - SayiSutunu)]);
    }
    // The same as a string of its own (for display and the tests).
    const QString operator[](int sutun) const { return hucre(sutun).toString(); }

    void setHucre(int sutun, const QString &metin);

    // The text columns 0 to 7 lie in: the field line the row was read from,
    // or the row's own cells once one was written. A line composed from the
    // row that equals it can share it instead of being a copy.
    const QString &metin() const { return m_metin; }

    friend bool operator==(const TabloSatiri &a, const TabloSatiri &b);
    friend bool operator!=(const TabloSatiri &a, const TabloSatiri &b) { return !(a == b); }

private:
    // Columns 8 and 9 are the first ones kept as strings.
    static constexpr int SayiSutunu = 8;

    // The text the views of columns 0 to 7 point into: the field line the row
    // came from, or the row's own cells one after another.
    QString m_metin;
    std::array<QStringView, SayiSutunu> m_hucreler{};
    std::array<QString, TabloSutunSayisi - SayiSutunu> m_sayilar{};
};

Q_DECLARE_TYPEINFO(TabloSatiri, Q_RELOCATABLE_TYPE);
