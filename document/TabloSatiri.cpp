#include "document/TabloSatiri.h"

#include "document/FmtSatiri.h"

void TabloSatiri::alanSatirindanDoldur(const QString &satir, const FmtAlanGorunumu &a)
{
    // The handle cell is always empty in practice; should it hold a text,
    // that text lies in the text about to be let go.
    const QString tutamac = m_hucreler[0].isEmpty() ? QString() : m_hucreler[0].toString();
    // m_metin shares satir's characters, so a's views lie in it too.
    m_metin = satir;
    m_hucreler[0] = {};
    m_hucreler[1] = a.ad;
    m_hucreler[2] = a.basSatir;
    m_hucreler[3] = a.sonSatir;
    m_hucreler[4] = a.basSutun;
    m_hucreler[5] = a.sonSutun;
    m_hucreler[6] = a.dizilim;
    m_hucreler[7] = a.veri;
    if (!tutamac.isEmpty())
        setHucre(0, tutamac);
}

void TabloSatiri::setHucre(int sutun, const QString &metin)
{
    if (sutun >= SayiSutunu) {
        m_sayilar[std::size_t(sutun - SayiSutunu)] = metin;
        return;
    }
    // The row takes its own text: the cells one after another, the new one
    // in its place. The old text stays alive until the views are moved over,
    // as metin may itself lie in it.
    qsizetype uzunluk = 0;
    for (int i = 0; i < SayiSutunu; ++i)
        uzunluk += i == sutun ? metin.size() : m_hucreler[std::size_t(i)].size();
    QString yeni;
    yeni.reserve(uzunluk);
    std::array<qsizetype, SayiSutunu + 1> sinirlar{};
    for (int i = 0; i < SayiSutunu; ++i) {
        yeni.append(i == sutun ? QStringView(metin) : m_hucreler[std::size_t(i)]);
        sinirlar[std::size_t(i) + 1] = yeni.size();
    }
    m_metin = std::move(yeni);
    const QStringView tamami(m_metin);
    for (int i = 0; i < SayiSutunu; ++i)
        m_hucreler[std::size_t(i)] = tamami.sliced(sinirlar[std::size_t(i)],
                                                   sinirlar[std::size_t(i) + 1] - sinirlar[std::size_t(i)]);
}

bool operator==(const TabloSatiri &a, const TabloSatiri &b)
{
    for (int i = 0; i < TabloSutunSayisi; ++i)
        if (a.hucre(i) != b.hucre(i))
            return false;
    return true;
}
