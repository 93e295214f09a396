/*
 * A row holds its cells in one of two forms: a shared field line plus two short buffers for
 * columns 8 and 9, or a block of ten strings once m_hucreler is set. Reads go to whichever form is
 * in use. setHucre and setSayi stay with the buffers while they can and otherwise switch the row
 * to the block; alanSatirindanDoldur brings it back to the line.
 */
#include "document/TabloSatiri.h"

#include "document/FmtSatiri.h"
#include "document/Sayi.h"

TabloSatiri::TabloSatiri(const QString &satir)
    : m_satir(satir)
{
}

static_assert(sizeof(TabloSatiri) <= 64, "a row of the table stays one cache line");

void TabloSatiri::alanSatirindanDoldur(const QString &satir)
{
    if (!m_hucreler) {
        // Column 0 is empty in a row read from a line, column 8 stays where
        // it is.
        m_satir = satir;
        m_kisaUzunluk[1] = 0;
        return;
    }
    // Both texts are taken out before the reset, which may free the block they lie in.
    const QString tutamac = m_hucreler->metin[0];
    const QString baslangic = m_hucreler->metin[SayiSutunu];
    m_hucreler.reset();
    m_satir = satir;
    m_kisaUzunluk[0] = m_kisaUzunluk[1] = 0;
    // The start goes first: a short one lands in the buffer, and the handle then builds the block
    // once, with the start in it. The other order would build it twice.
    if (!baslangic.isEmpty())
        setHucre(SayiSutunu, baslangic);
    if (!tutamac.isEmpty())
        setHucre(0, tutamac);
}

QStringView TabloSatiri::satirHucresi(int sutun) const
{
    if (m_hucreler)
        return m_hucreler->metin[std::size_t(sutun)];
    switch (sutun) {
    // Each cell by the field line reader's own rule for that part.
    case 1:
        return koseliAdGorunumu(m_satir);
    case 2:
    case 3:
    case 4:
    case 5:
        return alanKonumu(m_satir, sutun - 2);
    case 6:
        return alanDizilimi(m_satir);
    case 7:
        return veriGorunumu(m_satir);
    case 8:
    case 9: {
        const int k = sutun - SayiSutunu;
        return m_kisaUzunluk[k] == 0 ? QStringView() : QStringView(m_kisa[k], m_kisaUzunluk[k]);
    }
    default:
        return {};
    }
}

void TabloSatiri::setHucre(int sutun, const QString &metin)
{
    if (!m_hucreler && sutun >= SayiSutunu && metin.size() <= KisaUzunluk) {
        const int k = sutun - SayiSutunu;
        std::copy(metin.utf16(), metin.utf16() + metin.size(), m_kisa[k]);
        m_kisaUzunluk[k] = quint8(metin.size());
        return;
    }
    // From here on the row keeps its cells as strings; copies that share
    // the old ones keep them.
    auto *hucreler = new Hucreler;
    // The new block is filled while the old form is still in place, because hucre(i) reads from
    // it.
    for (int i = 0; i < TabloSutunSayisi; ++i)
        hucreler->metin[std::size_t(i)] = i == sutun ? metin
                                          : m_hucreler ? m_hucreler->metin[std::size_t(i)]
                                                       : hucre(i).toString();
    m_hucreler = QExplicitlySharedDataPointer<const Hucreler>(hucreler);
    m_satir = QString();
    m_kisaUzunluk[0] = m_kisaUzunluk[1] = 0;
}

void TabloSatiri::setSayi(int sutun, long long sayi)
{
    const SayiMetni yazi(sayi);
    const QStringView metin = yazi.metin();
    // The column must be 8 or 9, as k indexes the buffers directly. 1234567 fits in the row;
    // 12345678 has eight characters and goes through setHucre.
    if (!m_hucreler && metin.size() <= KisaUzunluk) {
        const int k = sutun - SayiSutunu;
        std::copy(metin.utf16(), metin.utf16() + metin.size(), m_kisa[k]);
        m_kisaUzunluk[k] = quint8(metin.size());
        return;
    }
    setHucre(sutun, metin.toString());
}

bool operator==(const TabloSatiri &a, const TabloSatiri &b)
{
    // Two rows read from the same line have the same cells there.
    const bool ayniSatir = !a.m_hucreler && !b.m_hucreler && a.m_satir.constData() == b.m_satir.constData()
                           && a.m_satir.size() == b.m_satir.size();
    for (int i = ayniSatir ? TabloSatiri::SayiSutunu : 0; i < TabloSutunSayisi; ++i)
        if (a.hucre(i) != b.hucre(i))
            return false;
    return true;
}
